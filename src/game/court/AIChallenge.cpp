// The computer in a challenge: it aims at the target or the bricks instead of drawing an aim,
// never charges a super, and fetches its own disc when a brick or a wall sends it back.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "game/court/AI.h"
#include "game/court/BallBehavior.h"
#include "game/court/ChallengeAim.h"
#include "game/court/Colliders.h"
#include "game/court/CourtLookup.h"
#include "game/court/PlayerBehavior.h"
#include "game/state/MatchHost.h"

namespace game {

using Wish = CharacterIntent::Wish;

namespace {

constexpr float kWallReach = 1.7f;   // the side walls' inner faces, less the disc's radius
constexpr float kTopOfCourt = 2.7f;  // past the top goals' line
constexpr float kStandStill = 0.05f;  // near enough to a spot to stop walking
constexpr float kPlanStep = 0.1f;    // and so are the spots to wait for the next target
constexpr int kSpotsAFrame = 8;      // waiting spots tried a frame
constexpr float kFarSpotCost = 4;     // what a unit of way to a spot costs against the places it reaches
constexpr float kHandAhead = 0.2f;   // a held disc sits this far in front of the character
constexpr float kCatchWidth = 0.08f;  // near enough in x to wait for the disc
constexpr float kPastQuick = 0.4f;  // seconds after a catch when a throw is no longer quick
constexpr float kDashShare = 1.1f;    // a dash only for a way nearly as long as the dash itself

// How often a side misses on purpose, by level: the chance of a drawn aim instead of the one
// worked out.
constexpr float kWildAim[] = {0.3f, 0.12f, 0.03f};
// Whether a side plans lobs too, by level: the weakest only throws straight.
constexpr bool kUsesLobs[] = {false, true, true};
// How near (up the court) the disc must come before the side starts after it, by level; the
// strongest reads it from the throw.
constexpr float kChaseFrom[] = {1.5f, 2.5f, 9.0f};

// A round post is tried as the square around it: near enough for something in the way.
bool Box(const engine::SceneObject& o, bool wanted, AimBox& out) {
  if (!HasEnabledCollider(o)) return false;
  const engine::Vec3 at = o.Position(), scale = o.LossyScale();
  engine::Vec2 size;
  if (const auto* box = o.Get<engine::BoxCollider2D>())
    size = {box->Size.x * scale.x, box->Size.y * scale.y};
  else if (const auto* post = o.Get<engine::CircleCollider2D>())
    size = {2 * post->Radius * scale.x, 2 * post->Radius * scale.x};
  else
    return false;
  out.centre = at.xy();
  out.half = {std::fabs(size.x) / 2, std::fabs(size.y) / 2};
  out.wanted = wanted;
  return true;
}

// What the disc should hit, and what stands in its way: the live target or bricks first,
// then every bumper and wall piece on the court.
std::vector<AimBox> Boxes(engine::Scene& scene, GameMode mode) {
  std::vector<AimBox> boxes;
  AimBox b;
  std::vector<engine::SceneObject*> bricks;
  if (mode == GameMode::Target) {
    for (engine::SceneObject* t : scene.FindAllWithTag("Target"))
      if (Box(*t, true, b)) boxes.push_back(b);
  } else if (engine::SceneObject* wall = scene.Find("Breakout")) {
    for (engine::ObjectId id : wall->Children())
      if (engine::SceneObject* brick = scene.Live(id); brick && Box(*brick, true, b)) {
        boxes.push_back(b);
        bricks.push_back(brick);
      }
  }
  for (engine::SceneObject* o : scene.FindAllWithTag("MiddleWall"))
    if (std::find(bricks.begin(), bricks.end(), o) == bricks.end() && Box(*o, false, b)) boxes.push_back(b);
  return boxes;
}

}  // namespace

bool AI::InChallenge() const {
  return _mode == GameMode::Target || _mode == GameMode::Catch || _mode == GameMode::Breakout;
}

void AI::DecideInChallenge(const engine::SceneObject& ball, const BallBehavior& disc) {
  PlayerBehavior* p = Character();
  if (!p) return;
  AdvancePlan(kSpotsAFrame);
  const engine::RigidBody2D* body = ball.Get<engine::RigidBody2D>();
  const engine::Vec2 velocity = body ? body->Velocity() : engine::Vec2{};
  const bool towards = Player == CurrentPlayer::PlayerOne ? velocity.y < 0 : velocity.y > 0;
  if (disc.CurrentPlayer == CurrentPlayer::None && towards) {
    // a lob is pulled sideways by the world's pull, its own share of it, three times harder
    // from its first wall on
    float pull = 0;
    bool triples = false;
    if (disc.LiftPull() != Direction::Standby && Svc().physics) {
      pull = Svc().physics->Gravity().x * (body ? body->GravityScaleValue() : 1);
      triples = disc.NbCol == 0;
    }
    ChaseDisc(ball.Position().xy(), velocity, pull, triples);
  } else if (_mode == GameMode::Target && disc.CurrentPlayer == CurrentPlayer::None) {
    WalkTo(_nextSpot);  // the next disc comes into the hand where the character stands
  } else if (disc.CurrentPlayer == CurrentPlayer::None && _canRecenter && !_isThrowing) {
    Recenter();
  } else {
    p->Intent.Add(Wish::Stop);
  }
}

// Goes to where the disc will cross the character's line, bounces off the side walls included.
void AI::ChaseDisc(engine::Vec2 at, engine::Vec2 velocity, float pull, bool triples) {
  PlayerBehavior* p = Character();
  engine::SceneObject* self = Linked();
  if (!p || !self) return;
  const engine::Vec2 own = self->Position().xy();
  if (std::fabs(at.y - own.y) > kChaseFrom[_level]) {
    p->Intent.Add(Wish::Stop);
    return;
  }
  const float meet = CrossingX(at, velocity, pull, triples, kWallReach, own.y);
  const float dx = meet - own.x;
  if (std::fabs(dx) > p->DashDistance * kDashShare && _canDash) {
    DashTo(dx < 0 ? game::Direction::Left : game::Direction::Right);
  } else if (std::fabs(dx) > kCatchWidth) {
    p->Intent.Add(dx < 0 ? Wish::WalkLeft : Wish::WalkRight);
  } else {
    p->Intent.Add(Wish::Stop);
  }
}

Flight AI::FlightFrom(engine::Vec2 from) const {
  Flight f;
  f.from = from;
  f.reach = kWallReach;
  f.topY = kTopOfCourt;
  if (const PlayerBehavior* p = Character()) {
    float speed = 4.5f;
    float pull = 10;
    if (const BallBehavior* disc = LiveDisc(GetScene(), p->Ball)) {
      speed = disc->Speed;
      pull = disc->LobPullFor(p->Power, false);
    }
    f.speed = speed + p->Power;
    f.pull = pull;
  }
  return f;
}

ThrowChoice AI::ChallengeThrowFrom(engine::Vec2 from) {
  if (Draw(0.0f, 1.0f) < kWildAim[_level]) return {kAims[Draw(0, 5)], Draw(0, 3) - 1};
  const Flight flight = FlightFrom(from);
  const std::vector<AimBox> boxes = Boxes(GetScene(), _mode);
  const std::vector<ThrowChoice> hits = ThrowsThatHit(flight, boxes, kUsesLobs[_level]);
  if (!hits.empty()) return hits.front();
  // nothing in reach: the nearest miss at the lowest thing still to hit
  const AimBox* lowest = nullptr;
  for (const AimBox& b : boxes)
    if (b.wanted && (!lowest || b.centre.y < lowest->centre.y)) lowest = &b;
  return {lowest ? NearestAim(flight, *lowest) : kAims[Draw(0, 5)], 0};
}

// Against bricks a quick throw comes back quicker than it does damage: the computer lets the
// quick moment pass there. Elsewhere it throws as it would in a duel.
double AI::ChallengeThrowDelay() const { return _mode == GameMode::Breakout ? std::max(_throwDelay, kPastQuick) : _throwDelay; }

void AI::ChallengeThrow() {
  PlayerBehavior* p = Character();
  engine::SceneObject* self = Linked();
  if (!p || !self) return;
  engine::Vec2 from = self->Position().xy() + engine::Vec2{0, kHandAhead};
  if (BallBehavior* disc = LiveDisc(GetScene(), p->Ball)) from = disc->Object().Position().xy();
  const ThrowChoice choice = ChallengeThrowFrom(from);
  if (_mode == GameMode::Target) PlanNextSpot(from);
  const int steps = static_cast<int>(std::lround(choice.aim * 2));
  for (int i = 0; i < std::abs(steps); ++i) p->Intent.Add(steps > 0 ? Wish::AimRight : Wish::AimLeft);
  if (choice.lob == 0) {
    p->Intent.Add(Wish::Throw);
  } else {
    p->Intent.Add(Wish::Lift);
    // still holding the disc, a walk picks the side the lob pulls to
    p->Intent.Add(choice.lob < 0 ? Wish::WalkLeft : Wish::WalkRight);
  }
}

// The next target may stand at any of the places but the present one's: while the disc flies,
// the side makes for the spot from which most of them can be hit, and most surely. The spots
// are tried a few a frame, so that no frame pays for all of them.
void AI::PlanNextSpot(engine::Vec2 from) {
  _plan = {};
  engine::SceneObject* self = Linked();
  if (!self) return;
  _plan.boxes = Boxes(GetScene(), _mode);
  if (_plan.boxes.empty() || !_plan.boxes.front().wanted) return;
  _plan.hitX = _plan.boxes.front().centre.x;
  _plan.hand = from - self->Position().xy();
  _plan.fromY = from.y;
  _plan.own = self->Position().x;
  _plan.limit = kWallReach;
  if (const MatchHost* host = FindMatchHost(GetScene())) _plan.limit = std::min(_plan.limit, host->SideLimit());
  _plan.bestScore = -1e9f;
  _plan.active = true;
  _nextSpot = _plan.own;
}

void AI::AdvancePlan(int spots) {
  SpotPlan& plan = _plan;
  while (plan.active && spots > 0) {
    const float x = -plan.limit + static_cast<float>(plan.next++) * kPlanStep;
    if (x > plan.limit + 1e-4f) {
      plan.active = false;
      break;
    }
    --spots;
    // the disc may hit before a far spot is reached, and the next one comes where it stands
    float score = -kFarSpotCost * std::fabs(x - plan.own);
    for (float place : kChallengePositions) {
      if (std::fabs(place - plan.hitX) < 0.01f) continue;
      plan.boxes.front().centre.x = place;
      // a place hit by more throws counts more: a bigger margin for the drawn misses
      const int ways = CountThrowsThatHit(FlightFrom({x + plan.hand.x, plan.fromY}), plan.boxes, kUsesLobs[_level], 3);
      if (ways > 0) score += 10.0f + static_cast<float>(ways);
    }
    if (score > plan.bestScore) {
      plan.bestScore = score;
      _nextSpot = x;
    }
  }
}

void AI::WalkTo(float x) {
  PlayerBehavior* p = Character();
  engine::SceneObject* self = Linked();
  if (!p || !self) return;
  const float own = self->Position().x;
  if (std::fabs(x - own) > p->DashDistance && _canDash)
    DashTo(x < own ? game::Direction::Left : game::Direction::Right);
  else if (x + kStandStill < own)
    p->Intent.Add(Wish::WalkLeft);
  else if (x - kStandStill > own)
    p->Intent.Add(Wish::WalkRight);
  else
    p->Intent.Add(Wish::Stop);
}

}  // namespace game
