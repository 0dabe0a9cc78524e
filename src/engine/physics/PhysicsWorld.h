#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/ShapeDesc.h"

class b2World;
class b2Body;

namespace engine {

class Scene;
class SceneObject;

// The 2D physics of one game: bodies follow the scene's objects with colliders, and contacts
// reach both objects' components after each step. The app owns one and puts it in Services.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Vec2 gravity = {0, 0});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 Gravity() const;
  void SetGravity(Vec2 g);

  // The earliest made object with an enabled shape (sensors too) containing the point, as of
  // the last step; a collider switched off or an object deactivated since is left out.
  ObjectId OverlapPoint(Vec2 world) const;
  std::vector<ObjectId> OverlapPointAll(Vec2 world) const;  // in creation order
  // What a finger at the point touches, whatever the order things were made in: sensors
  // (touch areas) before solid shapes, then the smallest shape containing the point (the
  // one lying inside another, like a button on a full-screen backdrop), then the earliest.
  ObjectId PickPoint(Vec2 world) const;

  // The whole physics phase of a frame: bodies follow the objects, the world moves by dt
  // (in sub-steps of at most kMaxSubStep), moving bodies are copied back, contacts dispatched.
  void Step(Scene& scene, double dt);

  size_t BodyCount() const { return bodies_.size(); }
  static constexpr double kMaxSubStep = 1.0 / 60.0;
  static constexpr int kMaxSubSteps = 8;

 private:
  struct Body;
  struct Pose;
  void Sync(Scene& scene);
  static Pose PoseOf(const SceneObject& o);
  void SyncObject(SceneObject& o, Body& rec);
  Body& CreateBody(SceneObject& o);
  void DestroyBody(Body& rec);
  void RebuildShapes(Body& rec, std::vector<ShapeDesc> shapes);
  void CopyBack(Scene& scene);
  void Dispatch(Scene& scene, const std::vector<ContactEvent>& events);
  bool ShapeIsLive(const FixtureTag& tag) const;
  template <class Fn>
  void ForEachShapeAt(Vec2 world, Fn&& fn) const;

  // the recorder outlives the world, whose teardown may still reach it
  ContactRecorder recorder_;
  std::unique_ptr<b2World> world_;
  std::map<uint64_t, std::unique_ptr<Body>> bodies_;  // by object key
  std::vector<Body*> byOrder_;                        // creation order of the objects
  const Scene* scene_ = nullptr;                      // the scene of the last step, for queries
  uint64_t nextSerial_ = 0;
};

}  // namespace engine
