// Random keys and fingers on every court, against a second human and against the training
// wall: whatever is pressed, the characters stay on their halves, discs never pile up or
// linger off the court, the counts stay in range and nothing is logged.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <unordered_set>
#include <sstream>
#include <string>
#include <vector>

#include "RulesSupport.h"
#include "engine/core/Scene.h"
#include "game/court/BallBehavior.h"

using namespace rules_test;

namespace {

const char* const kKeys[] = {"LeftP1", "RightP1", "ThrowP1", "LiftP1", "AiP1",
                             "LeftP2", "RightP2", "ThrowP2", "LiftP2"};
// Fingers aim at these half the time, anywhere (the window and a margin around it) otherwise.
const char* const kTargets[] = {"LeftP1", "RightP1", "ThrowP1", "LiftP1", "SuperP1", "AiP1",  "LeftP2",
                                "RightP2", "ThrowP2", "LiftP2", "SuperP2", "AiP2",  "PlayerTwo"};
constexpr float kBackLine = 1.805f;

// Feeds one frame's worth of random presses, releases and finger events.
class RandomPlayer {
 public:
  explicit RandomPlayer(uint32_t seed) : rng_(seed) {}

  void Feed(TestGame& game) {
    // the pause popup's other buttons leave the court: a paused match is resumed by a tap
    if (resuming_ || Manager(game).IsPaused) {
      if (resuming_)
        FingerUp(game, kResumeFinger);
      else
        FingerDown(game, kResumeFinger, PixelOf(game, "Button01Background"));
      resuming_ = !resuming_;
      return;
    }
    for (int n = 0; n < 2; ++n)
      if (Chance(0.2)) {
        const std::string key = kKeys[Below(std::size(kKeys))];
        if (held_.count(key) != 0) {
          game.Release(key);
          held_.erase(key);
        } else {
          game.Press(key);
          held_.insert(key);
        }
      }
    for (int id = 1; id <= 4; ++id) {
      if (!Chance(0.12)) continue;
      if (fingers_.count(id) == 0) {
        FingerDown(game, id, Somewhere(game));
        fingers_.insert(id);
      } else if (Chance(0.7)) {
        FingerMove(game, id, Somewhere(game));
      } else {
        FingerUp(game, id);
        fingers_.erase(id);
      }
    }
  }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
  float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
  Pixel Somewhere(TestGame& game) {
    if (Chance(0.5)) {
      Pixel p = PixelOf(game, kTargets[Below(std::size(kTargets))]);
      if (p.x > -500) return {p.x + Between(-20, 20), p.y + Between(-20, 20)};
    }
    return {Between(-120, 660), Between(-120, 1080)};
  }

  static constexpr int kResumeFinger = 9;
  std::mt19937 rng_;
  bool resuming_ = false;
  std::set<std::string> held_;
  std::set<int> fingers_;
};

// What must hold at the end of every frame; empty when all is well. `offCourt` carries the
// discs seen beyond the court at the end of the previous frame: they must be gone by now.
std::string Problems(TestGame& game, std::unordered_set<engine::ObjectId>& offCourt) {
  std::ostringstream out;
  const game::GameManagerBehavior& gm = Manager(game);
  for (const char* name : {"PlayerOne", "PlayerTwo"}) {
    engine::SceneObject* o = game.Find(name);
    if (!o) continue;  // the training wall stands in for player two
    const engine::Vec3 p = o->Position();
    const float side = std::string(name) == "PlayerOne" ? -1.0f : 1.0f;
    const float depth = side * p.y;  // distance from the net on its own side
    // the last step of a dash back to the line or of the walk back after a point may carry
    // the character past the line (a catch then puts it back on): at most one dash step
    auto* pb = o->Get<game::PlayerBehavior>();
    const float behind = pb ? 3 * pb->WalkDistance + 1e-4f : 0.01f;
    if (!(std::fabs(p.x) <= gm.DistanceWall + 1e-4f))
      out << name << " should stay within x = +-" << gm.DistanceWall << " but is at x = " << p.x << "; ";
    if (!(depth >= kBackLine - 1.3f && depth <= kBackLine + behind))
      out << name << " should stay between one dash step behind its back-court line and 1.3 in front of it but is at y = " << p.y
          << "; ";
  }
  std::unordered_set<engine::ObjectId> nowOff;
  const std::vector<engine::SceneObject*> discs = game.Scene().FindAllWithTag("Disc");
  if (discs.size() > 3) out << "at most three discs should exist, found " << discs.size() << "; ";
  for (engine::SceneObject* d : discs) {
    const engine::Vec3 p = d->Position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) out << "a disc should have a finite position; ";
    if (offCourt.count(d->Id()) != 0) out << "a disc beyond the court should be gone one frame later; ";
    if (std::fabs(p.x) > 5 || std::fabs(p.y) > 5) nowOff.insert(d->Id());
  }
  offCourt = nowOff;
  for (int v : {gm.ScorePlayerOne, gm.ScorePlayerTwo, gm.SetPlayerOne, gm.SetPlayerTwo})
    if (v < 0 || v > 99) out << "scores and sets should stay within 0..99, found " << v << "; ";
  if (!game.logLines.empty()) out << "nothing should be logged, got: " << game.logLines.front() << "; ";
  return out.str();
}

