#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"

namespace engine {

class Scene;

// A named, tagged object of a scene with a transform, ordered children and components.
class SceneObject {
 public:
  SceneObject(Scene& scene, ObjectId id, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  ObjectId Id() const { return id_; }
  Scene& GetScene() const { return scene_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool on);
  bool IsDestroyed() const { return destroyed_; }

  // Hierarchy: children keep their order; re-parenting keeps the world position.
  SceneObject* Parent() const;
  void SetParent(SceneObject* parent, bool keepWorld = true);
  size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(size_t index) const;
  SceneObject* FindChild(const std::string& name) const;  // direct children, active or not
  const std::vector<ObjectId>& Children() const { return children_; }

  // Transform. Rotations are Euler angles in degrees (about z, then x, then y).
  Vec3 LocalPosition() const { return localPos_; }
  void SetLocalPosition(Vec3 p) { localPos_ = p; }
  Vec3 LocalEuler() const { return localEuler_; }
  void SetLocalEuler(Vec3 e) { localEuler_ = e; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Vec3 Euler() const;  // world rotation (parent rotations added up)
  void SetEuler(Vec3 world);
  Vec3 LossyScale() const;
  Affine LocalMatrix() const { return Affine::Compose(localPos_, localEuler_, localScale_); }
  Affine WorldMatrix() const;

  // Components
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* p = ComponentCast<T>(c.get())) return p;
    return nullptr;
  }
  template <class T>
  T* GetInChildren() const;  // this object first, then the children depth-first
  template <class T>
  T* Add() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    AddComponent(std::move(c));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> c);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend class ContentLibrary;  // sets the active flag while building, before anything wakes
  Scene& scene_;
  ObjectId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool destroyed_ = false;  // destroy requested; gone at the end of the frame
  bool persistent_ = false;
  bool awake_ = false;  // the object has been through Awake: components added later wake at once
  ObjectId parent_;
  std::vector<ObjectId> children_;
  Vec3 localPos_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Scene.h"

namespace engine {
template <class T>
T* SceneObject::GetInChildren() const {
  if (T* p = Get<T>()) return p;
  for (ObjectId c : children_)
    if (SceneObject* o = scene_.Get(c))
      if (T* p = o->GetInChildren<T>()) return p;
  return nullptr;
}
}  // namespace engine
