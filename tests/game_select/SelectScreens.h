#pragma once
// Driving the selection screens as a player does: taps on named objects, keys, and what the
// screens show.
#include <map>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ui/MenuFocusBehavior.h"
#include "support/TestGame.h"

namespace select_test {

using testing_support::TestGame;

// A duel set up as the duel menu leaves it, with the values under test over it.
inline std::map<std::string, int> Settings(std::map<std::string, int> extra) {
  std::map<std::string, int> s = {{"GameMode", 0}, {"Opponent", 0},    {"MaxScore", 12},   {"MaxSets", 2},
                                  {"P1Character", 1}, {"P2Character", 1}, {"SelectedMap", 1}};
  for (auto& [k, v] : extra) s[k] = v;
  return s;
}

// The window pixel over an object, for the 540 x 960 window of a test (camera size 4.8 at
// the origin: 100 pixels a unit).
inline void Tap(TestGame& game, const std::string& name, int finger = 0) {
  engine::SceneObject* o = game.Find(name);
  ASSERT_NE(o, nullptr) << name;
  const engine::Vec3 p = o->Position();
  const float x = 270 + p.x * 100, y = 480 - p.y * 100;
  game.input.queue.push_back(engine::InputEvent::TouchDown(finger, x, y));
  game.Run(1);
  game.input.queue.push_back(engine::InputEvent::TouchUp(finger, x, y));
  game.Run(1);
}

inline void Key(TestGame& game, const std::string& button) {
  game.Press(button);
  game.Run(1);
  game.Release(button);
  game.Run(2);  // the focus's tap begins and ends in the frames after the press
}

inline int Stored(TestGame& game, const std::string& key) { return game.Store().GetInt(key, -99); }

inline std::string TextOf(TestGame& game, const std::string& name) {
  auto* label = game.Get<engine::TextLabel>(name);
  return label ? label->Text : "<missing " + name + ">";
}

inline std::string SpriteOf(TestGame& game, const std::string& name) {
  auto* s = game.Get<engine::SpriteRenderer>(name);
  return s ? s->Sprite.name : "<missing " + name + ">";
}

inline int CountNamed(TestGame& game, const std::string& name) {
  int n = 0;
  for (engine::SceneObject* o : game.Scene().AllObjects())
    if (o->Name() == name && !o->IsDestroyed()) ++n;
  return n;
}

}  // namespace select_test

namespace select_test {

// Moves two players' focuses at once, each with its own keys ("MenuRight", "MenuRightP2"...),
// until each rests on its target (the first key of each only shows its frame).
inline void FocusBoth(TestGame& game, const std::string& target1, const std::string& key1, const std::string& target2,
                      const std::string& key2) {
  auto focused = [&](const char* focusName) {
    auto* f = game.Get<game::MenuFocusBehavior>(focusName);
    engine::SceneObject* o = f ? game.Scene().Live(f->Focused()) : nullptr;
    return f && f->Shown() && o ? o->Name() : std::string();
  };
  for (int step = 0; step < 24; ++step) {
    const bool done1 = focused("$MenuFocus") == target1, done2 = focused("$MenuFocusP2") == target2;
    if (done1 && done2) return;
    if (!done1) game.Press(key1);
    if (!done2) game.Press(key2);
    game.Run(1);
    game.Release(key1);
    game.Release(key2);
    game.Run(1);
  }
  ADD_FAILURE() << "focuses on '" << focused("$MenuFocus") << "' and '" << focused("$MenuFocusP2") << "'";
}

// Both players press in the same frame: each focus's tap must arrive, one after the other.
inline void PressBoth(TestGame& game) {
  game.Press("MenuPress");
  game.Press("MenuPressP2");
  game.Run(1);
  game.Release("MenuPress");
  game.Release("MenuPressP2");
  game.Run(4);  // two taps, each down for a frame and up the next
}

}  // namespace select_test
