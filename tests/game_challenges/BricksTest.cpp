// The breakout challenge's bricks: hits wear them down, a broken wall brings the next one once,
// the disc of a cleared wall, and the nine walls themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/court/BallBehavior.h"
#include "game/court/Colliders.h"
#include "game/court/challenge/BrickBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "support/TestGame.h"

using game::BrickBehavior;
using testing_support::TestGame;

namespace {

// MaxScore 1 makes one cleared wall reach the goal, which the test of the next wall relies on when
// it expects level two to open.
std::map<std::string, int> Breakout(int level, int map = 1) {
  return {{"GameMode", 4},    {"Opponent", 5},    {"CurrentChallengeDifficulty", level},
          {"SelectedMap", map}, {"MaxScore", 1}, {"P1Character", 1}};
}

// A breakout court on its first wall, the disc served to player one.
struct BreakoutCourt {
  // The scene name is built with a single digit, so map must stay between 1 and 9. The frames run
  // here put the wall on the court and the disc in player one's hand before a test begins.
  explicit BreakoutCourt(int level = 1, int map = 1) : game(Breakout(level, map)) {
    game.Load("Map0" + std::to_string(map));
    game.Run(10);
  }

  // Looked up by name on each call, because a cleared wall is replaced by another object of the
  // same name. Compare ids to tell the two apart, and don't hold the pointer across a clearing.
  engine::SceneObject* Wall() { return game.Find("Breakout"); }
  // The wall's children are ids, and those whose object is already gone are left out. The result
  // is a copy, and it is empty when no wall stands.
  std::vector<engine::SceneObject*> Bricks() {
    std::vector<engine::SceneObject*> out;
    if (engine::SceneObject* wall = Wall())
      for (engine::ObjectId id : wall->Children())
        if (engine::SceneObject* o = game.Scene().Live(id)) out.push_back(o);
    return out;
  }
  engine::SceneObject* Disc() { return game.Find("Ball"); }
  game::GameManagerBehavior* Match() { return game.Get<game::GameManagerBehavior>("$GameManager"); }

  // A contact of `other` on the brick, as the physics would report it.
  static void Touch(engine::SceneObject& brick, const engine::SceneObject& other) {
    // Only the other object's id is filled in. The handler runs at once, so a test can check the
    // brick without running a frame.
    engine::Collision c;
    c.other = other.Id();
    brick.Get<BrickBehavior>()->OnCollisionEnter(c);
  }
  // The flag is written on every hit, false included, so a quick hit doesn't carry over to the
  // next one. It stays on the disc afterwards.
  void HitWithDisc(engine::SceneObject& brick, bool quick = false) {
    Disc()->Get<game::BallBehavior>()->QuickDisk = quick;
    Touch(brick, *Disc());
  }
  // Every brick of the wall down to its last hit point, then hit once.
  void BreakAll() {
    for (engine::SceneObject* b : Bricks()) {
      // With one point left and a plain hit, each brick dies at exactly 0, whatever its layout
      // gave it.
      b->Get<BrickBehavior>()->HP = 1;
      HitWithDisc(*b);
    }
  }

  // Inside this struct the member shares its name with the namespace, yet game:: still means the
  // namespace, since lookup before :: ignores objects.
  TestGame game;
};

std::string Label(const engine::SceneObject& brick) {
  return brick.Child(0)->Get<engine::TextLabel>()->Text;
}
std::string Picture(const engine::SceneObject& brick) { return brick.Get<engine::SpriteRenderer>()->Sprite.name; }

struct HitCase {
  const char* name;
  int hp;
  bool quick;
  // May fall below zero, while the label stops at 0: a quick disc on the last point leaves -1 and
  // shows "0".
  int hpAfter;
  const char* label;
  bool dead;
};

class BrickHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(BrickHit, TakesOneHitPointAQuickDiscTwo) {
  const HitCase& c = GetParam();
  BreakoutCourt court;
  engine::SceneObject& brick = *court.Bricks().at(0);
  const engine::ObjectId brickId = brick.Id();  // the brick itself goes with its destroy
  auto* b = brick.Get<BrickBehavior>();
  b->HP = c.hp;
  court.HitWithDisc(brick, c.quick);

