#pragma once
#include "engine/core/ObjectId.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

// A component kept by its object's handle: it resolves to null once that object is gone or
// going, so holders never touch a component in its last frame by mistake.
template <class T>
class Handle {
 public:
  Handle() = default;
  explicit Handle(ObjectId id) : id_(id) {}
  static Handle Of(const SceneObject* o) { return Handle(o ? o->Id() : ObjectId{}); }

  T* Get(const Scene& scene) const {
    SceneObject* o = scene.Live(id_);
    return o ? o->Get<T>() : nullptr;
  }
  ObjectId Id() const { return id_; }
  explicit operator bool() const { return static_cast<bool>(id_); }

 private:
  ObjectId id_;
};

}  // namespace engine
