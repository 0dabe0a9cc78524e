#pragma once
// Drives the menu scenes as a player does: taps on the objects' pictures, the back key,
// the menu keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ui/MenuFocusBehavior.h"
#include "support/TestGame.h"

namespace menu_test {

using testing_support::TestGame;

// Long enough for every entrance to have slid its rows in.
constexpr int kEntranceFrames = 60;

inline void Enter(TestGame& game, const std::string& scene) {
  game.Load(scene);
  game.Run(kEntranceFrames);
}

// A finger down on the world point and up again a frame later.
inline void TapAt(TestGame& game, engine::Vec2 world) {
  const engine::Vec2 px = game.Svc().render->WorldToScreen(world);
  game.input.queue.push_back(engine::InputEvent::TouchDown(1, px.x, px.y));
  game.Run(1);
  game.input.queue.push_back(engine::InputEvent::TouchUp(1, px.x, px.y));
  game.Run(1);
  game.Run(1);  // boxes a closing popup switches back on are touchable from the next step
}

// Taps the centre of the named active object; false when there is none to tap.
inline bool Tap(TestGame& game, const std::string& name) {
  engine::SceneObject* o = game.Find(name);
  if (!o) return false;
  const engine::Vec3 p = o->Position();
  TapAt(game, {p.x, p.y});
  return true;
}

inline void Back(TestGame& game) { game.BackKey(); }

// A menu key pressed and let go; a press taps on the frame after.
inline void Key(TestGame& game, const std::string& button) {
  game.Press(button);
  game.Run(1);
  game.Release(button);
  game.Run(2);
}

// Moves the key focus with `button` until it is on the named item; false if it never gets there.
inline bool FocusOn(TestGame& game, const std::string& name, const std::string& button) {
  auto* focus = game.Get<game::MenuFocusBehavior>("$MenuFocus");
  for (int i = 0; focus && i < 20; ++i) {
    engine::SceneObject* o = game.Scene().Live(focus->Focused());
    if (o && o->Name() == name) return true;
    Key(game, button);
  }
  return false;
}

inline std::string TextOf(TestGame& game, const std::string& name) {
  auto* label = game.Get<engine::TextLabel>(name);
  return label ? label->Text : "<none>";
}

inline std::string SpriteOf(TestGame& game, const std::string& name) {
  auto* sprite = game.Get<engine::SpriteRenderer>(name);
  return sprite ? sprite->Sprite.name : "<none>";
}

// The menu went to `scene`, or asked for it while the content does not have it yet.
inline bool Reached(TestGame& game, const std::string& scene) {
  if (game.Scene().ActiveSceneName() == scene) return true;
  const std::string missing = "'" + scene + "' is missing";
  return std::any_of(game.logLines.begin(), game.logLines.end(),
                     [&](const std::string& l) { return l.find(missing) != std::string::npos; });
}

}  // namespace menu_test
