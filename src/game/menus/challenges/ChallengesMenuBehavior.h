#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "engine/time/Routine.h"
#include "game/state/Enums.h"

namespace engine {
class SceneObject;
}

namespace game {

// What one challenge button writes before its match: the level, who stands opposite and the
// kind of match; a tournament adds its ladder, the others their court, player one and goal.
struct ChallengeSetup {
  const char* name;  // the bound operation, "Target02"
  GameMode mode;
  int level;
  int nbOpponents = 0;                // tournaments only
  const char* difficulties = nullptr;  // tournaments only: one digit per opponent
  int selectedMap = 0;                // the others only
  int p1Character = 0;
  int maxScore = 12;
};

// The challenges menu: four rows of levels (tournament, targets, catch, breakout). A level
// already beaten shows its cleared plate, the next of each row is open, the later ones are
// dimmed and cannot be touched. Nothing is stored until a level is chosen.
class ChallengesMenuBehavior : public engine::ComponentOf<ChallengesMenuBehavior> {
 public:
  static constexpr const char* kTypeName = "ChallengesMenuBehavior";
  static constexpr int kTournamentLevels = 4;
  static constexpr int kChallengeLevels = 3;

  // The plate a locked level wears under its dimming; none keeps the open plate.
  engine::SpriteRef LockedSprite;

  void Start() override;

  void Tournament01();
  void Tournament02();
  void Tournament03();
  void Tournament04();
  void Target01();
  void Target02();
  void Target03();
  void Catch01();
  void Catch02();
  void Catch03();
  void Breakout01();
  void Breakout02();
  void Breakout03();

  // Reads the progress and gives every level its look: cleared, open or locked.
  void SetButtons();

  // What each button stores, in the order of the scene's rows.
  static const std::array<ChallengeSetup, 13>& Setups();

  const std::array<std::string, 4>& ChallengesNames() const { return _challengesNames; }
  const std::vector<int>& ChallengesProgression() const { return _challengesProgression; }
  int LocalTournamentProgression() const { return _localTournamentProgression; }

 private:
  engine::Routine InitiateLeft();
  void PlayAnimation(engine::ObjectId id, const std::string& state) const;
  void Choose(const ChallengeSetup& setup);
  void LoadGameScene();
  // The level is greyed out and its box switched off, so neither a finger nor the keys reach it.
  void Lock(engine::SceneObject& button) const;
  static void ShowCleared(engine::SceneObject& button);

  engine::ObjectId _tournamentTitle;
  engine::ObjectId _targetsTitle;
  engine::ObjectId _catchTitle;
  engine::ObjectId _breakoutTitle;
  engine::ObjectId _tournamentButtons;
  engine::ObjectId _targetsButtons;
  engine::ObjectId _catchButtons;
  engine::ObjectId _breakoutButtons;
  std::array<std::string, 4> _challengesNames = {"Targets", "Catch", "Breakout", "Tournament"};
  std::vector<int> _challengesProgression;
  int _localTournamentProgression = 0;
  bool _leaving = false;
};

}  // namespace game
