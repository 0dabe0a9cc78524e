#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

// Makes the object's colliders one moving body. Without it, colliders are a static body.
// Changes made here (velocity, impulses, settings) reach the physics at its next step.
class RigidBody2D : public ComponentOf<RigidBody2D> {
 public:
  static constexpr const char* kTypeName = "RigidBody2D";

  BodyType Type = BodyType::Dynamic;
  float GravityScale = 1;
  bool Bullet = true;  // continuous collision against moving bodies too: a fast body never tunnels
  bool FixedRotation = true;
  float LinearDamping = 0;

  // The velocity after the last step, or the one set since.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v);
  void SetGravityScale(float s) { GravityScale = s; }
  float GravityScaleValue() const { return GravityScale; }
  void AddForce(Vec2 f);    // acts during the next step
  void AddImpulse(Vec2 i);  // changes the velocity at the next step

 private:
  friend class PhysicsWorld;
  Vec2 velocity_;
  bool velocitySet_ = false;
  Vec2 force_;
  Vec2 impulse_;
};

}  // namespace engine
