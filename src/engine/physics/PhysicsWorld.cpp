#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {

// Where an object stands for the physics: its world position and turn, and the scale its
// shapes take (x always positive; a negative y means the object is mirrored).
struct PhysicsWorld::Pose {
  b2Vec2 position;
  float angle = 0;  // radians
  Vec2 scale{1, 1};
  float mirror = 1;  // -1 when mirrored: a turn of the body is the opposite turn of the object
  bool valid = true;
};

struct PhysicsWorld::Body {
  ObjectId id;
  b2Body* body = nullptr;
  uint64_t serial = 0;
  size_t order = 0;
  bool seen = false;
  std::vector<ShapeDesc> shapes;
  std::vector<std::unique_ptr<FixtureTag>> tags;
  // where the last step left the object: any other place means code moved it
  bool written = false;
  Vec2 writtenPos;
  float writtenZ = 0;
  float angleBefore = 0;
  float mirror = 1;
  bool fresh = true;  // a new body starts with its component's velocity
  bool physicsTurns = false;
  b2Vec2 force{0, 0};
  std::string problem;  // last reported, so a fault is logged once
};

namespace {

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

const Collider2D* AsCollider(const Component& c) { return ComponentCast<Collider2D>(&c); }

// Colliders make a body; so does a rigid body alone (it still moves, touching nothing).
bool TakesPart(const SceneObject& o) {
  return std::any_of(o.Components().begin(), o.Components().end(), [](auto& c) {
    return c->FamilyKey() == Collider2D::FamilyTag() || ComponentCast<RigidBody2D>(c.get()) != nullptr;
  });
}

}  // namespace

PhysicsWorld::PhysicsWorld(Vec2 gravity) : world_(std::make_unique<b2World>(ToB2(gravity))) {
  // sleeping bodies ignore a new gravity and a teleported neighbour: nothing sleeps
  world_->SetAllowSleeping(false);
  world_->SetContinuousPhysics(true);
  world_->SetContactListener(&recorder_);
}

PhysicsWorld::~PhysicsWorld() { world_->SetContactListener(nullptr); }

