#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Refs.h"
#include "game/state/Enums.h"

namespace game {

class GoalBehavior;

// The backfire goals of the fourth court, beside the match controller: after every point the
// conceding side's goals drop to 3 and one goal of the scoring side rises to 5.
class ChangingGoalsBehavior : public engine::ComponentOf<ChangingGoalsBehavior> {
 public:
  static constexpr const char* kTypeName = "ChangingGoalsBehavior";

  engine::SpriteRef Bot3;
  engine::SpriteRef Bot5;
  engine::SpriteRef Top3;
  engine::SpriteRef Top5;

  void SomeoneScored(CurrentPlayer looser);
  // side is "Bot" or "Top".
  void ChangeLooser(const std::string& side);
  void ChangeWinner(const std::string& side);

 private:
  GoalBehavior* Goal(const std::string& side, int number) const;
  static void Change(GoalBehavior* goal, int points, const engine::SpriteRef& sprite);

  engine::SpriteRef _looserSprite;
  engine::SpriteRef _winnerSprite;
};

}  // namespace game
