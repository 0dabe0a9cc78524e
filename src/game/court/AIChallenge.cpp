// The computer in a challenge: it aims at the target or the bricks instead of drawing an aim,
// never charges a super, and fetches its own disc when a brick or a wall sends it back.
#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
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

constexpr float kDiscRadius = 0.1f;
constexpr float kWallReach = 1.7f;   // the side walls' inner faces, less the disc's radius
constexpr float kTopOfCourt = 2.7f;  // past the top goals' line
constexpr float kSpotStep = 0.1f;    // shooting spots are tried this far apart
constexpr float kHandAhead = 0.2f;   // a held disc sits this far in front of the character

// How often a side misses on purpose, by level: the chance of a drawn aim instead of the one
// worked out.
constexpr float kWildAim[] = {0.3f, 0.12f, 0.03f};

bool Box(const engine::SceneObject& o, bool wanted, AimBox& out) {
  const auto* box = o.Get<engine::BoxCollider2D>();
  if (!box || !HasEnabledCollider(o)) return false;
  const engine::Vec3 at = o.Position(), scale = o.LossyScale();
  out.centre = at.xy();
  out.half = {std::fabs(box->Size.x * scale.x) / 2 + kDiscRadius, std::fabs(box->Size.y * scale.y) / 2 + kDiscRadius};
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

// Its own disc on the way down towards it again, off a brick or the walls at the top.
bool AI::ComingBack(const engine::SceneObject& ball) {
  const float y = ball.Position().y;
  const bool same = ball.Id() == _lastBall;
  const bool falling = Player == CurrentPlayer::PlayerOne ? y < _lastBallY : y > _lastBallY;
  _lastBall = ball.Id();
  _lastBallY = y;
  return same && falling;
}

float AI::ChallengeAimFrom(engine::Vec2 from) {
  const std::vector<AimBox> boxes = Boxes(GetScene(), _mode);
  const std::vector<float> hits = AimsThatHit(from, boxes, kWallReach, kTopOfCourt);
  if (Draw(0.0f, 1.0f) < kWildAim[_level]) return kAims[Draw(0, 5)];
  if (!hits.empty()) return hits[static_cast<size_t>(Draw(0, static_cast<int>(hits.size())))];
  // nothing in reach: the nearest miss at the lowest thing still to hit
  const AimBox* lowest = nullptr;
  for (const AimBox& b : boxes)
    if (b.wanted && (!lowest || b.centre.y < lowest->centre.y)) lowest = &b;
  return lowest ? NearestAim(from, *lowest, kWallReach) : kAims[Draw(0, 5)];
}

void AI::ChallengeThrow() {
  PlayerBehavior* p = Character();
  engine::SceneObject* self = Linked();
  if (!p || !self) return;
  engine::Vec2 from = self->Position().xy() + engine::Vec2{0, kHandAhead};
  if (BallBehavior* disc = LiveDisc(GetScene(), p->Ball)) from = disc->Object().Position().xy();
  const float aim = ChallengeAimFrom(from);
  const int steps = static_cast<int>(std::lround(aim * 2));
  for (int i = 0; i < std::abs(steps); ++i) p->Intent.Add(steps > 0 ? Wish::AimRight : Wish::AimLeft);
  p->Intent.Add(Wish::Throw);
}

// While the served disc comes over, stand where one of the five aims reaches the target.
void AI::WalkToShootingSpot() {
  PlayerBehavior* p = Character();
  engine::SceneObject* self = Linked();
  if (!p || !self) return;
  const std::vector<AimBox> boxes = Boxes(GetScene(), _mode);
  const engine::Vec2 own = self->Position().xy();
  float limit = kWallReach;
  if (const MatchHost* host = FindMatchHost(GetScene())) limit = std::min(limit, host->SideLimit());
  float spot = own.x, bestDistance = 1e9f;
  for (float x = -limit; x <= limit + 1e-4f; x += kSpotStep)
    if (!AimsThatHit({x, own.y + kHandAhead}, boxes, kWallReach, kTopOfCourt).empty() &&
        std::fabs(x - own.x) < bestDistance) {
      bestDistance = std::fabs(x - own.x);
      spot = x;
    }
  if (spot + kSpotStep / 2 < own.x)
    p->Intent.Add(Wish::WalkLeft);
  else if (spot - kSpotStep / 2 > own.x)
    p->Intent.Add(Wish::WalkRight);
  else
    p->Intent.Add(Wish::Stop);
}

}  // namespace game
