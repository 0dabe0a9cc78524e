// The disc's contact handler: catches, goals, walls, elements and the end of a point.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/time/Random.h"
#include "game/court/BallBehavior.h"
#include "game/court/CameraBehavior.h"
#include "game/court/GoalBehavior.h"
#include "game/court/MiddleWallBehavior.h"
#include "game/court/PlayerBehavior.h"
#include "game/court/WallBehavior.h"
#include "game/court/CourtLookup.h"
#include "game/state/MatchHost.h"
#include "game/state/MapsData.h"

namespace game {

namespace {

bool NameHas(const engine::SceneObject& o, const std::string& part, bool anyCase) {
  std::string name = o.Name();
  if (anyCase)
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name.find(part) != std::string::npos;
}

// A wall-hit effect draws its flash this far in front of its origin, and a goal burst its
// fireball this far under it; CollideElement's offsets are the same distances.
constexpr float kWallHitReach = 0.35f;
constexpr float kGoalBurstDepth = 0.7f;
// The goal burst's fireball, each side of its middle.
constexpr float kGoalBurstRadius = 0.4f;

// How far from the court's middle line (along x, or along y) the face of a box-shaped wall
// stands that looks towards it; nothing for a wall without a box.
std::optional<float> InnerFace(const engine::SceneObject& wall, bool alongY) {
  const auto* box = wall.Get<engine::BoxCollider2D>();
  if (!box) return std::nullopt;
  const engine::Vec3 at = wall.Position(), scale = wall.LocalScale();
  const float half = alongY ? box->Size.y * std::fabs(scale.y) * 0.5f : box->Size.x * std::fabs(scale.x) * 0.5f;
  return std::fabs(alongY ? at.y : at.x) - half;
}

// The disc's x held inside the goal's mouth, so that the fireball never reaches past the goal
// (over a side wall, for a corner goal).
float InsideGoal(const engine::SceneObject& goal, float x) {
  const auto* box = goal.Get<engine::BoxCollider2D>();
  if (!box) return x;
  const float half = std::max(box->Size.x * std::fabs(goal.LocalScale().x) * 0.5f - kGoalBurstRadius, 0.0f);
  const float middle = goal.Position().x;
  return std::clamp(x, middle - half, middle + half);
}

}  // namespace

void BallBehavior::OnCollisionEnter(const engine::Collision& collision) { HandleContact(collision); }
void BallBehavior::OnTriggerEnter(const engine::Collision& collision) { HandleContact(collision); }

void BallBehavior::HandleContact(const engine::Collision& collision) {
  if (_reported || Object().IsDestroyed()) return;
  engine::SceneObject* other = GetScene().Live(collision.other);
  if (!other) return;
  // a held or parked disc only meets its holder; what it brushes on the way does not count
  if (CurrentPlayer != game::CurrentPlayer::None && !other->CompareTag("Player")) return;
  const bool real = !Object().CompareTag("DiscShadow");

  // the decoy goes when the opponent touches it or it reaches the back of the court
  if (!real) {
    bool gone = other->CompareTag("Goal") || other->CompareTag("FrozenWall") || other->CompareTag("TrainingWall");
    if (other->CompareTag("Player"))
      if (auto* pb = other->Get<PlayerBehavior>()) gone = gone || pb->Player != IsThrownBy;
    if (gone) GetScene().Destroy(&Object());
  }

  if (other->CompareTag("Player")) {
    if (real && HitPlayer(*other)) return;
  } else if (other->CompareTag("Goal")) {
    if (real && HitGoal(*other)) return;
  } else if (other->CompareTag("TrainingWall")) {
    if (real) HitTrainingWall(*other);
  } else if (other->CompareTag("MiddleWall")) {
    HitElement(*other, collision);
  } else if (other->CompareTag("Wall")) {
    HitSideWall(*other);
  } else if (other->CompareTag("FrozenWall")) {
    if (real) HitFrozenGoal(*other);
  } else if (other->CompareTag("Target")) {
    HitTarget(collision);
    return;
  }

  // a disc that only rebounds between the side walls ends the point
  if (NbCol >= 10) EndPoint(IsThrownBy, 2);
}

bool BallBehavior::HitPlayer(engine::SceneObject& other) {
  if (_hasHitGoal || HasHitPlayer) return true;
  onWallCollisionDelegate = nullptr;
  HasHitPlayer = true;
  auto* catcher = other.Get<PlayerBehavior>();
  // a hook may remove itself while it runs: run a copy
  if (OnPlayerCollisionDelegate hook = onPlayerCollisionDelegate; hook && !hook()) {
    _linkedPlayer = other.Id();
    if (catcher) catcher->TriggerCatch();
    return true;
  }
  if (_currentMap == 5)
    if (engine::SceneObject* walls = GetScene().Find("MiddleWall01"))
      if (auto* m = walls->Get<MiddleWallBehavior>()) m->Reset();

  NbCol = 0;
  LastThrownBy = IsThrownBy;
  _linkedPlayer = other.Id();
  if (catcher) {
    CurrentPlayer = catcher->Player;
    if (catcher->HasTheDisc) {
      IsNextBall = true;
      catcher->NextBalls.push_back(Id());
    } else {
      catcher->Ball = Id();
      catcher->CatchTheDisc();
    }
  }
  // the catch challenge may have taken the disc away already; its lob's pull must not stay
  // on for the launcher's next disc
  if (Object().IsDestroyed()) {
    ClearWorldGravity();
    return true;
  }

  ++CatchCount;
  if (CatchCount != 0 && CatchCount % 2 == 0 && Speed < 6) Speed += 0.25f;

  _liftDirection = Direction::Standby;
  IsThrownBy = game::CurrentPlayer::None;
  ClearWorldGravity();
  _gravityIsSet = false;

  ++_isQuickThrow;
  QuickDisk = false;
  const double window = CatchCount == 0 ? 0.0 : (catcher && catcher->IsDashing) ? 0.1 : 0.45;
  Invoke("DisableQuickThrow", window, &BallBehavior::DisableQuickThrow);
  Invoke("PlayerGetBallLastCheck", 0.3, &BallBehavior::PlayerGetBallLastCheck);
  return true;
}

bool BallBehavior::HitGoal(engine::SceneObject& other) {
  onWallCollisionDelegate = nullptr;
  onPlayerCollisionDelegate = nullptr;
  if (_hasHitGoal || IsThrownBy == game::CurrentPlayer::None || HasHitPlayer) return true;
  _hasHitGoal = true;
  ClearWorldGravity();

  const engine::Vec3 p = Object().Position();
  const float goalY = MapsData::Get(MapId).GoalCollisionY;
  // a top goal's burst is turned over as a whole, its sparks and smoke with the fireball
  engine::Vec3 e = Object().Euler();
  if (p.y > 0) e.x += 180;
  SpawnEffect(GoalExplosionEffect, {InsideGoal(other, p.x), p.y >= 0 ? goalY : -goalY, 0}, e);

  if (!MoreThanOneBall())
    if (engine::SceneObject* cam = GetScene().Live(_camera))
      if (auto* c = cam->Get<CameraBehavior>()) c->GoalHit(p.y);

  auto* goal = other.Get<GoalBehavior>();
  if (goal) goal->GoalHit();
  const game::CurrentPlayer defender = goal ? goal->Player : game::CurrentPlayer::None;
  if (engine::SceneObject* d = FindCharacter(GetScene(), defender)) {
    if (auto* pb = d->Get<PlayerBehavior>()) pb->Eject(p.xy());
    CollideElement(d->Position().xy(), false);
  }
  EndPoint(defender, goal ? goal->Points : 0);
  return true;
}

void BallBehavior::HitTrainingWall(engine::SceneObject& other) {
  NbCol = 0;
  DisableLift();
  engine::Vec3 e = Object().Euler();
  e.z += 90;
  const float face = InnerFace(other, true).value_or(other.Position().y - 0.04f);
  SpawnEffect(WallHitEffect, {Object().Position().x, face - kWallHitReach, 0}, e);
  ShakeCamera();
  IsThrownBy = game::CurrentPlayer::PlayerTwo;  // the returned disc comes from the wall's side
  if (_isRandomBounce && Svc().random)
    if (engine::RigidBody2D* body = Body()) {
      const float u = Svc().random->Range(-1.0f, 1.0f);
      const float v = Svc().random->Range(-2.0f, -1.0f);
      body->SetVelocity({u * Speed, v * Speed});
    }
}

void BallBehavior::HitElement(engine::SceneObject& other, const engine::Collision& collision) {
  const GameMode mode = SettingsOf(*this).mode;
  const bool brick = mode == GameMode::Breakout && NameHas(other, "Brick", false);
  if (brick) NbCol = 0;
  // with the top goals turned walls a disc can bounce straight up and down between them and a
  // middle wall for ever: in a challenge these rebounds count towards the ten too
  else if (mode == GameMode::Target || mode == GameMode::Catch || mode == GameMode::Breakout)
    ++NbCol;
  CollideElement(ContactPoint(collision), false);
  if (NameHas(other, "goal", true)) DisableLift();
}

void BallBehavior::HitSideWall(engine::SceneObject& other) {
  if (OnWallCollisionDelegate hook = onWallCollisionDelegate) hook();
  ++NbCol;
  // the first rebound of a lifted flight pulls it harder
  if (NbCol <= 1 && _liftDirection != Direction::Standby) AddGravity(2);
  ShakeCamera();
  if (auto* wall = other.Get<WallBehavior>()) wall->WallHit();

  // The spark sits on the face of the wall that was hit, wherever a court puts its walls; the
  // catalogue's distance stands in for a wall without a box. It is mirrored as a whole (its
  // sparks and ring with the flash): to the left wall, and upwards after a disc going up.
  const engine::Vec3 p = Object().Position();
  float wallX = MapsData::Get(MapId).WallCollisionX;
  if (std::optional<float> face = InnerFace(other, false)) wallX = *face - kWallHitReach;
  engine::Vec3 e = Object().Euler();
  if (p.x < 0) e.y += 180;
  if (engine::RigidBody2D* body = Body(); body && body->Velocity().y > 0) e.x += 180;
  SpawnEffect(WallHitEffect, {p.x < 0 ? -wallX : wallX, p.y, 0}, e);
}

void BallBehavior::HitFrozenGoal(engine::SceneObject& other) {
  ShakeCamera();
  if (auto* goal = other.Get<GoalBehavior>()) {
    goal->GoalHit();
    goal->Unfreeze();
  }
}

void BallBehavior::HitTarget(const engine::Collision& collision) {
  if (_reported) return;
  _reported = true;
  CollideElement(ContactPoint(collision), true);
  // the decoy leaves targets alone: it only goes, as it does wherever it ends
  if (!Object().CompareTag("DiscShadow"))
    if (MatchHost* host = _gameManager.Get(GetScene())) host->NewBallChallenge(false);
  ClearWorldGravity();
  GetScene().Destroy(&Object());
}

engine::Vec2 BallBehavior::ContactPoint(const engine::Collision& collision) const {
  return collision.points.empty() ? Object().Position().xy() : collision.points.front();
}

void BallBehavior::ShakeCamera() {
  if (engine::SceneObject* cam = GetScene().Live(_camera))
    if (auto* c = cam->Get<CameraBehavior>()) c->WallHit();
}

void BallBehavior::CollideElement(engine::Vec2 point, bool goalExplosion) {
  const engine::Vec3 p = Object().Position();
  engine::Vec2 offset{-kWallHitReach, 0};
  float turn = 0;
  if (point.x < p.x - 0.1f) {
    offset = {kWallHitReach, 0};
    turn = 180;
  } else if (point.y < p.y - 0.1f) {
    offset = {0, kWallHitReach};
    turn = 270;
  } else if (point.y > p.y + 0.1f) {
    offset = {0, -kWallHitReach};
    turn = 90;
  }
  if (goalExplosion) {
    offset.y = -kGoalBurstDepth;
    turn = 180;
  }
  engine::Vec3 e = Object().Euler();
  e.z += turn;
  SpawnEffect(goalExplosion ? GoalExplosionEffect : WallHitEffect, {point.x + offset.x, point.y + offset.y, 0}, e);
}

void BallBehavior::DisableLift() {
  if (_liftDirection == Direction::Standby) return;
  ClearWorldGravity();
  _liftDirection = Direction::Standby;
  if (engine::RigidBody2D* body = Body()) {
    const engine::Vec2 v = body->Velocity();
    body->SetVelocity({v.x, v.y * 0.8f});
  }
}

void BallBehavior::PlayerGetBallLastCheck() {
  if (CurrentPlayer == game::CurrentPlayer::None) return;
  engine::SceneObject* holder = GetScene().Live(_linkedPlayer);
  if (!holder) return;
  if (auto* pb = holder->Get<PlayerBehavior>(); pb && !pb->HasTheDisc) pb->CatchTheDisc();
}

void BallBehavior::DisableQuickThrow() {
  _isQuickThrow = _isQuickThrow > 0 ? _isQuickThrow - 1 : 0;
  // a disc not thrown back in time no longer carries a super to answer
  if (IsThrownBy == game::CurrentPlayer::None) SuperId = 0;
}

engine::SceneObject* BallBehavior::SpawnEffect(const engine::TemplateRef& effect, engine::Vec3 position,
                                               engine::Vec3 euler) {
  return GetScene().TryInstantiate(effect.path, position, euler);
}

}  // namespace game