  // Checked with no frame in between: the points, label, picture and box must all change within
  // the hit itself.
  EXPECT_EQ(b->HP, c.hpAfter);
  EXPECT_EQ(Label(brick), c.label);
  EXPECT_EQ(b->_isDead, c.dead);
  // The box goes at the moment of death, not after the fade, so a brick that is still fading no
  // longer stops the disc.
  EXPECT_EQ(game::HasEnabledCollider(brick), !c.dead);
  EXPECT_EQ(Picture(brick), c.dead ? "Challenges/BrickSoftBroken" : "Challenges/BrickSoftTouched");
  // every hit squashes the brick for a moment
  EXPECT_FLOAT_EQ(brick.LocalScale().x, 1.1f);
  EXPECT_FLOAT_EQ(brick.LocalScale().y, 0.9f);
  court.game.RunSeconds(0.15);
  EXPECT_FLOAT_EQ(brick.LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(brick.LocalScale().y, 1.0f);

  // a broken brick is gone once it has faded; a living one is still there
  court.game.RunSeconds(1.5);
  // By now 1.65 s have passed since the hit: 0.15 for the squash and 1.5 here. The lookup goes by
  // id because a dead brick's reference is no longer valid.
  EXPECT_EQ(court.game.Scene().Live(brickId) == nullptr, c.dead);
}

INSTANTIATE_TEST_SUITE_P(Table, BrickHit,
                         ::testing::Values(HitCase{"Plain", 3, false, 2, "2", false},
                                           HitCase{"Quick", 3, true, 1, "1", false},
                                           HitCase{"PlainOnTheLastPoint", 1, false, 0, "0", true},
                                           HitCase{"QuickOnTheLastPointShowsZero", 1, true, -1, "0", true},
                                           HitCase{"QuickOnTwo", 2, true, 0, "0", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Timeline: hits at 0 and 0.1 s. At 0.3 s the first hit's time is over (0.25) but the second's
// runs to 0.35; at 0.4 s both are over and the plain picture is back.
TEST(BrickHit, TouchedPictureLastsUntilAQuarterSecondAfterTheLatestHit) {
  BreakoutCourt court;
  engine::SceneObject& brick = *court.Bricks().at(0);
  brick.Get<BrickBehavior>()->HP = 5;
  const double first = court.game.Time();
  court.HitWithDisc(brick);
  court.game.RunSeconds(0.1);
  court.HitWithDisc(brick);
  const double second = court.game.Time();
  // Makes sure the two hits really lie apart; in the same moment they would end together and the
  // check at 0.3 s would prove nothing.
  ASSERT_GE(second - first, 0.09);

  // past the first hit's quarter second, the second one still holds the picture
  court.game.RunSeconds(0.2);
  EXPECT_EQ(Picture(brick), "Challenges/BrickSoftTouched");
  court.game.RunSeconds(0.1);
  EXPECT_EQ(Picture(brick), "Challenges/BrickSoft");
  EXPECT_EQ(brick.Get<BrickBehavior>()->_touchedCount, 0);
  EXPECT_EQ(Label(brick), "3");
}

TEST(BrickHit, OnlyTheDiscCountsNotTheDecoyNorAPlayer) {
  BreakoutCourt court;
  engine::SceneObject& brick = *court.Bricks().at(0);
  const int hp = brick.Get<BrickBehavior>()->HP;
  const std::string label = Label(brick);

  // The decoy is made from a ball prefab and has the same behaviour as the disc, so only its tag
  // sets it apart. The quick flag is on so that a wrongly counted hit would take two points.
  engine::SceneObject* decoy = court.game.Scene().Instantiate("Prefabs/Ball01");
  ASSERT_NE(decoy, nullptr);
  decoy->SetTag("DiscShadow");
  decoy->Get<game::BallBehavior>()->QuickDisk = true;
  engine::SceneObject* player = court.game.Find("PlayerOne");
  ASSERT_NE(player, nullptr);
  for (engine::SceneObject* other : {decoy, player}) {
    SCOPED_TRACE(other->Name());
    BreakoutCourt::Touch(brick, *other);
    EXPECT_EQ(brick.Get<BrickBehavior>()->HP, hp);
    EXPECT_EQ(Label(brick), label);
    EXPECT_EQ(Picture(brick), "Challenges/BrickSoft");
    EXPECT_FLOAT_EQ(brick.LocalScale().x, 1.0f);
    EXPECT_EQ(brick.Get<BrickBehavior>()->_touchedCount, 0);
  }
}

// --- a cleared wall ---

struct ClearCase {
  const char* name;
  // Given to the first bricks in order: {0.02, 0.05, 0.05} delays three of them and the rest die
  // at 0. An empty list kills the whole wall in one frame.
  std::vector<double> deathTimes;  // seconds after the first, one brick each; the rest die at 0
};

class ClearedWall : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearedWall, BringsTheNextWallOnceWhenTheLastBrickHasFaded) {
  const ClearCase& c = GetParam();
  BreakoutCourt court;
  ASSERT_EQ(court.Match()->ChallengeScoreCount(), 0);
  // Already 2 while the first wall stands: the stored number is that of the wall to come. It
  // becomes 3 once the second is up.
  ASSERT_EQ(court.game.Store().GetInt("CurrentBreakout", 0), 2);
  const engine::ObjectId firstWall = court.Wall()->Id();

  std::vector<engine::SceneObject*> bricks = court.Bricks();
  // Strictly more bricks than listed times, so at least one dies at 0 and the delays are measured
  // against it.
  ASSERT_GT(bricks.size(), c.deathTimes.size());
  const double start = court.game.Time();
  std::vector<double> times(bricks.size(), 0.0);
  for (size_t i = 0; i < c.deathTimes.size(); ++i) times[i] = c.deathTimes[i];
  double last = 0;
  for (double t : times) last = std::max(last, t);

  std::vector<bool> hit(bricks.size(), false);
  // Runs until 1.45 s after the last death, not the first: with {1.0} that is 2.45 s after the
  // start. The guard bounds the frames should the clock not get there.
  for (int guard = 0; guard < 1000 && court.game.Time() - start < last + 1.45; ++guard) {
    for (size_t i = 0; i < bricks.size(); ++i)
      if (!hit[i] && court.game.Time() - start >= times[i]) {
        bricks[i]->Get<BrickBehavior>()->HP = 1;
        court.HitWithDisc(*bricks[i]);
        // Each brick is struck once only; without the flag it would be given a point and hit again
        // every frame after its time came.
        hit[i] = true;
      }
    court.game.Run(1);
  }
  // the bricks that died first have faded, the last is still fading: the same wall
  EXPECT_EQ(court.Wall()->Id(), firstWall);
  EXPECT_EQ(court.Match()->ChallengeScoreCount(), 0);

  // Takes the clock to about 1.65 s after the last death, so the change of walls has to fall
  // between 1.45 and 1.65 s.
  court.game.RunSeconds(0.2);
  ASSERT_NE(court.Wall(), nullptr);
  EXPECT_NE(court.Wall()->Id(), firstWall);
  EXPECT_EQ(court.Match()->ChallengeScoreCount(), 1);
  EXPECT_EQ(court.game.Store().GetInt("CurrentBreakout", 0), 3);
  // with one wall to clear, the first cleared wall opens level two
  EXPECT_EQ(court.game.Store().GetInt("Breakout", 1), 2);
  // the second layout of the level, whole
  engine::SceneObject* layout = court.game.Scene().Instantiate("Prefabs/Breakout0102");
  EXPECT_EQ(court.Bricks().size(), layout->ChildCount());
  // The copy made for the comparison is removed before time runs on, leaving just the court's own
  // wall.
  court.game.Scene().Destroy(layout);
  court.game.RunSeconds(2);
  // Two seconds more give a second count time to show up: many bricks died, but the wall may score
  // only once.
  EXPECT_EQ(court.Match()->ChallengeScoreCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ClearedWall,
                         ::testing::Values(ClearCase{"AllInTheSameFrame", {}},
                                           ClearCase{"AFewFramesApart", {0.02, 0.05, 0.05}},
                                           ClearCase{"OneLongAfterTheOthers", {1.0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClearedWall, ADiscInHandStaysAndLosesItsGatheredSpeed) {
  BreakoutCourt court;
  engine::SceneObject* disc = court.Disc();
  ASSERT_NE(disc, nullptr);
  auto* ball = disc->Get<game::BallBehavior>();
  // The case depends on the disc still being held after the serve; one in flight is treated
  // differently, as the next test shows.
  ASSERT_NE(ball->CurrentPlayer, game::CurrentPlayer::None);
  const float original = ball->Speed;
  ball->Speed = original + 1.5f;

  court.BreakAll();
  court.game.RunSeconds(1.7);
  EXPECT_EQ(court.game.Scene().Live(disc->Id()), disc);
  EXPECT_EQ(ball->CurrentPlayer, game::CurrentPlayer::PlayerOne);
  EXPECT_FLOAT_EQ(ball->Speed, original);
  // A single disc on the court shows that no new one was served beside the one in hand.
  EXPECT_EQ(court.game.Scene().FindAllWithTag("Disc").size(), 1u);
}

TEST(ClearedWall, ADiscInFlightIsTakenAwayAndANewOneServed) {
  BreakoutCourt court;
  engine::SceneObject* disc = court.Disc();
  ASSERT_NE(disc, nullptr);
  court.game.Key("ThrowP1");
  // The disc leaves the hand some frames after the key, so wait until no player holds it. Breaking
  // the wall earlier would test the disc in hand instead.
  for (int i = 0; i < 60 && disc->Get<game::BallBehavior>()->CurrentPlayer != game::CurrentPlayer::None; ++i)
    court.game.Run(1);
  ASSERT_EQ(disc->Get<game::BallBehavior>()->CurrentPlayer, game::CurrentPlayer::None);
  court.BreakAll();
  // a lifted throw's sideways pull must not outlive the disc
  court.game.Svc().physics->SetGravity({2, 0});

  // Kept as an id, since the disc is destroyed below and its pointer can't be used after that.
  const engine::ObjectId discId = disc->Id();
  court.game.RunSeconds(1.55);
  EXPECT_EQ(court.game.Scene().Live(discId), nullptr);
  EXPECT_FLOAT_EQ(court.game.Svc().physics->Gravity().x, 0.0f);
  // The new disc comes a little after the old one is taken away, so there can be a moment with
  // none on the court.
  court.game.RunSeconds(0.2);
  engine::SceneObject* served = court.Disc();
  ASSERT_NE(served, nullptr);
  EXPECT_NE(served->Id(), discId);
  EXPECT_EQ(served->Get<game::BallBehavior>()->CurrentPlayer, game::CurrentPlayer::PlayerOne);
  EXPECT_EQ(court.Match()->ChallengeScoreCount(), 1);
}

TEST(BrickHit, AThrownDiscBreaksTheBrickInItsWay) {
  BreakoutCourt court;  // the first wall: two bars of one-point bricks across the middle
  int total = 0;
  for (engine::SceneObject* b : court.Bricks()) total += b->Get<BrickBehavior>()->HP;
  court.game.Key("ThrowP1");
  // Starting at the total gets the loop going. It ends in the first frame in which points are
  // missing, so a second brick hit later can't spoil the count; if nothing is hit, the test fails
  // after 120 frames.
  int after = total;
  for (int i = 0; i < 120 && after == total; ++i) {
    court.game.Run(1);
    after = 0;
    for (engine::SceneObject* b : court.Bricks())
      if (!b->Get<BrickBehavior>()->_isDead) after += b->Get<BrickBehavior>()->HP;
  }
  EXPECT_EQ(after, total - 1);
}

// --- the nine walls ---

TEST(BreakoutWalls, EveryWallHasOnlyBricksInsideTheTopHalfAndGetsHarderWithTheLevel) {
  BreakoutCourt court;
  engine::Scene& scene = court.game.Scene();
  // inner faces of the side walls and of the top goals (Prefabs/Court/Wall*, Prefabs/Goal)
  const float sideX = 1.9f - 0.1f;
  // The goal's centre less half its depth: 2.55 - 0.175 = 2.375. With the 0.2 kept free for the
  // disc, no brick may reach above 2.175.
  const float goalY = 2.55f - 0.35f / 2;
  int previousLevelHp = 0;
  for (int level = 1; level <= 3; ++level) {
    int levelHp = 0;
    for (int layout = 1; layout <= 3; ++layout) {
      // Level first, then layout: the third wall of level 2 is Prefabs/Breakout0203.
      const std::string path = "Prefabs/Breakout0" + std::to_string(level) + "0" + std::to_string(layout);
      SCOPED_TRACE(path);
      engine::SceneObject* wall = scene.Instantiate(path);
      ASSERT_NE(wall, nullptr);
      EXPECT_EQ(wall->Name(), "Breakout");
      ASSERT_GT(wall->ChildCount(), 0u);
      struct Box {
        float x0, x1, y0, y1;
      };
      // The bricks of this wall checked so far. Each new one is compared with those before it, so
      // every pair is tested once.
      std::vector<Box> boxes;
      for (size_t i = 0; i < wall->ChildCount(); ++i) {
        engine::SceneObject* brick = wall->Child(i);
        SCOPED_TRACE(brick->Name());
        auto* b = brick->Get<BrickBehavior>();
        ASSERT_NE(b, nullptr);
        // the disc only treats obstacles named so as bricks
        EXPECT_NE(brick->Name().find("Brick"), std::string::npos);
        EXPECT_GE(b->HP, 1);
        levelHp += b->HP;
        const engine::Vec2 size = brick->Get<engine::BoxCollider2D>()->Size;
        const engine::Vec3 p = brick->Position();
        // Built from the collider's Size around the brick's position, so it fits bricks that are
        // neither turned nor scaled.
        const Box box{p.x - size.x / 2, p.x + size.x / 2, p.y - size.y / 2, p.y + size.y / 2};
        EXPECT_GT(box.x0, -sideX);
        EXPECT_LT(box.x1, sideX);
        EXPECT_GT(box.y0, 0.5f);  // clear of the net and of player one's half
        // room for the disc behind the top row
        EXPECT_LT(box.y1, goalY - 0.2f);
        // Two boxes are apart when one ends before the other begins on either axis. Equal edges
        // pass, so bricks may touch but not overlap.
        for (const Box& o : boxes) EXPECT_TRUE(box.x1 <= o.x0 || o.x1 <= box.x0 || box.y1 <= o.y0 || o.y1 <= box.y0);
        boxes.push_back(box);
      }
      scene.Destroy(wall);
    }
    // Compares the sum over the three layouts of a level, so a single layout may have fewer points
    // than one of the level below.
    EXPECT_GT(levelHp, previousLevelHp) << "level " << level;
    previousLevelHp = levelHp;
  }
}

class BreakoutCourts : public ::testing::TestWithParam<int> {};

TEST_P(BreakoutCourts, EveryLevelPlaysOnThisCourtWithoutErrors) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    BreakoutCourt court(level, GetParam());
    court.game.RunSeconds(2);
    EXPECT_EQ(court.game.logLines, std::vector<std::string>{});
    ASSERT_NE(court.Wall(), nullptr);
    EXPECT_EQ(court.Wall()->Parent(), court.game.Find("Canvas"));
    // No brick has been hit yet, so each label must show the points its layout gave it.
    for (engine::SceneObject* b : court.Bricks()) EXPECT_EQ(Label(*b), std::to_string(b->Get<BrickBehavior>()->HP));
  }
}

// The upper end of Range is left out: maps 1 to 6, each played at three levels, make 18 courts.
INSTANTIATE_TEST_SUITE_P(Courts, BreakoutCourts, ::testing::Range(1, 7),
                         [](const auto& info) { return "Map0" + std::to_string(info.param); });

}  // namespace
