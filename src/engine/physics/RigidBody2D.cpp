#include "engine/physics/RigidBody2D.h"

namespace engine {

void RigidBody2D::SetVelocity(Vec2 v) {
  velocity_ = v;
  velocitySet_ = true;
  impulse_ = {};  // a set velocity replaces whatever was pushed before it
}

void RigidBody2D::AddForce(Vec2 f) { force_ = force_ + f; }

void RigidBody2D::AddImpulse(Vec2 i) { impulse_ = impulse_ + i; }

}  // namespace engine
