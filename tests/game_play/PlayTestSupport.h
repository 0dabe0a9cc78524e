#pragma once
// Helpers for play on the first court: the disc in play, taps of a player's keys, and
// running until something happens.
#include <functional>
#include <map>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "game/court/BallBehavior.h"
#include "game/court/PlayerBehavior.h"
#include "support/TestGame.h"

namespace play_test {

using testing_support::TestGame;

// The base speed of the first court's disc (Prefabs/Ball01), before any catch raises it.
constexpr float kFirstCourtDiscSpeed = 3.4f;

// A duel of two humans with the given characters, loaded and served by player one.
inline std::map<std::string, int> Duel(int p1Character = 1, int p2Character = 1) {
  return {{"Opponent", 0}, {"P1Character", p1Character}, {"P2Character", p2Character}};
}

inline engine::SceneObject* DiscObject(TestGame& game) { return game.Scene().FindWithTag("Disc"); }
inline game::BallBehavior* Disc(TestGame& game) {
  engine::SceneObject* o = DiscObject(game);
  return o ? o->Get<game::BallBehavior>() : nullptr;
}
inline engine::Vec2 DiscVelocity(TestGame& game) {
  engine::SceneObject* o = DiscObject(game);
  auto* body = o ? o->Get<engine::RigidBody2D>() : nullptr;
  return body ? body->Velocity() : engine::Vec2{};
}
inline float GravityX(TestGame& game) { return game.Svc().physics->Gravity().x; }

// One press and release of a named key, one frame each.
inline void Tap(TestGame& game, const std::string& key) {
  game.Press(key);
  game.Run(1);
  game.Release(key);
  game.Run(1);
}

// Frames until `done` holds (true) or `limit` frames have passed (false).
inline bool RunUntil(TestGame& game, const std::function<bool()>& done, int limit = 600) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    game.Run(1);
  }
  return done();
}

}  // namespace play_test
