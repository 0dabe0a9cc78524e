#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Component;
class Scene;
}  // namespace engine

namespace game {

// The sounds of a match that the court's pieces ask for; the controller loaded them.
enum class MatchSound { CastSP, Catch, Dash, Goal, Lift, QuickEffect, Throw, WallHit };

// The places across the court where targets stand and the launcher fires from.
inline constexpr float kChallengePositions[] = {-1.1f, -0.6f, 0.05f, 0.7f, 1.2f};

// The match settings as the controller read them at set-up (so a bad stored value is
// reported once); read through the checked readers when there is no controller.
struct MatchSettings {
  GameMode mode = GameMode::Duel;
  Opponent opponent = Opponent::Player;
  Bounce bounce = Bounce::Normal;
  int selectedMap = 1;
};

// What the court, its controls and its effects may ask of the match that runs them. The
// match controller implements it; everything below the match sees only this.
class MatchHost {
 public:
  virtual ~MatchHost() = default;

  // A point is over: `looser` conceded `points`; with `moreThanOneBall` another disc of the
  // same point is still in play.
  virtual void NewBall(CurrentPlayer looser, int points, bool moreThanOneBall) = 0;
  virtual void PlayMatchSound(MatchSound sound, float rate) const = 0;
  virtual bool MatchPaused() const = 0;
  // The court-covering button and the back key.
  virtual void OnBackButtonPressed() = 0;
  // How far from the centre line the characters may walk.
  virtual float SideLimit() const = 0;
  virtual bool InTutorial() const = 0;
  virtual const MatchSettings& Settings() const = 0;

  // The challenges' pieces report to the match: a target hit (false) or missed (true), the
  // next target, the next launch after a catch, the next wall of bricks. A duel ignores them.
  virtual void NewBallChallenge(bool /*isGoal*/) {}
  virtual void NewTarget() {}
  virtual void NewLaunch() {}
  virtual void NewBreakout() {}
};

// The match that runs this scene, found by its object's name; null for a court started
// without one. A piece that asks every frame keeps the handle and resolves that instead.
engine::Handle<MatchHost> FindMatchHandle(const engine::Scene& scene);
MatchHost* FindMatchHost(const engine::Scene& scene);

// The controller's settings, or the stored ones read afresh.
MatchSettings SettingsOf(const engine::Component& asking);

// 3 -> "03": the numbering of goals, walls and templates.
std::string TwoDigits(int n);

}  // namespace game
