/*
 * Runs scene objects against a PhysicsWorld so that tests can look at contacts and queries. A test
 * builds objects with Wall and Disc, advances time with Frame or Frames, then reads what each
 * ContactProbe recorded or asks the world directly. Rig connects its scheduler, world and log
 * through the services it hands to the scene, so logged lines end up in a vector the test can
 * check.
 */
#pragma once
// A scene with a physics world and helpers to make walls and discs in code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/time/Scheduler.h"

namespace physics_test {

using namespace engine;

struct Heard {
  std::string what;  // "enter", "exit", "trigger-enter", "trigger-exit"
  Collision c;
};

// Records what its object hears; optional hooks act inside the handlers.
class ContactProbe : public ComponentOf<ContactProbe> {
 public:
  static constexpr const char* kTypeName = "ContactProbe";
  std::vector<Heard> heard;
  std::function<void(ContactProbe&, const Collision&)> onEnter;
  ObjectId refuse;  // no physical response with this object
  bool refuseAll = false;

  void OnCollisionEnter(const Collision& c) override { Note("enter", c, true); }
  void OnCollisionExit(const Collision& c) override { Note("exit", c, false); }
  void OnTriggerEnter(const Collision& c) override { Note("trigger-enter", c, true); }
  void OnTriggerExit(const Collision& c) override { Note("trigger-exit", c, false); }
  bool AcceptContactResponse(ObjectId other) const override { return !refuseAll && !(refuse && other == refuse); }

  int Count(const std::string& what) const {
    int n = 0;
    for (auto& h : heard) n += h.what == what;
    return n;
  }
  // The pointer leads into heard, so a contact recorded later can leave it dangling.
  const Heard* First(const std::string& what) const {
    for (auto& h : heard)
      if (h.what == what) return &h;
    return nullptr;
  }

 private:
  void Note(const char* what, const Collision& c, bool enter) {
    // Recorded before the hook runs, so onEnter finds its own contact in heard. Exits are recorded
    // but call no hook.
    heard.push_back({what, c});
    if (enter && onEnter) onEnter(*this, c);
  }
};

struct Rig {
  Scheduler scheduler;
  PhysicsWorld world;
  Services svc;
  std::unique_ptr<Scene> scene;
  std::vector<std::string> log;
  static constexpr double kDt = 1.0 / 60.0;

  explicit Rig(Vec2 gravity = {0, 0}) : world(gravity) {
    svc.scheduler = &scheduler;
    svc.physics = &world;
    svc.log = [this](const std::string& line) { log.push_back(line); };
    scene = std::make_unique<Scene>(svc);
    // The scene is built from the services and the services point back to it, so this pointer can
    // only be set last.
    svc.scene = scene.get();
  }
  // Members die in reverse order of declaration, which would take log before scene. Resetting the
  // scene here keeps log alive for lines written during teardown.
  ~Rig() { scene.reset(); }

  // One frame in the engine's order, as far as physics is concerned.
  void Frame(double dt = kDt) {
    scene->StartPending();
    scene->UpdateAll();
    scheduler.Advance(dt);
    world.Step(*scene, dt);
    scene->FlushDestroys();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  SceneObject& Wall(const std::string& name, Vec2 pos, Vec2 size, bool trigger = false) {
    SceneObject& o = scene->CreateObject(name);
    o.SetLocalPosition({pos.x, pos.y, 0});
    // A wall gets no RigidBody2D. The collider is filled in before AwakeTree, so it wakes with its
    // final values.
    auto* box = o.Add<BoxCollider2D>();
    box->Size = size;
    box->IsTrigger = trigger;
    box->Restitution = 1;
    box->Friction = 0;
    o.Add<ContactProbe>();
    scene->AwakeTree(o);
    return o;
  }

  SceneObject& Disc(const std::string& name, Vec2 pos, Vec2 velocity, float radius = 0.1f,
                    BodyType type = BodyType::Dynamic) {
    SceneObject& o = scene->CreateObject(name);
    o.SetLocalPosition({pos.x, pos.y, 0});
    auto* rb = o.Add<RigidBody2D>();
    rb->Type = type;
    rb->SetVelocity(velocity);
    auto* c = o.Add<CircleCollider2D>();
    c->Radius = radius;
    c->Restitution = 1;
    c->Friction = 0;
    o.Add<ContactProbe>();
    scene->AwakeTree(o);
    return o;
  }
};

inline ContactProbe& ProbeOf(SceneObject& o) { return *o.Get<ContactProbe>(); }
// Dereferences without a check: fits objects from Disc, as those from Wall have no body.
inline RigidBody2D& BodyOf(SceneObject& o) { return *o.Get<RigidBody2D>(); }

}  // namespace physics_test
