#pragma once
// A court for the computer opponent: two characters with nobody at the keys, the served
// disc taken out of player one's hand and put anywhere, flying or still, as either side's.
#include <map>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody2D.h"
#include "game/court/AI.h"
#include "game/court/BallBehavior.h"
#include "game/court/PlayerBehavior.h"
#include "support/TestGame.h"

namespace ai_test {

using testing_support::TestGame;

struct CourtSetup {
  int difficulty = 2;
  int map = 1;
  int p1Character = 1;
  int p2Character = 1;
};

class Court {
 public:
  explicit Court(CourtSetup s = {}, uint64_t seed = 1)
      : game({{"Opponent", 0},
              {"Difficulty", s.difficulty},
              {"SelectedMap", s.map},
              {"P1Character", s.p1Character},
              {"P2Character", s.p2Character}},
             {}, seed) {
    game.Load("Map0" + std::to_string(s.map));
    game.Run(3);  // player one has picked up the served disc
  }

  engine::SceneObject* Character(game::CurrentPlayer side) { return game.Find(game::ToString(side)); }
  game::PlayerBehavior* Player(game::CurrentPlayer side) { return Character(side)->Get<game::PlayerBehavior>(); }
  game::AI* Computer(game::CurrentPlayer side) { return Character(side)->Get<game::AI>(); }
  engine::SceneObject* DiscObject() { return game.Scene().FindWithTag("Disc"); }
  game::BallBehavior* Disc() { return DiscObject()->Get<game::BallBehavior>(); }

  // The computer takes `side`, standing at `at`; it starts on the next frame.
  game::AI* Hand(game::CurrentPlayer side, engine::Vec3 at) {
    Character(side)->SetPosition(at);
    game::AI* ai = Computer(side);
    ai->SetEnabled(true);
    return ai;
  }

  // The disc as thrown by `thrower`, put at `at` with `velocity`, with no forerunner.
  void PutDisc(game::CurrentPlayer thrower, engine::Vec3 at, engine::Vec2 velocity = {}) {
    Player(game::CurrentPlayer::PlayerOne)->HasTheDisc = false;
    Disc()->Throw({0, 1}, thrower, 1, false);
    Disc()->IsThrownBy = thrower;  // None as well
    DiscObject()->SetPosition(at);
    DiscObject()->Get<engine::RigidBody2D>()->SetVelocity(velocity);
    ClearPredictionDiscs();
  }

  void ClearPredictionDiscs() {
    for (engine::SceneObject* m : game.Scene().FindAllWithTag("PredictionDisc")) game.Scene().Destroy(m);
  }

  // A still stand-in for the decoy of a super throw.
  void PutDecoy(game::CurrentPlayer thrower, engine::Vec3 at) {
    engine::SceneObject& decoy = game.Scene().CreateObject("Decoy");
    decoy.SetTag("DiscShadow");
    decoy.SetPosition(at);
    decoy.Add<game::BallBehavior>()->IsThrownBy = thrower;
  }

  TestGame game;
};

}  // namespace ai_test
