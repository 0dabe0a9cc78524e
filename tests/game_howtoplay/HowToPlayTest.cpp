// The tutorial: its pages over a live court against the wall, turned by touch or keys, the
// disc joining from the fifth page, the texts naming the controls in hand, and the way there
// from the title and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/menus/howtoplay/HowToPlayMenuManager.h"
#include "game/menus/howtoplay/TutorialData.h"
#include "support/TestGame.h"

namespace {

using testing_support::TestGame;

// What the title's tutorial button stores before the loading screen.
std::map<std::string, int> TutorialSettings() {
  return {{"GameMode", 0}, {"Opponent", 2}, {"Bounce", 0}, {"P1Character", 2}, {"SelectedMap", -1}};
}

game::HowToPlayMenuManager* Manager(TestGame& game) {
  return game.Get<game::HowToPlayMenuManager>("TutorialPanel");
}

std::string TextOf(TestGame& game, const std::string& name) {
  auto* label = game.Get<engine::TextLabel>(name);
  return label ? label->Text : "<none>";
}

bool DiscOnCourt(TestGame& game) { return game.Find("Ball") != nullptr; }

// A finger down and up on a world point that no button covers.
void TouchAt(TestGame& game, engine::Vec2 world) {
  const engine::Vec2 p = game.Pixel(world);
  game.input.queue.push_back(engine::InputEvent::TouchDown(4, p.x, p.y));
  game.Run(1);
  game.input.queue.push_back(engine::InputEvent::TouchUp(4));
  game.Run(1);
}

class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Load("HowToPlayMenu");
    game.Run(3);
    ASSERT_NE(Manager(game), nullptr);
  }
  TestGame game{TutorialSettings()};
};

TEST_F(Tutorial, PageButtonsWalkThePagesAndTheDiscJoinsOnTheFifth) {
  enum class Do { Nothing, Next, Previous, DropDisc };
  struct Step {
    Do what;
    int page;  // from 0
    bool disc;
    const char* why;
  };
  const std::vector<Step> steps = {
      {Do::Nothing, 0, false, "the court starts without a disc"},
      {Do::Previous, 0, false, "the first page's previous button does nothing"},
      {Do::Next, 1, false, ""},
      {Do::Next, 2, false, ""},
      {Do::Next, 3, false, "pages 1 to 4 are played without a disc"},
      {Do::Next, 4, true, "page 5 serves"},
      {Do::Previous, 3, true, "going back keeps the disc in play"},
      {Do::DropDisc, 3, false, ""},
      {Do::Previous, 2, false, "before page 5 no disc is served, even with none on the court"},
      {Do::Next, 3, false, ""},
      {Do::Next, 4, true, "page 5 serves again when the disc is gone"},
      {Do::Next, 5, true, ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.why);
    switch (s.what) {
      case Do::Next: ASSERT_TRUE(game.Tap("TutorialNext")); break;
      case Do::Previous: ASSERT_TRUE(game.Tap("TutorialPrevious")); break;
      case Do::DropDisc:
        game.Scene().Destroy(game.Find("Ball"));
        game.Run(1);
        break;
      case Do::Nothing: break;
    }
    EXPECT_EQ(Manager(game)->TutorialIteration(), s.page);
    EXPECT_EQ(DiscOnCourt(game), s.disc);
    const game::TutorialData::Tutorial& page = game::TutorialData::Tutorials()[s.page];
    EXPECT_EQ(TextOf(game, "TutorialTitle"), page.Title);
    EXPECT_EQ(TextOf(game, "TutorialContent"), page.Content) << "a touch player reads the button names";
    EXPECT_EQ(TextOf(game, "TutorialNext"), ">");
    // dimmed out of sight on the first page, but its box stays
    const float alpha = s.page == 0 ? 0.0f : 1.0f;
    EXPECT_EQ(game.Get<engine::TextLabel>("TutorialPrevious")->Tint.a, alpha);
    EXPECT_EQ(game.Get<engine::SpriteRenderer>("TutorialPreviousButton")->Tint.a, alpha);
  }
}

TEST_F(Tutorial, TheWallHasNoGoals) {
  for (const char* goal : {"GoalTop01", "GoalTop02", "GoalTop03"})
    EXPECT_FALSE(game.Find(goal) && game.Find(goal)->ActiveInHierarchy()) << goal;
  for (const char* goal : {"GoalBot01", "GoalBot02", "GoalBot03"})
    EXPECT_TRUE(game.Find(goal) && game.Find(goal)->ActiveInHierarchy()) << goal;
}

