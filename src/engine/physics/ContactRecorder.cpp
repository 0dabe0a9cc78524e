/*
 * Turns Box2D's contact callbacks into a queue of begin and end events, one per pair of colliders.
 * Describe builds the event and its pair key; BeginContact and EndContact count touching shapes
 * under that key in touching_. Ends that arrive while holding is on wait in held_ until the pair
 * begins again or ReleaseHeldEnds queues them. TakeEvents hands the queue over and leaves it
 * empty.
 */
#include "engine/physics/ContactRecorder.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
const FixtureTag* TagOf(b2Fixture* f) { return reinterpret_cast<const FixtureTag*>(f->GetUserData().pointer); }
Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }
}  // namespace

ContactEvent ContactRecorder::Describe(b2Contact* contact, bool enter, PairKey* key) const {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  const FixtureTag* ta = TagOf(fa);
  const FixtureTag* tb = TagOf(fb);
  ContactEvent e;
  e.enter = enter;
  e.sensor = fa->IsSensor() || fb->IsSensor();
  e.a = ta->object;
  e.b = tb->object;
  b2Body* ba = fa->GetBody();
  b2Body* bb = fb->GetBody();
  // Only a begin reads the manifold, so an end has no points and takes its normal from the body
  // centres.
  if (enter) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int count = contact->GetManifold()->pointCount;
    for (int i = 0; i < count; ++i) e.points.push_back(ToVec(wm.points[i]));
    e.normal = ToVec(wm.normal);
  }
  if (e.points.empty()) {
    // sensors have no manifold: the direction between the centres is the best normal
    b2Vec2 d = bb->GetWorldCenter() - ba->GetWorldCenter();
    float len = d.Length();
    e.normal = len > 1e-6f ? Vec2{d.x / len, d.y / len} : Vec2{};
  }
  e.relativeVelocity = ToVec(bb->GetLinearVelocity() - ba->GetLinearVelocity());
  if (tb->serial < ta->serial) {
    std::swap(e.a, e.b);
    e.normal = e.normal * -1.0f;
    e.relativeVelocity = e.relativeVelocity * -1.0f;
  }
  // Sorting the two keys makes fixture order irrelevant: colliders 7 and 3 give (3, 7) on begin
  // and end alike.
  uint64_t ka = ta->collider, kb = tb->collider;
  *key = PairKey{std::min(ka, kb), std::max(ka, kb), e.sensor};
  return e;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  PairKey key;
  ContactEvent e = Describe(contact, true, &key);
  // Only the step from 0 to 1 is a begin; a second touching shape raises the count to 2 and
  // reports nothing.
  if (touching_[key]++ > 0) return;
  if (held_.erase(key) > 0) return;  // the same pair again after a rebuild: nothing changed
  events_.push_back(std::move(e));
}

// Describe reads the tags of both fixtures, so they must outlive the contact, even when a fixture
// is being destroyed.
void ContactRecorder::EndContact(b2Contact* contact) {
  PairKey key;
  ContactEvent e = Describe(contact, false, &key);
  auto it = touching_.find(key);
  if (it == touching_.end()) return;
  if (--it->second > 0) return;
  touching_.erase(it);
  if (holdEnds_)
    held_.emplace(key, std::move(e));
  else
    events_.push_back(std::move(e));
}

void ContactRecorder::ReleaseHeldEnds() {
  for (auto& kv : held_) events_.push_back(std::move(kv.second));
  held_.clear();
}

std::vector<ContactEvent> ContactRecorder::TakeEvents() { return std::exchange(events_, {}); }

bool ContactRecorder::AcceptsResponse(ObjectId self, ObjectId other) const {
  SceneObject* o = scene_ ? scene_->Get(self) : nullptr;
  if (!o) return true;
  for (auto& c : o->Components())
    if (c->Enabled() && !c->AcceptContactResponse(other)) return false;
  return true;
}

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) {
  ObjectId a = TagOf(contact->GetFixtureA())->object;
  ObjectId b = TagOf(contact->GetFixtureB())->object;
  // Either side can refuse. Box2D enables the contact again at its next update, so the question is
  // asked anew each time.
  if (!AcceptsResponse(a, b) || !AcceptsResponse(b, a)) contact->SetEnabled(false);
}

}  // namespace engine