Vec2 PhysicsWorld::Gravity() const {
  b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) {
  world_->SetGravity({geometry::Finite(g.x, 0), geometry::Finite(g.y, 0)});
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

// ---- queries

bool PhysicsWorld::ShapeIsLive(const FixtureTag& tag) const {
  if (!scene_) return false;
  SceneObject* o = scene_->Get(tag.object);
  // the object may have changed since the last step: only what is still switched on counts
  return o && !o->IsDestroyed() && o->ActiveInHierarchy() && tag.component && tag.component->Enabled();
}

template <class Fn>
void PhysicsWorld::ForEachShapeAt(Vec2 world, Fn&& fn) const {
  b2Vec2 p = ToB2(world);
  for (const Body* rec : byOrder_) {
    if (!rec->body->IsEnabled()) continue;
    for (b2Fixture* f = rec->body->GetFixtureList(); f; f = f->GetNext()) {
      const auto* tag = reinterpret_cast<const FixtureTag*>(f->GetUserData().pointer);
      if (tag && ShapeIsLive(*tag) && f->TestPoint(p)) {
        if (!fn(rec->id)) return;
        break;
      }
    }
  }
}

ObjectId PhysicsWorld::OverlapPoint(Vec2 world) const {
  ObjectId found;
  ForEachShapeAt(world, [&](ObjectId id) {
    found = id;
    return false;
  });
  return found;
}

std::vector<ObjectId> PhysicsWorld::OverlapPointAll(Vec2 world) const {
  std::vector<ObjectId> all;
  ForEachShapeAt(world, [&](ObjectId id) {
    all.push_back(id);
    return true;
  });
  return all;
}

ObjectId PhysicsWorld::PickPoint(Vec2 world) const {
  b2Vec2 p = ToB2(world);
  ObjectId best;
  bool bestSensor = false;
  float bestArea = 0;
  for (const Body* rec : byOrder_) {
    if (!rec->body->IsEnabled()) continue;
    for (b2Fixture* f = rec->body->GetFixtureList(); f; f = f->GetNext()) {
      const auto* tag = reinterpret_cast<const FixtureTag*>(f->GetUserData().pointer);
      if (!tag || !ShapeIsLive(*tag) || !f->TestPoint(p)) continue;
      b2MassData mass;
      f->GetShape()->ComputeMass(&mass, 1.0f);  // at density 1 the mass is the area
      const bool sensor = f->IsSensor();
      const bool better = !best || (sensor && !bestSensor) || (sensor == bestSensor && mass.mass < bestArea);
      if (better) {
        best = rec->id;
        bestSensor = sensor;
        bestArea = mass.mass;
      }
    }
  }
  return best;
}

// ---- the step

void PhysicsWorld::Step(Scene& scene, double dt) {
  scene_ = &scene;
  recorder_.SetScene(&scene);
  Sync(scene);
  if (dt > 0 && std::isfinite(dt)) {
    int n = std::clamp(static_cast<int>(std::ceil(dt / kMaxSubStep - 1e-9)), 1, kMaxSubSteps);
    float h = static_cast<float>(dt / n);
    for (int i = 0; i < n; ++i) {
      for (Body* rec : byOrder_)
        if (rec->force.x != 0 || rec->force.y != 0) rec->body->ApplyForceToCenter(rec->force, true);
      world_->Step(h, 8, 3);
    }
    recorder_.ReleaseHeldEnds();
    CopyBack(scene);
  }
  for (Body* rec : byOrder_) rec->force.SetZero();
  Dispatch(scene, recorder_.TakeEvents());
}

PhysicsWorld::Body& PhysicsWorld::CreateBody(SceneObject& o) {
  auto rec = std::make_unique<Body>();
  rec->id = o.Id();
  rec->serial = ++nextSerial_;
  b2BodyDef def;
  def.type = b2_staticBody;  // the sync sets type, place and shapes
  def.allowSleep = false;
  rec->body = world_->CreateBody(&def);
  Body& ref = *rec;
  bodies_[o.Id().Key()] = std::move(rec);
  return ref;
}

void PhysicsWorld::DestroyBody(Body& rec) {
  // ends reported here reach the other object after the step
  world_->DestroyBody(rec.body);
  rec.body = nullptr;
  rec.tags.clear();
}

void PhysicsWorld::Sync(Scene& scene) {
  for (auto& kv : bodies_) kv.second->seen = false;
  std::vector<Body*> order;
  size_t index = 0;
  for (SceneObject* o : scene.AllObjects()) {
    ++index;
    if (o->IsDestroyed() || !TakesPart(*o)) continue;
    auto it = bodies_.find(o->Id().Key());
    Body* rec = it != bodies_.end() ? it->second.get() : nullptr;
    if (!rec) {
      if (!o->ActiveInHierarchy()) continue;  // made when the object first takes part
      rec = &CreateBody(*o);
    }
    rec->seen = true;
    rec->order = index;
    order.push_back(rec);
    SyncObject(*o, *rec);
  }
  for (auto it = bodies_.begin(); it != bodies_.end();) {
    if (it->second->seen) {
      ++it;
      continue;
    }
    DestroyBody(*it->second);
    it = bodies_.erase(it);
  }
  byOrder_ = std::move(order);
}

// Where the object is, turned and scaled: read from its world matrix so parents count. The
// 2D part is split into a turn and a scale whose y carries any mirroring.
PhysicsWorld::Pose PhysicsWorld::PoseOf(const SceneObject& o) {
  Affine m = o.WorldMatrix();
  float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1];
  float sx = std::sqrt(a * a + c * c);
  float phi;
  if (sx > 1e-9f)
    phi = std::atan2(c, a);
  else if (std::fabs(b) + std::fabs(d) > 1e-9f)
    phi = std::atan2(-b, d);
  else
    phi = o.Euler().z * kDegToRad;
  float sy = -std::sin(phi) * b + std::cos(phi) * d;
  Pose pose;
  pose.position = {m.t.x, m.t.y};
  pose.angle = phi;
  pose.scale = {sx, sy};
  pose.mirror = sy < 0 ? -1.0f : 1.0f;
  pose.valid =
      std::isfinite(m.t.x) && std::isfinite(m.t.y) && std::isfinite(phi) && std::isfinite(sx) && std::isfinite(sy);
  return pose;
}

