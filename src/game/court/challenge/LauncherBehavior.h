#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "game/state/Enums.h"
#include "game/state/MatchHost.h"

namespace game {

// The machine that fires discs at player one in the catch challenge: for each disc the match
// asks for, it winds up, makes the disc beside the court, aims at random and a moment later
// sends it off, straight or lobbed, as if player two had thrown it.
class LauncherBehavior : public engine::ComponentOf<LauncherBehavior> {
 public:
  static constexpr const char* kTypeName = "LauncherBehavior";
  static constexpr float kAimStep = 0.5f;
  static constexpr float kAimLimit = 1.0f;

  Direction LiftDirection = Direction::Left;  // where its lobs curve; the disc reads it
  engine::Handle<MatchHost> _gameManager;
  engine::ObjectId _currentBall;   // the disc of the latest launch
  engine::TemplateRef _ballModel;  // the court's disc, handed over with each launch
  float _throwAngle = 0;           // sideways part of the aim, -1 .. 1 in half steps
  float _power = 1.5f;             // added to the disc's own speed

  // What one launch leaves to chance, in the order it is drawn: the side of the aim steps
  // (0: leftwards), how many steps (0 to 2), a lob or not (0: straight) and, for a lob only,
  // the side it curves to (0: left).
  struct LaunchDraw {
    int side = 0;
    int steps = 0;
    int lob = 0;
    int curve = 0;
  };

  void Start() override;
  // Makes a disc from `ball` and fires it after the launch animation.
  void Launch(const engine::TemplateRef& ball);
  // One aim step each way; a step that would leave -1 .. 1 is not taken.
  void IncrementAngle();
  void DecrementAngle();

  // Scheduled by name.
  void ResetAnimation();
  void LaunchAfterDelay();
  void Throw();
  void Lift();
  void ResetStretch();

  MatchHost* GetGameManager();
  LaunchDraw DrawLaunch() const;
  // Makes the disc beside the court and aims it; its throw or lob follows a moment later.
  void PrepareLaunch(const LaunchDraw& draw);

 private:
  void Release(bool isLifted);
  void PlayState(const char* state) const;
};

}  // namespace game