// The pages name what the player last used: a key, a pad, or a finger on the on-screen buttons.
TEST_F(Tutorial, PagesNameTheControlsInHand) {
  struct Case {
    const char* why;
    engine::InputEvent press;  // empty button name: a touch on the panel
    const char* page1;
    const char* pauseHint;  // page 16
  };
  const std::vector<Case> cases = {
      {"a key", engine::InputEvent::ButtonDown("LeftP1"), "MOVE WITH LEFT / RIGHT",
       "YOU CAN PAUSE THE GAME\nWITH ESCAPE"},
      {"a touch", engine::InputEvent{}, "MOVE WITH ARROWS", "YOU CAN PAUSE THE GAME\nBY TOUCHING THE FIELD"},
      {"a pad", engine::InputEvent::ButtonDown("LiftP1", true), "MOVE WITH THE D-PAD\nOR THE LEFT STICK",
       "YOU CAN PAUSE THE GAME\nWITH START"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    if (c.press.button.empty()) {
      TouchAt(game, {0, 4.2f});
    } else {
      game.input.queue.push_back(c.press);
      game.Run(1);
      game.input.queue.push_back(engine::InputEvent::ButtonUp(c.press.button, c.press.fromPad));
      game.Run(1);
    }
    EXPECT_EQ(TextOf(game, "TutorialContent"), c.page1);
    EXPECT_EQ(game::TutorialData::Page(15, Manager(game)->Controls()).Content, c.pauseHint);
  }
  EXPECT_EQ(Manager(game)->TutorialIteration(), 0) << "none of these turned a page";
  EXPECT_FALSE(DiscOnCourt(game));
}

TEST_F(Tutorial, PageKeysTurnThePagesOnlyWhileThePlayIsOn) {
  game.Key("PageNext");
  game.Key("PageNext");
  game.Key("PagePrevious");
  EXPECT_EQ(Manager(game)->TutorialIteration(), 1);
  EXPECT_EQ(TextOf(game, "TutorialNextHint"), "ENTER");
  game.BackKey();  // the pause popup lies over the panel
  game.Key("PageNext");
  ASSERT_TRUE(game.Tap("TutorialNext"));
  EXPECT_EQ(Manager(game)->TutorialIteration(), 1);
  EXPECT_EQ(game.Scene().ActiveSceneName(), "HowToPlayMenu");
}

// From the title's tutorial button through the loading screen onto the court, through every
// page by the page keys, and past the last one back to the title without the kept backdrop.
TEST(TutorialWalk, FromTheTitleThroughThePagesBackToTheTitle) {
  TestGame game;
  game.Load("SplashScene");
  game.Run(10);
  for (int i = 0; i < 4; ++i) game.Key("MenuPress");
  for (int f = 0; f < 120 && game.Scene().ActiveSceneName() != "TitleScene"; ++f) game.Run(1);
  ASSERT_EQ(game.Scene().ActiveSceneName(), "TitleScene");
  game.RunSeconds(1);
  ASSERT_TRUE(game.Tap("HowToPlayBackground"));
  game.Run(2);
  ASSERT_EQ(game.Scene().ActiveSceneName(), "GameLoadingScene");
  for (int f = 0; f < 240 && game.Scene().ActiveSceneName() != "HowToPlayMenu"; ++f) game.Run(1);
  ASSERT_EQ(game.Scene().ActiveSceneName(), "HowToPlayMenu");
  game.Run(2);
  ASSERT_NE(Manager(game), nullptr);
  EXPECT_EQ(TextOf(game, "TutorialTitle"), "BASIC MOVEMENTS");
  EXPECT_EQ(TextOf(game, "TutorialContent"), "MOVE WITH ARROWS") << "the title was left by a touch";
  engine::SceneObject* backdrop = game.Scene().FindWithTag("MenuBackground");
  ASSERT_NE(backdrop, nullptr) << "the tutorial keeps the menus' backdrop";
  const engine::ObjectId backdropId = backdrop->Id();

  for (int page = 1; page < game::TutorialData::Count(); ++page) game.Key("PageNext");
  EXPECT_EQ(TextOf(game, "TutorialTitle"), "THAT'S ALL FOLKS");
  EXPECT_EQ(TextOf(game, "TutorialNext"), "X");
  EXPECT_TRUE(DiscOnCourt(game));
  game.Key("PageNext");
  game.Run(1);
  EXPECT_EQ(game.Scene().ActiveSceneName(), "TitleScene");
  EXPECT_EQ(game.Scene().Live(backdropId), nullptr);
}

}  // namespace

namespace {

// Settings left by a duel against a second player do not reach the tutorial: it is always
// played against the wall, so no buttons of player two lie over its pages.
TEST(TutorialSettings, StaleDuelSettingsStillGiveTheWall) {
  testing_support::TestGame game({{"GameMode", 3}, {"Opponent", 0}, {"P1Character", 2}});
  game.Load("HowToPlayMenu");
  game.Run(3);
  EXPECT_EQ(game.Find("LeftP2"), nullptr);
  EXPECT_EQ(game.Find("PlayerTwo"), nullptr);
  EXPECT_NE(game.Scene().FindWithTag("TrainingWall"), nullptr);
  int lines = 0;
  for (const std::string& line : game.logLines) lines += line.find("tutorial") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
