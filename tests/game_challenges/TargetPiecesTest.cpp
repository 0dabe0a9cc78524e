// The target challenge's court pieces on the first court: a target scores once when the disc
// reaches it in time and ends the run when its bar runs out; the bumpers light up per hit and
// stand where each level puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/BallBehavior.h"
#include "game/court/Colliders.h"
#include "game/court/challenge/TargetBehaviour.h"
#include "game/court/challenge/TargetWallBehaviour.h"
#include "game/match/GameManagerBehavior.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

constexpr float kBag[] = {-1.1f, -0.6f, 0.05f, 0.7f, 1.2f};

// A target challenge of the given level on the first court, one frame in: the first target
// is up and the disc is on its way to player one.
struct TargetCourt {
  explicit TargetCourt(int level, uint64_t seed = 1, int map = 1)
      : game({{"GameMode", 2},
              {"Opponent", 3},
              {"CurrentChallengeDifficulty", level},
              {"SelectedMap", map},
              {"P1Character", map},
              {"MaxScore", 20}},
             {}, seed) {
    game.Load("Map0" + std::to_string(map));
    game.Run(1);
    appeared = game.Time();
  }

  game::GameManagerBehavior& Manager() { return *game.Get<game::GameManagerBehavior>("$GameManager"); }
  std::vector<engine::SceneObject*> Targets() { return game.Scene().FindAllWithTag("Target"); }
  engine::SceneObject* FirstTarget() { return Targets().empty() ? nullptr : Targets().front(); }
  // A target that still waits: its bar is up and the disc can reach it.
  static bool Waiting(engine::SceneObject& target) {
    return target.Child(0)->ActiveSelf() && target.Child(1)->ActiveSelf() && game::HasEnabledCollider(target) &&
           !target.Get<game::TargetBehaviour>()->_touched;
  }
  void RunTo(double seconds) {
    for (int guard = 0; game.Time() < seconds && guard < 10000; ++guard) game.Run(1);
  }
  bool RunUntil(const std::function<bool()>& done, int limit = 120) {
    for (int i = 0; i < limit && !done(); ++i) game.Run(1);
    return done();
  }
  // Player one's disc, taken from its hands and sent from `at` at `velocity`.
  engine::SceneObject* FlyingDisc(engine::Vec3 at, engine::Vec2 velocity) {
    EXPECT_TRUE(RunUntil([&] { return game.Scene().FindWithTag("Disc") != nullptr; }));
    engine::SceneObject* disc = game.Scene().FindWithTag("Disc");
    disc->Get<game::BallBehavior>()->Throw({0, 1}, game::CurrentPlayer::PlayerOne, 1, false);
    disc->SetPosition(at);
    disc->Get<engine::RigidBody2D>()->SetVelocity(velocity);
    return disc;
  }
  // The disc sent at the target from its side: the goals behind it and the bumpers in front
  // stay out of the way.
  engine::SceneObject* ShootAt(engine::SceneObject& target) {
    const engine::Vec3 t = target.Position();
    return FlyingDisc({t.x - 0.45f, t.y, 0}, {6, 0});
  }
  void HitWithTheDisc(engine::SceneObject& target) {
    const engine::ObjectId disc = ShootAt(target)->Id();
    EXPECT_TRUE(RunUntil([&] { return game.Scene().Live(disc) == nullptr; }, 30)) << "the disc never reached it";
  }
  // A contact as the physics would report it, from an object of the given tag.
  engine::Collision ContactFrom(const std::string& tag) {
    engine::SceneObject& o = game.Scene().CreateObject("Toucher" + tag);
    o.SetTag(tag);
    engine::Collision contact;
    contact.other = o.Id();
    return contact;
  }

  TestGame game;
  double appeared = 0;
};

// Each court takes each level's pieces: the first target runs out, the run ends and starts over
// without a fault logged.
TEST(Target, EveryCourtPlaysEveryLevelToItsEndWithoutFaults) {
  for (int map = 1; map <= 6; ++map)
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE("court " + std::to_string(map) + " level " + std::to_string(level));
      TargetCourt court(level, 1, map);
      ASSERT_EQ(court.Targets().size(), 1u);
      EXPECT_NE(court.game.Find("TargetWallDouble") != nullptr, level != 2);
      EXPECT_NE(court.game.Find("TargetWall") != nullptr, level != 3);
      court.RunTo(court.appeared + 3.6);
      EXPECT_TRUE(court.Manager().GameEnded());
      court.game.RunSeconds(4.2);
      EXPECT_FALSE(court.Manager().GameEnded()) << "the lost run starts over";
      EXPECT_EQ(court.Targets().size(), 1u);
      EXPECT_EQ(court.game.logLines, std::vector<std::string>{});
    }
}

std::string SpriteOf(engine::SceneObject& o) { return o.Get<engine::SpriteRenderer>()->Sprite.name; }