struct SoakCase {
  int map;
  int opponent;
};

class RandomInput : public ::testing::TestWithParam<SoakCase> {};

TEST_P(RandomInput, KeepsCharactersDiscsAndCountsInsideTheRules) {
  const SoakCase& c = GetParam();
  TestGame game(Settings({{"SelectedMap", c.map}, {"Opponent", c.opponent}, {"MaxScore", 99}}),
                {}, 7 + c.map);
  game.Load(Court(c.map));
  game.Run(1);
  RandomPlayer player(1000u * c.map + c.opponent);
  std::unordered_set<engine::ObjectId> offCourt;
  for (int frame = 0; frame < 3000; ++frame) {
    player.Feed(game);
    game.Run(1);
    const std::string problems = Problems(game, offCourt);
    ASSERT_EQ(problems, "") << "frame " << frame;
  }
  EXPECT_EQ(game.Scene().ActiveSceneName(), Court(c.map)) << "a match to 99 points is still on its court";
}

INSTANTIATE_TEST_SUITE_P(Courts, RandomInput,
                         ::testing::Values(SoakCase{1, 0}, SoakCase{1, 2}, SoakCase{2, 0}, SoakCase{2, 2},
                                           SoakCase{3, 0}, SoakCase{3, 2}, SoakCase{4, 0}, SoakCase{4, 2},
                                           SoakCase{5, 0}, SoakCase{5, 2}, SoakCase{6, 0}, SoakCase{6, 2}),
                         [](const auto& info) {
                           return Court(info.param.map) + (info.param.opponent == 0 ? "TwoHumans" : "TrainingWall");
                         });

// A sideways dash towards a wall, for every character (each has its own step and dash
// length): no frame of it carries the character past the side limit, and it ends on it.
TEST(RandomInput, ASidewaysDashIntoAWallNeverPassesTheSideLimit) {
  for (int character = 1; character <= 6; ++character) {
    for (const char* arrow : {"LeftP1", "RightP1"}) {
      SCOPED_TRACE("character " + std::to_string(character) + " " + arrow);
      TestGame game(Settings({{"P1Character", character}, {"GameInProgress", 1}}));  // no disc for 4 s
      game.Load("Map01");
      game.Run(3);
      engine::SceneObject* p1 = game.Find("PlayerOne");
      auto* pb = p1->Get<game::PlayerBehavior>();
      const float limit = Manager(game).DistanceWall;
      const float side = std::string(arrow) == "LeftP1" ? -1.0f : 1.0f;
      p1->SetPosition({side * (limit - 0.3f), p1->Position().y, 0});
      game.Press(arrow);
      game.Run(2);  // the press, then one step: the character faces the wall
      game.Press("ThrowP1");
      game.Run(1);
      ASSERT_TRUE(pb->IsDashing) << "the throw key without the disc dashes";
      for (int frame = 0; frame < 30 && pb->IsDashing; ++frame) {
        game.Run(1);
        ASSERT_LE(std::fabs(p1->Position().x), limit + 1e-5f) << "the dash stays inside the side limit";
      }
      EXPECT_FALSE(pb->IsDashing) << "the dash is over";
      EXPECT_NEAR(p1->Position().x, side * limit, 1e-5) << "the dash ends on the side limit";
      game.Release(arrow);
      game.Release("ThrowP1");
    }
  }
}

// Keys held and a finger resting on an arrow while the court is loaded again, or another
// court is loaded: the new court starts cleanly and the held key drives its new buttons.
TEST(RandomInput, ACourtLoadedWhileKeysAndFingersAreDownStartsCleanly) {
  TestGame game(Settings({{"MaxScore", 99}}));
  game.Load("Map01");
  game.Run(3);
  for (int next : {1, 3, 4}) {
    SCOPED_TRACE(Court(next));
    game.Press("RightP1");
    game.Press("LeftP2");
    game.Press("ThrowP2");
    FingerDown(game, 1, PixelOf(game, "LeftP1"));
    FingerDown(game, 2, PixelOf(game, "ThrowP1"));
    game.Run(5);
    game.Store().SetInt("SelectedMap", next);
    game.Load(Court(next));
    game.RunSeconds(4.2);  // the court resumes the match saved so far, which serves after 4 s
    ASSERT_NE(game.Find("PlayerOne"), nullptr);
    EXPECT_EQ(Manager(game).ScorePlayerOne + Manager(game).ScorePlayerTwo, 0) << "a fresh court starts at 0 : 0";
    EXPECT_EQ(game.Scene().FindAllWithTag("Disc").size(), 1u) << "a fresh court serves one disc";
    FingerUp(game, 1);
    FingerUp(game, 2);
    for (const char* key : {"RightP1", "LeftP2", "ThrowP2"}) game.Release(key);
    game.Run(30);
    EXPECT_EQ(game.logLines, std::vector<std::string>{}) << "loading a court mid-press logs nothing";
  }
}

}  // namespace
