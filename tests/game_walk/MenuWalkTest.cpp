// The whole way a player takes from the opening to a duel and back, once by touches and once
// by keys alone: every screen on the way must hand the next one exactly what was chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "game/court/AI.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "game/ui/MenuFocusBehavior.h"
#include "game/ui/MenuSystemBehavior.h"
#include "support/TestGame.h"

namespace {

using testing_support::TestGame;

// Runs until `scene` is the active one, at most `seconds`; true when it got there.
bool ReachScene(TestGame& game, const std::string& scene, double seconds) {
  for (int f = 0; f < static_cast<int>(seconds * 60) && game.Scene().ActiveSceneName() != scene; ++f) game.Run(1);
  return game.Scene().ActiveSceneName() == scene;
}

std::string Focused(TestGame& game, const std::string& focusName) {
  auto* focus = game.Get<game::MenuFocusBehavior>(focusName);
  engine::SceneObject* o = focus ? game.Scene().Live(focus->Focused()) : nullptr;
  return o ? o->Name() : "";
}

// Walks `focusName`'s frame to the named item with the arrow keys, picking each step's
// direction from where the item lies, then presses it.
::testing::AssertionResult KeyTo(TestGame& game, const std::string& name, const std::string& focusName = "$MenuFocus") {
  game.Key("MenuDown");  // the first key of a screen only shows the frame
  for (int step = 0; step < 30; ++step) {
    const std::string at = Focused(game, focusName);
    if (at == name) {
      game.Key("MenuPress");
      game.Run(2);  // the virtual finger's tap lands in the frames after the press
      return ::testing::AssertionSuccess();
    }
    engine::SceneObject* from = game.Find(at);
    engine::SceneObject* to = game.Find(name);
    if (!from || !to) break;
    const float dx = to->Position().x - from->Position().x, dy = to->Position().y - from->Position().y;
    if (std::fabs(dy) > 0.2f)
      game.Key(dy > 0 ? "MenuUp" : "MenuDown");
    else
      game.Key(dx > 0 ? "MenuRight" : "MenuLeft");
  }
  return ::testing::AssertionFailure() << "the focus on '" << game.Scene().ActiveSceneName() << "' stayed on '"
                                       << Focused(game, focusName) << "', never reaching '" << name << "'";
}

// A finger on the middle of the screen, for the opening that takes a touch anywhere.
void TapScreen(TestGame& game) {
  game.input.queue.push_back(engine::InputEvent::TouchDown(1, 270, 600));
  game.Run(1);
  game.input.queue.push_back(engine::InputEvent::TouchUp(1));
  game.Run(1);
}

// How the walk presses a named item: a tap, or the keys.
enum class Way { Touch, Keys };

::testing::AssertionResult Press(TestGame& game, Way way, const std::string& name) {
  if (way == Way::Keys) return KeyTo(game, name);
  if (!game.Tap(name)) return ::testing::AssertionFailure() << "no '" << name << "' to tap";
  return ::testing::AssertionSuccess();
}

class MenuWalk : public ::testing::TestWithParam<Way> {};

TEST_P(MenuWalk, FromTheOpeningToADuelAndBackToItsResume) {
  const Way way = GetParam();
  TestGame game;  // a first launch: the opening empties the store
  game.Load("SplashScene");
  game.Run(10);
  for (int i = 0; i < 4; ++i) {  // three skip to the name, the fourth opens the screen
    if (way == Way::Touch)
      TapScreen(game);
    else
      game.Key("MenuPress");
  }
  ASSERT_TRUE(ReachScene(game, "TitleScene", 2)) << game.Scene().ActiveSceneName() << " " << (game.logLines.empty() ? "" : game.logLines.back());
  EXPECT_EQ(game.Store().GetInt("FirstTime", -1), 0);
  game.RunSeconds(1);  // the rows slide in

  ASSERT_TRUE(Press(game, way, "DuelBackground"));
  ASSERT_TRUE(ReachScene(game, "DuelMenu", 1));
  game.RunSeconds(1);
  ASSERT_TRUE(Press(game, way, "AIBackground"));
  ASSERT_TRUE(Press(game, way, "HardBackground"));
  ASSERT_TRUE(Press(game, way, "ScoreNbBackground"));  // the number pad: 1 then 5
  game.Run(2);
  ASSERT_TRUE(Press(game, way, "PadKey1"));
  ASSERT_TRUE(Press(game, way, "PadKey5"));
  ASSERT_TRUE(Press(game, way, "ButtonBackBackground"));
  game.Run(2);
  ASSERT_TRUE(Press(game, way, "SetsMinusBackground"));
  ASSERT_TRUE(Press(game, way, "ConfirmBackground"));
  ASSERT_TRUE(ReachScene(game, "CharSelScene", 1));

  game.RunSeconds(1);
  ASSERT_TRUE(Press(game, way, "P1-4"));
  ASSERT_TRUE(Press(game, way, "P1-Confirm"));
  ASSERT_TRUE(ReachScene(game, "MapSelScene", 2));

  game.RunSeconds(0.7);  // the carousel's entrance holds the buttons off
  ASSERT_TRUE(Press(game, way, "P1-Right"));
  game.RunSeconds(0.7);
  ASSERT_TRUE(Press(game, way, "P1-Right"));
  game.RunSeconds(0.7);
  ASSERT_TRUE(Press(game, way, "P1-Confirm"));
  ASSERT_TRUE(ReachScene(game, "GameLoadingScene", 1));
  ASSERT_TRUE(ReachScene(game, "Map03", 3.5));

  engine::SettingsStore& s = game.Store();
  EXPECT_EQ(s.GetInt("GameMode", -1), 0);
  EXPECT_EQ(s.GetInt("Opponent", -1), 1);
  EXPECT_EQ(s.GetInt("Difficulty", -1), 2);
  EXPECT_EQ(s.GetInt("MaxScore", -1), 15);
  EXPECT_EQ(s.GetInt("MaxSets", -1), 1);
  EXPECT_EQ(s.GetInt("P1Character", -1), 4);
  EXPECT_EQ(s.GetInt("SelectedMap", -1), 3);
  game.Run(2);
  auto* one = game.Get<game::PlayerBehavior>("PlayerOne");
  auto* two = game.Get<game::PlayerBehavior>("PlayerTwo");
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(one->CharacterNumber, 4);
  ASSERT_NE(game.Get<game::AI>("PlayerTwo"), nullptr);
  EXPECT_TRUE(game.Get<game::AI>("PlayerTwo")->Enabled());  // the computer, stored "Difficulty" above sets its level

  // the menus' world is gone from the court
  EXPECT_EQ(game.Find("$GenericMenuManager"), nullptr);
  EXPECT_EQ(game.Scene().FindWithTag("MenuBackground"), nullptr);
  EXPECT_EQ(s.GetInt("GameInProgress", -1), 1);

  // the computer plays player one too until someone scores, so there is a score to resume
  game.Key("AiP1");
  auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
  for (int f = 0; f < 60 * 90 && gm->ScorePlayerOne + gm->ScorePlayerTwo == 0; ++f) game.Run(1);
  ASSERT_GT(gm->ScorePlayerOne + gm->ScorePlayerTwo, 0);
  const int p1 = gm->ScorePlayerOne, p2 = gm->ScorePlayerTwo;
  game.RunSeconds(4);  // past the point's panels
  game.BackKey();
  ASSERT_NE(game.Find("PopupPause"), nullptr);
  ASSERT_TRUE(Press(game, way, "Button03Background"));  // to the title, keeping the match
  ASSERT_TRUE(ReachScene(game, "TitleScene", 1));
  EXPECT_EQ(game.Svc().clock->TimeScale(), 1.0);
  EXPECT_EQ(s.GetInt("GameInProgress", -1), 1);

  game.RunSeconds(1);
  ASSERT_TRUE(Press(game, way, "LoadBackground"));
  ASSERT_TRUE(ReachScene(game, "GameLoadingScene", 1));
  ASSERT_TRUE(ReachScene(game, "Map03", 3.5));
  game.Run(2);
  gm = game.Get<game::GameManagerBehavior>("$GameManager");
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->ScorePlayerOne, p1);
  EXPECT_EQ(gm->ScorePlayerTwo, p2);
  EXPECT_EQ(s.GetInt("MaxScore", -1), 15);
  EXPECT_EQ(game.Get<game::PlayerBehavior>("PlayerOne")->CharacterNumber, 4);
  for (const std::string& line : game.logLines) EXPECT_EQ(line.find("missing"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Ways, MenuWalk, ::testing::Values(Way::Touch, Way::Keys),
                         [](const auto& info) { return info.param == Way::Touch ? "ByTouch" : "ByKeys"; });

// Where pictures are drawn when first shown (a browser), a menu has the screens it most often
// opens drawn while it is up: every picture such a screen opens with must be among its texts.
TEST(MenuWalk, MenusReadyEveryPictureOfTheScreensTheyOpen) {
  const std::map<std::string, int> duel = {{"Opponent", 1}, {"SelectedMap", 2}, {"P1Character", 3}, {"P2Character", 5}};
  for (const char* menu : {"TitleScene", "DuelMenu", "CharSelScene", "MapSelScene", "ChallengesMenu"}) {
    SCOPED_TRACE(menu);
    TestGame game(duel);
    game.Load(menu);
    game.Run(1);
    auto* system = game.Get<game::MenuSystemBehavior>("MenuSystem");
    ASSERT_NE(system, nullptr);
    ASSERT_FALSE(system->ReadyScenes.empty());
    const std::vector<std::string> texts = system->ReadyTexts();
    for (const std::string& next : system->ReadyScenes) {
      TestGame opened(duel);
      opened.Load(next);
      opened.Run(2);
      std::set<std::string> missing;
      for (const std::string& name : opened.ShownSprites())
        if (std::find(texts.begin(), texts.end(), name) == texts.end()) missing.insert(name);
      EXPECT_TRUE(missing.empty()) << next << ": " << ::testing::PrintToString(missing);
    }
  }
}

}  // namespace