TEST(Target, ADiscHitScoresOnceAndBringsOneNewTargetWhileTheOldOneFades) {
  TargetCourt court(1);
  engine::SceneObject* first = court.FirstTarget();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(TargetCourt::Waiting(*first));
  const engine::ObjectId firstId = first->Id();
  court.HitWithTheDisc(*first);

  EXPECT_EQ(court.Manager().ChallengeScoreCount(), 1);
  const std::vector<engine::SceneObject*> targets = court.Targets();
  ASSERT_EQ(targets.size(), 2u) << "one hit, one next target";
  EXPECT_EQ(targets.front()->Id(), firstId);
  EXPECT_FALSE(targets.front()->Child(0)->ActiveSelf()) << "the bar goes at the hit";
  EXPECT_FALSE(targets.front()->Child(1)->ActiveSelf());
  EXPECT_FALSE(game::HasEnabledCollider(*targets.front()));
  EXPECT_TRUE(TargetCourt::Waiting(*targets.back()));
  EXPECT_NE(targets.back()->Position().x, first->Position().x);

  // a second disc on the spent target in the same moment brings nothing more
  first->Get<game::TargetBehaviour>()->OnCollisionEnter(court.ContactFrom("Disc"));
  EXPECT_EQ(court.Targets().size(), 2u);

  court.game.RunSeconds(1.55);
  EXPECT_EQ(court.game.Scene().Live(firstId), nullptr) << "the hit target is gone once it has faded";
  EXPECT_EQ(court.Targets().size(), 1u);
  EXPECT_FALSE(court.Manager().GameEnded());
}

TEST(Target, AHitJustBeforeTheBarRunsOutScoresAndTheExpiryThenDoesNothing) {
  TargetCourt court(1);
  court.RunTo(court.appeared + 3.38);
  engine::SceneObject* first = court.FirstTarget();
  ASSERT_TRUE(first && TargetCourt::Waiting(*first)) << "the bar lasts 3.5 s";
  court.HitWithTheDisc(*first);
  EXPECT_LT(court.game.Time(), court.appeared + 3.5);
  EXPECT_EQ(court.Manager().ChallengeScoreCount(), 1);

  court.RunTo(court.appeared + 3.7);
  EXPECT_FALSE(court.Manager().GameEnded());
  EXPECT_EQ(court.Manager().ChallengeScoreCount(), 1);
  EXPECT_EQ(court.Targets().size(), 2u) << "the spent target asks for no other";
}

TEST(Target, AnUntouchedTargetEndsTheRunInDefeatWhenItsBarRunsOut) {
  TargetCourt court(1);
  engine::SceneObject* first = court.FirstTarget();
  court.RunTo(court.appeared + 3.45);
  ASSERT_TRUE(TargetCourt::Waiting(*first));
  EXPECT_FALSE(court.Manager().GameEnded());

  court.RunTo(court.appeared + 3.55);
  EXPECT_TRUE(court.Manager().GameEnded());
  EXPECT_FALSE(court.Manager().IsWinner()) << "no count reached the goal";
  EXPECT_FALSE(first->Child(0)->ActiveSelf());
  EXPECT_FALSE(game::HasEnabledCollider(*first));
  EXPECT_EQ(court.Targets().size(), 1u) << "a missed target calls no next one";
}

// Only the disc counts: the decoy, a character or anything else that touches a target or a
// bumper leaves it as it was.
TEST(Target, ContactsOfAnythingButTheDiscLeaveTargetsAndBumpersAlone) {
  TargetCourt court(2);
  engine::SceneObject* target = court.FirstTarget();
  engine::SceneObject* wall = court.game.Find("TargetWallDouble");
  ASSERT_TRUE(target && wall);
  for (const char* tag : {"DiscShadow", "Player", "Untagged"}) {
    SCOPED_TRACE(tag);
    const engine::Collision other = court.ContactFrom(tag);
    target->Get<game::TargetBehaviour>()->OnCollisionEnter(other);
    wall->Get<game::TargetWallBehaviour>()->OnCollisionEnter(other);
    EXPECT_TRUE(TargetCourt::Waiting(*target));
    EXPECT_EQ(court.Targets().size(), 1u);
    EXPECT_EQ(target->LocalScale().x, 1);
    EXPECT_EQ(SpriteOf(*wall), "Challenges/TargetWallDouble");
    EXPECT_EQ(wall->LocalScale().x, 1);
  }
  EXPECT_EQ(court.Manager().ChallengeScoreCount(), 0);

  // a real decoy flying into the target goes without scoring it
  engine::SceneObject* decoy = court.ShootAt(*target);
  decoy->SetTag("DiscShadow");
  const engine::ObjectId decoyId = decoy->Id();
  ASSERT_TRUE(court.RunUntil([&] { return court.game.Scene().Live(decoyId) == nullptr; }, 30));
  EXPECT_TRUE(TargetCourt::Waiting(*target));
  EXPECT_EQ(court.Targets().size(), 1u);
  EXPECT_EQ(court.Manager().ChallengeScoreCount(), 0);
}

