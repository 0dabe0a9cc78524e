#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Collision.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Services.h"
#include "engine/time/Routine.h"

namespace engine {

class SceneObject;
class Scene;

// Behaviour attached to a scene object. Awake runs when the object is created (or first
// activated); Start runs before the first Update, never inside Instantiate, so a creator can
// set fields first; Update every frame while enabled and active; OnDestroy when it goes.
class Component {
 public:
  Component() = default;
  Component(const Component& o) : enabled_(o.enabled_) {}  // a copy starts its own life
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual const char* TypeName() const = 0;
  // Cheap type tests for the per-frame paths (dynamic_cast compares type names as text):
  // the concrete type, and a family of types that share a base (the colliders).
  virtual const void* TypeKey() const { return nullptr; }
  virtual const void* FamilyKey() const { return nullptr; }

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(const Collision&) {}
  virtual void OnTriggerExit(const Collision&) {}
  // Asked during the physics step, before the solver: false gives this contact no physical
  // response (it is still reported). Must not change anything.
  virtual bool AcceptContactResponse(ObjectId other) const { return true; }
  // After a scene has loaded and before its objects start.
  virtual void OnSceneLoaded(const std::string& sceneName) {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;
  SceneObject& Object() const { return *owner_; }
  ObjectId Id() const;
  Scene& GetScene() const;
  const Services& Svc() const;

  // Scheduled calls of a named operation of this component, cancelled with it.
  void Invoke(const std::string& name, double delay, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  bool IsInvoking(const std::string& name) const;
  void StartRoutine(Routine routine);
  void StopAllRoutines();
  uint64_t OwnerKey() const { return key_; }

 private:
  friend class Scene;
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  uint64_t key_ = 0;
};

// Base for concrete components: gives Clone and the type name.
//   class GoalBehavior : public ComponentOf<GoalBehavior> { static constexpr const char* kTypeName = "GoalBehavior"; ... };
template <class Derived>
class ComponentOf : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  const char* TypeName() const override { return Derived::kTypeName; }
  static const void* StaticKey() {
    static const char key = 0;
    return &key;
  }
  const void* TypeKey() const override { return StaticKey(); }

  // Invoke("ResetStretch", 0.1, &GoalBehavior::ResetStretch)
  void Invoke(const std::string& name, double delay, void (Derived::*fn)()) {
    Derived* self = static_cast<Derived*>(this);
    Component::Invoke(name, delay, [self, fn] { (self->*fn)(); });
  }
  using Component::Invoke;
};

// c as a T, or null. Exact for ComponentOf types (a subclass of one is not found), by family
// for types that declare one (static const void* FamilyTag()), otherwise dynamic_cast.
template <class T>
T* ComponentCast(Component* c) {
  if (!c) return nullptr;
  if constexpr (requires { T::FamilyTag(); }) {
    return c->FamilyKey() == T::FamilyTag() ? dynamic_cast<T*>(c) : nullptr;
  } else if constexpr (std::is_base_of_v<ComponentOf<T>, T>) {
    return c->TypeKey() == ComponentOf<T>::StaticKey() ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}
template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