void PhysicsWorld::SyncObject(SceneObject& o, Body& rec) {
  b2Body* body = rec.body;
  if (!o.ActiveInHierarchy()) {
    if (body->IsEnabled()) body->SetEnabled(false);
    rec.written = false;
    return;
  }
  if (!body->IsEnabled()) {
    body->SetEnabled(true);
    rec.written = false;
  }

  RigidBody2D* rb = o.Get<RigidBody2D>();
  b2BodyType type = rb ? ToB2(rb->Type) : b2_staticBody;
  if (body->GetType() != type) {
    recorder_.SetHoldEnds(true);  // a new type ends the contacts; the next step finds them again
    body->SetType(type);
    recorder_.SetHoldEnds(false);
    rec.written = false;
  }
  bool moving = type != b2_staticBody;
  if (rb && moving) {
    body->SetBullet(rb->Bullet);
    body->SetFixedRotation(rb->FixedRotation);
    body->SetGravityScale(geometry::Finite(rb->GravityScale, 1));
    body->SetLinearDamping(std::max(0.0f, geometry::Finite(rb->LinearDamping, 0)));
  }
  rec.physicsTurns = type == b2_dynamicBody && rb && !rb->FixedRotation;

  Pose pose = PoseOf(o);
  if (!pose.valid) return;  // a broken transform leaves the body where it was
  rec.mirror = pose.mirror;

  // shapes: rebuilt only when what the colliders ask for has changed
  std::vector<ShapeDesc> wanted;
  std::string problems;
  for (auto& comp : o.Components()) {
    const Collider2D* col = AsCollider(*comp);
    if (!col || !comp->Enabled()) continue;
    size_t first = wanted.size();
    std::string problem = col->BuildShapes(pose.scale, wanted);
    for (size_t i = first; i < wanted.size(); ++i) wanted[i].owner = comp->OwnerKey();
    if (!problem.empty()) problems += (problems.empty() ? "" : "; ") + problem;
  }
  if (problems != rec.problem) {
    rec.problem = problems;
    if (!problems.empty()) o.GetScene().Svc().Log("physics: '" + o.Name() + "': " + problems);
  }
  if (wanted != rec.shapes) RebuildShapes(rec, std::move(wanted));

  // place: still bodies follow the object; moving ones only when code moved the object
  if (!moving) {
    if (body->GetPosition() != pose.position || body->GetAngle() != pose.angle)
      body->SetTransform(pose.position, pose.angle);
  } else {
    Vec2 now = o.Position().xy();
    bool moved = !rec.written || now.x != rec.writtenPos.x || now.y != rec.writtenPos.y;
    bool turned = rec.physicsTurns ? (!rec.written || o.Euler().z != rec.writtenZ)
                                   : std::fabs(body->GetAngle() - pose.angle) > 1e-6f;
    if (moved || turned)
      body->SetTransform(moved ? pose.position : body->GetPosition(), turned ? pose.angle : body->GetAngle());
  }
  rec.angleBefore = body->GetAngle();

  if (rb) {
    if (moving) {
      if (rb->velocitySet_ || rec.fresh)
        body->SetLinearVelocity({geometry::Finite(rb->velocity_.x, 0), geometry::Finite(rb->velocity_.y, 0)});
      if (rb->impulse_.x != 0 || rb->impulse_.y != 0) body->ApplyLinearImpulseToCenter(ToB2(rb->impulse_), true);
      rec.force = {geometry::Finite(rb->force_.x, 0), geometry::Finite(rb->force_.y, 0)};
    }
    rb->velocitySet_ = false;
    rb->impulse_ = {};
    rb->force_ = {};
  }
  rec.fresh = false;
}

