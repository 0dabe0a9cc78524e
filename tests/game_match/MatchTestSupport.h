#pragma once
// Helpers for the match scenes: run to a moment of game time, read a label.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "support/TestGame.h"

namespace match_test {

// Frames until the game clock has reached `seconds` since the scene was loaded.
inline void RunUntil(testing_support::TestGame& game, double seconds) {
  for (int guard = 0; game.Time() < seconds && guard < 100000; ++guard) game.Run(1);
}

inline std::string Text(testing_support::TestGame& game, const std::string& name) {
  auto* label = game.Get<engine::TextLabel>(name);
  return label ? label->Text : "<missing " + name + ">";
}

// The text of label `index` of a panel number ("ScoreP1-1").
inline std::string NumberText(testing_support::TestGame& game, const std::string& number, size_t index = 0) {
  engine::SceneObject* o = game.Find(number);
  engine::SceneObject* child = o ? o->Child(index) : nullptr;
  auto* label = child ? child->Get<engine::TextLabel>() : nullptr;
  return label ? label->Text : "<missing " + number + ">";
}

}  // namespace match_test
