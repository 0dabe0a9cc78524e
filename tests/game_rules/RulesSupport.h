#pragma once
// Helpers for whole-match rule tests: full match settings, the window pixel of a world point,
// and finger touches on the named buttons.
#include <map>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "support/TestGame.h"

namespace rules_test {

using testing_support::TestGame;

// Every setting a court reads, so that a court has nothing to guess (and logs nothing).
inline std::map<std::string, int> Settings(std::map<std::string, int> extra = {}) {
  std::map<std::string, int> s = {{"Opponent", 0},    {"GameMode", 0},    {"MaxScore", 12}, {"MaxSets", 2},
                                  {"P1Character", 1}, {"P2Character", 2}, {"SelectedMap", 1}, {"Ads", 0}};
  for (auto& [k, v] : extra) s[k] = v;
  return s;
}

inline std::string Court(int map) { return "Map0" + std::to_string(map); }

// Window pixels of a world point: the court camera shows 4 units across 540 pixels.
struct Pixel {
  float x, y;
};
inline Pixel PixelOf(float x, float y) { return {270 + x * 135.0f, 480 - y * 135.0f}; }
inline Pixel PixelOf(TestGame& game, const std::string& object) {
  engine::SceneObject* o = game.Find(object);
  return o ? PixelOf(o->Position().x, o->Position().y) : Pixel{-1000, -1000};
}

inline void FingerDown(TestGame& game, int id, Pixel p) {
  game.input.queue.push_back(engine::InputEvent::TouchDown(id, p.x, p.y));
}
inline void FingerMove(TestGame& game, int id, Pixel p) {
  game.input.queue.push_back(engine::InputEvent::TouchMove(id, p.x, p.y));
}
inline void FingerUp(TestGame& game, int id) { game.input.queue.push_back(engine::InputEvent::TouchUp(id)); }

inline game::GameManagerBehavior& Manager(TestGame& game) {
  return *game.Get<game::GameManagerBehavior>("$GameManager");
}
inline game::PlayerBehavior* Character(TestGame& game, const std::string& name) {
  return game.Get<game::PlayerBehavior>(name);
}
inline float X(TestGame& game, const std::string& name) { return game.Find(name)->Position().x; }

}  // namespace rules_test