void PhysicsWorld::RebuildShapes(Body& rec, std::vector<ShapeDesc> shapes) {
  b2Body* body = rec.body;
  recorder_.SetHoldEnds(true);
  for (b2Fixture* f = body->GetFixtureList(); f;) {
    b2Fixture* next = f->GetNext();
    body->DestroyFixture(f);
    f = next;
  }
  recorder_.SetHoldEnds(false);
  rec.tags.clear();  // only now: ending contacts still read the old tags

  SceneObject* o = scene_ ? scene_->Get(rec.id) : nullptr;
  for (const ShapeDesc& s : shapes) {
    auto tag = std::make_unique<FixtureTag>();
    tag->object = rec.id;
    tag->collider = s.owner;
    tag->serial = rec.serial;
    if (o)
      for (auto& c : o->Components())
        if (c->OwnerKey() == s.owner) tag->component = c.get();

    b2FixtureDef fd;
    fd.friction = s.friction;
    fd.restitution = s.restitution;
    fd.restitutionThreshold = 0;  // otherwise slow bodies stop dead at walls
    fd.density = s.density;
    fd.isSensor = s.sensor;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(tag.get());
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    switch (s.kind) {
      case ShapeKind::Circle:
        circle.m_p = ToB2(s.points.at(0));
        circle.m_radius = s.radius;
        fd.shape = &circle;
        break;
      case ShapeKind::Polygon: {
        b2Vec2 pts[b2_maxPolygonVertices];
        int n = static_cast<int>(std::min<size_t>(s.points.size(), b2_maxPolygonVertices));
        for (int i = 0; i < n; ++i) pts[i] = ToB2(s.points[static_cast<size_t>(i)]);
        polygon.Set(pts, n);
        fd.shape = &polygon;
        break;
      }
      case ShapeKind::Edge:
        edge.SetTwoSided(ToB2(s.points.at(0)), ToB2(s.points.at(1)));
        fd.shape = &edge;
        break;
    }
    body->CreateFixture(&fd);
    rec.tags.push_back(std::move(tag));
  }
  rec.shapes = std::move(shapes);
}

void PhysicsWorld::CopyBack(Scene& scene) {
  for (Body* rec : byOrder_) {
    b2Body* body = rec->body;
    if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
    SceneObject* o = scene.Get(rec->id);
    if (!o) continue;
    b2Vec2 p = body->GetPosition();
    Vec3 wp = o->Position();
    if (p.x != wp.x || p.y != wp.y) o->SetPosition({p.x, p.y, wp.z});
    if (rec->physicsTurns) {
      float turn = body->GetAngle() - rec->angleBefore;
      if (turn != 0) {
        Vec3 e = o->Euler();
        e.z += rec->mirror * turn / kDegToRad;
        o->SetEuler(e);
      }
    }
    // read back what the object now says, so rounding never looks like a move by code
    rec->writtenPos = o->Position().xy();
    rec->writtenZ = o->Euler().z;
    rec->written = true;
    if (RigidBody2D* rb = o->Get<RigidBody2D>()) {
      b2Vec2 v = body->GetLinearVelocity();
      rb->velocity_ = {v.x, v.y};
    }
  }
}

// ---- contacts

void PhysicsWorld::Dispatch(Scene& scene, const std::vector<ContactEvent>& events) {
  auto deliver = [&](const ContactEvent& e, ObjectId self, ObjectId other, float sign) {
    SceneObject* o = scene.Get(self);
    // an object destroyed or switched off by an earlier handler hears nothing more
    if (!o || o->IsDestroyed() || !o->ActiveInHierarchy()) return;
    Collision c;
    c.other = other;
    c.points = e.points;
    c.normal = e.normal * sign;
    c.relativeVelocity = e.relativeVelocity * sign;
    c.isSensor = e.sensor;
    // by index: a handler may add components to its object
    for (size_t i = 0; (o = scene.Get(self)) && i < o->Components().size(); ++i) {
      Component* comp = o->Components()[i].get();
      if (!comp->Enabled()) continue;
      if (e.sensor)
        e.enter ? comp->OnTriggerEnter(c) : comp->OnTriggerExit(c);
      else
        e.enter ? comp->OnCollisionEnter(c) : comp->OnCollisionExit(c);
    }
  };
  for (const ContactEvent& e : events) {
    deliver(e, e.a, e.b, 1.0f);
    deliver(e, e.b, e.a, -1.0f);
  }
}

}  // namespace engine
