/*
 * Gives a scene object its place in the hierarchy, its active state and its components. Parent and
 * children are stored as ids and looked up through the scene, so a link to a removed object reads
 * as null. Only local position, angles and scale are stored; world values are worked out on each
 * call by walking up the parents, and the world setters convert back to local ones.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, ObjectId id, std::string name)
    : scene_(scene), id_(id), name_(std::move(name)) {}

bool SceneObject::ActiveInHierarchy() const {
  if (!active_) return false;
  SceneObject* p = Parent();
  return p ? p->ActiveInHierarchy() : true;
}

void SceneObject::SetActive(bool on) {
  if (on == active_) return;
  active_ = on;
  if (on && ActiveInHierarchy()) scene_.OnActivated(*this);
  // OnEnable / OnDisable of the subtree
  std::function<void(SceneObject&, bool)> notify = [&](SceneObject& o, bool enable) {
    if (!o.active_) return;
    for (auto& c : o.components_)
      if (c->awoken_ && c->enabled_) enable ? c->OnEnable() : c->OnDisable();
    for (ObjectId ch : o.children_)
      if (SceneObject* co = scene_.Get(ch)) notify(*co, enable);
  };
  SceneObject* p = Parent();
  // Under an inactive parent the subtree is inactive before and after the change, so no component
  // is notified.
  if (!p || p->ActiveInHierarchy()) {
    active_ = true;  // let the walk enter this object
    notify(*this, on);
    active_ = on;
  }
}

SceneObject* SceneObject::Parent() const { return scene_.Get(parent_); }

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == this) return;
  for (SceneObject* p = parent; p; p = p->Parent())
    if (p == this) return;  // never make a cycle
  // World values must be read before the links change, since they are computed through the current
  // parent. Without keepWorld the local values stay and the object may move in the world.
  Vec3 wp = Position();
  Vec3 we = Euler();
  Vec3 ws = LossyScale();
  if (SceneObject* old = Parent()) {
    auto& ch = old->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), id_), ch.end());
  }
  parent_ = parent ? parent->id_ : ObjectId{};
  if (parent) parent->children_.push_back(id_);
  if (keepWorld) {
    SetPosition(wp);
    SetEuler(we);
    Vec3 ps = parent ? parent->LossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent scale of 2 gives a local scale of 3. A parent scale of 0 cannot
    // be divided out, so the world value is kept.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
}

SceneObject* SceneObject::Child(size_t index) const {
  return index < children_.size() ? scene_.Get(children_[index]) : nullptr;
}

// Looks at direct children only, inactive ones included, and returns the first match.
SceneObject* SceneObject::FindChild(const std::string& name) const {
  for (ObjectId c : children_)
    if (SceneObject* o = scene_.Get(c); o && o->name_ == name) return o;
  return nullptr;
}

Affine SceneObject::WorldMatrix() const {
  Affine local = LocalMatrix();
  SceneObject* p = Parent();
  return p ? p->WorldMatrix() * local : local;
}

// The object's own rotation and scale do not move its origin, so the parent's matrix is enough.
Vec3 SceneObject::Position() const {
  SceneObject* p = Parent();
  return p ? p->WorldMatrix().Apply(localPos_) : localPos_;
}

void SceneObject::SetPosition(Vec3 world) {
  SceneObject* p = Parent();
  localPos_ = p ? p->WorldMatrix().Inverse().Apply(world) : world;
}

// Angles are added axis by axis, not taken from WorldMatrix, and are not wrapped: 300 under a
// parent at 100 reads as 400. SetEuler subtracts the same sum.
Vec3 SceneObject::Euler() const {
  SceneObject* p = Parent();
  return p ? p->Euler() + localEuler_ : localEuler_;
}

void SceneObject::SetEuler(Vec3 world) {
  SceneObject* p = Parent();
  localEuler_ = p ? world - p->Euler() : world;
}

Vec3 SceneObject::LossyScale() const {
  SceneObject* p = Parent();
  if (!p) return localScale_;
  Vec3 ps = p->LossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // Owner and key are set before Awake can run; DestroyNow later uses the key to cancel the
  // component's scheduled work.
  c->key_ = scene_.NextComponentKey();
  components_.push_back(std::move(c));
  Component* raw = components_.back().get();
  // On an object not yet awake or inactive, the component waits for AwakeTree.
  if (awake_ && ActiveInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
  }
  return raw;
}

}  // namespace engine