// The disc bounces off the bumper and lights it; a second hit 0.1 s later keeps the light on
// until 0.25 s after that second hit, and each hit squashes the bumper for 0.1 s.
TEST(TargetWall, QuickHitsKeepTheLitPictureUntilAQuarterSecondAfterTheLast) {
  TargetCourt court(2);
  engine::SceneObject* wall = court.game.Find("TargetWallDouble");
  ASSERT_NE(wall, nullptr);
  const float wallY = wall->Position().y;
  engine::SceneObject* disc = court.FlyingDisc({0.3f, wallY - 0.4f, 0}, {0, 6});
  ASSERT_TRUE(court.RunUntil([&] { return SpriteOf(*wall) == "Challenges/TargetWallDoubleTouched"; }, 30));
  const double first = court.game.Time();
  EXPECT_FLOAT_EQ(wall->LocalScale().x, 1.1f);
  EXPECT_FLOAT_EQ(wall->LocalScale().y, 0.9f);
  court.game.Run(1);
  EXPECT_LT(disc->Get<engine::RigidBody2D>()->Velocity().y, 0) << "the disc bounces off";

  court.RunTo(first + 0.1);
  wall->Get<game::TargetWallBehaviour>()->OnCollisionEnter(court.ContactFrom("Disc"));
  const double second = court.game.Time();
  court.RunTo(second + 0.12);
  EXPECT_EQ(wall->LocalScale().x, 1) << "the squash lasts 0.1 s";
  court.RunTo(first + 0.3);
  EXPECT_EQ(SpriteOf(*wall), "Challenges/TargetWallDoubleTouched") << "the first hit's reset keeps the light";
  court.RunTo(second + 0.23);
  EXPECT_EQ(SpriteOf(*wall), "Challenges/TargetWallDoubleTouched");
  court.RunTo(second + 0.27);
  EXPECT_EQ(SpriteOf(*wall), "Challenges/TargetWallDouble");
  EXPECT_EQ(wall->Get<game::TargetWallBehaviour>()->_touchedCount, 0);
}

float BumperSide(float targetX) { return targetX < 0.04f ? -1.06f : targetX > 0.06f ? 1.11f : 0.02f; }

// Level 1 has no bumper, level 2 one wide bumper in the middle that stays, level 3 one short
// bumper that goes in front of each new target or to the middle.
TEST(TargetWall, EachLevelBuildsItsBumperOnceAndTheThirdMovesItWithTheTargets) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    TargetCourt court(level, 7);
    std::set<float> wallXs;
    for (int n = 0; n < 20; ++n) {
      if (n > 0) court.Manager().NewTarget();
      const float targetX = court.Targets().back()->Position().x;
      std::vector<engine::SceneObject*> walls;
      for (engine::SceneObject* o : court.game.Scene().AllObjects())
        if (!o->IsDestroyed() && o->Name().starts_with("TargetWall")) walls.push_back(o);
      if (level == 1) {
        EXPECT_TRUE(walls.empty());
        continue;
      }
      ASSERT_EQ(walls.size(), 1u);
      engine::SceneObject& wall = *walls.front();
      EXPECT_EQ(wall.Name(), level == 2 ? "TargetWallDouble" : "TargetWall");
      EXPECT_FLOAT_EQ(wall.Position().y, level == 2 ? 1.45f : 1.1f);  // the height its template gives
      if (level == 2) {
        EXPECT_EQ(wall.Position().x, 0);
      } else {
        const float x = wall.Position().x;
        EXPECT_TRUE(x == 0.02f || x == BumperSide(targetX)) << x << " for a target at " << targetX;
        wallXs.insert(x);
      }
    }
    if (level == 3) {
      EXPECT_EQ(wallXs, (std::set<float>{-1.06f, 0.02f, 1.11f})) << "both the side and the middle come";
    }
  }
}

// Five targets in a row take the five places of the bag, whatever the draw; the sixth is any
// place but the fifth's.
TEST(Target, FiveTargetsInARowTakeTheFivePlacesAndTheSixthIsNotTheFifths) {
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TargetCourt court(1, seed);
    std::vector<float> xs;
    for (int n = 0; n < 6; ++n) {
      if (n > 0) court.Manager().NewTarget();
      xs.push_back(court.Targets().back()->Position().x);
    }
    std::vector<float> firstFive(xs.begin(), xs.begin() + 5);
    std::sort(firstFive.begin(), firstFive.end());
    EXPECT_EQ(firstFive, std::vector<float>(std::begin(kBag), std::end(kBag)));
    EXPECT_NE(xs[5], xs[4]);
    EXPECT_TRUE(std::find(std::begin(kBag), std::end(kBag), xs[5]) != std::end(kBag));
  }
}

}  // namespace
