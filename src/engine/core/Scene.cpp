/*
 * Owns the scene objects in reusable slots and drives their components through Awake, Start,
 * Update and OnDestroy. Handles pair a slot index with a generation, and order_ keeps them in
 * creation order for the searches and frame passes. Destroy and LoadScene only record a request;
 * FlushDestroys and ApplySceneChange carry it out later, so object pointers stay valid while the
 * frame's components run. Component code can create objects or add components at any point, so the
 * passes walk copies of the id list and go through components by index.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/time/Scheduler.h"

namespace engine {

Scene::Scene(Services& services) : services_(services) {}

// All objects are marked before the first OnDestroy runs, so a Destroy call made from there
// returns at once. An id that was already pending is queued twice, and its second turn finds
// nothing.
Scene::~Scene() {
  // the end of the program: every object goes, OnDestroy included
  for (ObjectId id : std::vector<ObjectId>(order_))
    if (SceneObject* o = Get(id)) o->destroyed_ = true, pendingDestroy_.push_back(id);
  FlushDestroys();
}

SceneObject& Scene::CreateObject(const std::string& name, SceneObject* parent) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  // Taken only after the push_back above, which may move the slots. The objects themselves are
  // held by pointer and stay where they are.
  Slot& s = slots_[index];
  // Generation 0 means no object, so the count skips it: a new slot goes from 0 to 1, and
  // 4294967295 wraps to 1.
  s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
  ObjectId id{index, s.generation};
  s.object = std::make_unique<SceneObject>(*this, id, name);
  order_.push_back(id);
  if (parent) {
    s.object->parent_ = parent->Id();
    parent->children_.push_back(id);
  }
  return *s.object;
}

SceneObject* Scene::Get(ObjectId id) const {
  if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.index];
  // A freed slot keeps its generation but holds no object, and reuse raises the number: once slot
  // 3 goes from generation 1 to 2, the handle {3, 1} no longer matches and gives null.
  return s.generation == id.generation ? s.object.get() : nullptr;
}

SceneObject* Scene::Live(ObjectId id) const {
  SceneObject* o = Get(id);
  return o && !o->IsDestroyed() ? o : nullptr;
}

SceneObject* Scene::Instantiate(const std::string& resourcePath) {
  if (!factory_) throw std::runtime_error("no content factory to instantiate " + resourcePath);
  SceneObject* root = factory_->BuildTemplate(*this, resourcePath);
  if (root) AwakeTree(*root);
  return root;
}

SceneObject* Scene::Instantiate(const std::string& resourcePath, Vec3 position, Vec3 euler) {
  if (!factory_) throw std::runtime_error("no content factory to instantiate " + resourcePath);
  SceneObject* root = factory_->BuildTemplate(*this, resourcePath);
  if (!root) return nullptr;
  // Placed before AwakeTree, so that Awake already sees the requested position and rotation.
  root->SetLocalPosition(position);
  root->SetLocalEuler(euler);
  AwakeTree(*root);
  return root;
}

// Only a missing factory or template gives null; an exception thrown while building the template
// still reaches the caller.
SceneObject* Scene::TryInstantiate(const std::string& resourcePath) {
  if (resourcePath.empty() || !factory_ || !factory_->HasTemplate(resourcePath)) return nullptr;
  return Instantiate(resourcePath);
}

SceneObject* Scene::TryInstantiate(const std::string& resourcePath, Vec3 position, Vec3 euler) {
  if (resourcePath.empty() || !factory_ || !factory_->HasTemplate(resourcePath)) return nullptr;
  return Instantiate(resourcePath, position, euler);
}

// Clones the whole subtree first and wakes it afterwards, so an Awake finds its children in place.
// The copy gets the same parent as the original; persistent_ is not carried over.
SceneObject* Scene::Copy(const SceneObject& original) {
  std::function<SceneObject&(const SceneObject&, SceneObject*)> copy = [&](const SceneObject& src,
                                                                           SceneObject* parent) -> SceneObject& {
    SceneObject& o = CreateObject(src.Name(), parent);
    o.tag_ = src.tag_;
    o.active_ = src.active_;
    o.localPos_ = src.localPos_;
    o.localEuler_ = src.localEuler_;
    o.localScale_ = src.localScale_;
    for (auto& c : src.components_) o.AddComponent(c->Clone());
    for (ObjectId ch : src.children_)
      if (SceneObject* co = Get(ch)) copy(*co, &o);
    return o;
  };
  SceneObject* parent = original.Parent();
  SceneObject& root = copy(original, parent);
  AwakeTree(root);
  return &root;
}

void Scene::AwakeTree(SceneObject& root) {
  // depth-first over a snapshot: an Awake may create further objects
  std::vector<ObjectId> ids;
  std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
    ids.push_back(o.Id());
    for (ObjectId c : o.children_)
      if (SceneObject* co = Get(c)) collect(*co);
  };
  collect(root);
  for (ObjectId id : ids) {
    SceneObject* o = Get(id);
    if (!o || !o->ActiveInHierarchy()) continue;
    // From here on, AddComponent wakes new components of this object itself while it is active;
    // the awoken_ test below then skips them.
    o->awake_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_) continue;
      // Set before the call, so that an Awake which leads back into AwakeTree does not run twice.
      c->awoken_ = true;
      c->Awake();
      if (c->enabled_) c->OnEnable();
      // Looked up again because the component's code may have led to the object's removal.
      o = Get(id);
      if (!o) break;
    }
  }
}

void Scene::OnActivated(SceneObject& o) { AwakeTree(o); }

// Repeated requests are ignored. Only this object is flagged; its children go with it in
// DestroyNow.
void Scene::Destroy(ObjectId id) {
  SceneObject* o = Get(id);
  if (!o || o->destroyed_) return;
  o->destroyed_ = true;
  pendingDestroy_.push_back(id);
}

void Scene::Destroy(SceneObject* o) {
  if (o) Destroy(o->Id());
}

void Scene::DontDestroyOnLoad(SceneObject* o) {
  if (!o) return;
  // only a root survives on its own; a child survives with its root
  while (o->Parent()) o = o->Parent();
  o->persistent_ = true;
}

SceneObject* Scene::Find(const std::string& name) const {
  for (ObjectId id : order_)
    if (SceneObject* o = Get(id); o && !o->destroyed_ && o->name_ == name && o->ActiveInHierarchy()) return o;
  return nullptr;
}

SceneObject* Scene::FindWithTag(const std::string& tag) const {
  for (ObjectId id : order_)
    if (SceneObject* o = Get(id); o && !o->destroyed_ && o->tag_ == tag && o->ActiveInHierarchy()) return o;
  return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> r;
  for (ObjectId id : order_)
    if (SceneObject* o = Get(id); o && !o->destroyed_ && o->tag_ == tag && o->ActiveInHierarchy()) r.push_back(o);
  return r;
}

// Includes objects whose destroy is still pending.
std::vector<SceneObject*> Scene::AllObjects() const {
  std::vector<SceneObject*> r;
  r.reserve(order_.size());
  for (ObjectId id : order_)
    if (SceneObject* o = Get(id)) r.push_back(o);
  return r;
}

size_t Scene::Count() const { return order_.size(); }

// Objects created by a Start wait for the next call, as the id list is a copy. A disabled
// component is passed over until it is enabled.
void Scene::StartPending() {
  for (ObjectId id : std::vector<ObjectId>(order_)) {
    SceneObject* o = Get(id);
    if (!o || !o->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->awoken_ || c->started_ || !c->enabled_) continue;
      c->started_ = true;
      c->Start();
      o = Get(id);
      if (!o) break;
    }
  }
}

void Scene::UpdateAll() {
  inUpdate_ = true;
  for (ObjectId id : std::vector<ObjectId>(order_)) {
    SceneObject* o = Get(id);
    if (!o || !o->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      // a component added this frame starts next frame, before its first Update
      if (c->started_ && c->enabled_) c->Update();
      // An Update may switch off its own object or a parent; the remaining components are then
      // skipped.
      if (!o->ActiveInHierarchy()) break;
    }
  }
  inUpdate_ = false;
}

// Children go before their parent. The loop needs a copy of the list, because each child erases
// itself from children_ on its way out.
void Scene::DestroyNow(SceneObject& o) {
  for (ObjectId c : std::vector<ObjectId>(o.children_))
    if (SceneObject* co = Get(c)) DestroyNow(*co);
  for (auto& c : o.components_) {
    if (c->awoken_) c->OnDestroy();
    if (services_.scheduler) services_.scheduler->CancelOwner(c->key_);
  }
  if (SceneObject* p = Get(o.parent_)) {
    auto& ch = p->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), o.id_), ch.end());
  }
  ReleaseObject(o.id_);
}

// The id is passed by value on purpose: DestroyNow hands over the object's own id_, which is gone
// after the reset, while the index is still needed.
void Scene::ReleaseObject(ObjectId id) {
  Slot& s = slots_[id.index];
  s.object.reset();
  freeSlots_.push_back(id.index);
}

void Scene::FlushDestroys() {
  if (pendingDestroy_.empty()) return;
  // OnDestroy may ask for more destroys: keep going until none are left
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    // If a parent and its child are both in the batch and the parent comes first, the child is
    // already gone and Get gives null.
    for (ObjectId id : batch)
      if (SceneObject* o = Get(id)) DestroyNow(*o);
  }
  std::erase_if(order_, [this](ObjectId id) { return Get(id) == nullptr; });
}

// A later request in the same frame replaces an earlier one, and an empty name counts as no
// request.
void Scene::LoadScene(const std::string& name) { pendingScene_ = name; }

bool Scene::ApplySceneChange() {
  if (pendingScene_.empty()) return false;
  std::string name = std::move(pendingScene_);
  // Cleared before loading, so that a LoadScene called by the new scene's Awake is kept for the
  // next ApplySceneChange.
  pendingScene_.clear();
  LoadSceneNow(name);
  return true;
}

void Scene::LoadSceneNow(const std::string& name) {
  if (!factory_) throw std::runtime_error("no content factory to load scene " + name);
  // the old scene's objects go (survivors stay), then the new ones are made and awake
  for (ObjectId id : std::vector<ObjectId>(order_)) {
    SceneObject* o = Get(id);
    // Children are left to their root, which decides whether they survive.
    if (!o || o->Parent() || o->persistent_) continue;
    if (!o->destroyed_) {
      o->destroyed_ = true;
      pendingDestroy_.push_back(id);
    }
  }
  FlushDestroys();
  activeName_ = name;
  // The flush has dropped dead ids, and new ones are appended. With 2 survivors and 3 objects
  // built, first is 2 and created holds entries 2 to 4.
  size_t first = order_.size();
  factory_->BuildScene(*this, name);
  std::vector<ObjectId> created(order_.begin() + static_cast<long>(first), order_.end());
  for (ObjectId id : created)
    if (SceneObject* o = Get(id); o && !o->Parent()) AwakeTree(*o);
  // Survivors are told about the new scene as well, after its objects are awake.
  for (ObjectId id : std::vector<ObjectId>(order_))
    if (SceneObject* o = Get(id))
      for (size_t i = 0; i < o->components_.size(); ++i)
        if (o->components_[i]->awoken_) o->components_[i]->OnSceneLoaded(name);
}

}  // namespace engine
