#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"

namespace engine {

class Component;
class Scene;

// What a physics shape knows of its owner (stored in the shape's user data).
struct FixtureTag {
  ObjectId object;
  uint64_t collider = 0;  // key of the collider component
  uint64_t serial = 0;    // order in which bodies were made: the earlier one hears first
  const Component* component = nullptr;  // read only once the object is known to be alive
};

// One begin or end of touching between two colliders, seen from `a` (the earlier body).
struct ContactEvent {
  bool enter = true;
  bool sensor = false;
  ObjectId a, b;
  std::vector<Vec2> points;
  Vec2 normal;            // from a towards b
  Vec2 relativeVelocity;  // b's velocity minus a's
};

// Collects contacts during a step (nothing may change the world in these callbacks) and
// asks the objects' components whether a contact gets a physical response. Touching is
// counted per pair of colliders, so a collider made of several shapes begins and ends once.
class ContactRecorder : public b2ContactListener {
 public:
  void SetScene(const Scene* scene) { scene_ = scene; }
  // While shapes are rebuilt, ends are held back: if the pair touches again in the next
  // step, neither the end nor the new begin is reported.
  void SetHoldEnds(bool on) { holdEnds_ = on; }
  void ReleaseHeldEnds();
  std::vector<ContactEvent> TakeEvents();

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

 private:
  using PairKey = std::tuple<uint64_t, uint64_t, bool>;
  ContactEvent Describe(b2Contact* contact, bool enter, PairKey* key) const;
  bool AcceptsResponse(ObjectId self, ObjectId other) const;

  const Scene* scene_ = nullptr;
  bool holdEnds_ = false;
  std::map<PairKey, int> touching_;
  std::map<PairKey, ContactEvent> held_;
  std::vector<ContactEvent> events_;
};

}  // namespace engine
