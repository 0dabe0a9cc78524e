// The window's shown part: any portrait phone from 3:4 to 9:21 is used whole, a landscape or
// an overly tall window shows the nearest of those shapes in its middle; and the title's
// buttons answer taps on every one of them.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/ui/UiGeometry.h"
#include "support/TestGame.h"

using game::ShownArea;
using game::ShownAreaOf;
using testing_support::TestGame;

TEST(ShownArea, PortraitPhonesAreUsedWholeAndOtherWindowsShowAPortraitPart) {
  struct Case {
    const char* what;
    float w, h;
    ShownArea expected;
  } cases[] = {
      {"9:16", 540, 960, {0, 0, 540, 960}},
      {"19.5:9", 540, 1170, {0, 0, 540, 1170}},
      {"3:4, the widest used whole", 720, 960, {0, 0, 720, 960}},
      {"9:21, the tallest used whole", 540, 1260, {0, 0, 540, 1260}},
      {"landscape 16:9: a 3:4 column", 1280, 720, {370, 0, 540, 720}},
      {"square", 800, 800, {100, 0, 600, 800}},
      {"taller than 9:21: a 9:21 band", 540, 1400, {0, 70, 540, 1260}},
      {"no window yet", 0, 0, {0, 0, 540, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ShownArea a = ShownAreaOf(c.w, c.h);
    EXPECT_NEAR(a.x, c.expected.x, 1e-3);
    EXPECT_NEAR(a.y, c.expected.y, 1e-3);
    EXPECT_NEAR(a.width, c.expected.width, 1e-3);
    EXPECT_NEAR(a.height, c.expected.height, 1e-3);
  }
}

// The title on a tall phone and in a landscape window: each button taken to its screen, and
// a finger on the frame beside the column does nothing.
TEST(ShownArea, TheTitlesButtonsAnswerTapsOnATallPhoneAndInALandscapeWindow) {
  struct Screen {
    const char* what;
    int w, h;
  } screens[] = {{"19.5:9", 540, 1170}, {"landscape", 1280, 720}};
  struct Button {
    const char* name;
    const char* scene;
  } buttons[] = {{"DuelBackground", "DuelMenu"},
                 {"ChallengesBackground", "ChallengesMenu"},
                 {"OptionsBackground", "OptionsMenu"},
                 {"AboutBackground", "AboutMenu"}};
  for (const Screen& s : screens) {
    for (const Button& b : buttons) {
      SCOPED_TRACE(std::string(s.what) + ", " + b.name);
      TestGame game({{"FirstTime", 0}});
      dynamic_cast<engine::NullRenderBackend&>(game.Svc().render->Backend()).Resize(s.w, s.h);
      game.Load("TitleScene");
      game.Run(60);  // the rows have slid in
      const engine::Vec2 at = game.Pixel({game.Find(b.name)->Position().x, game.Find(b.name)->Position().y});
      const ShownArea shown = ShownAreaOf(static_cast<float>(s.w), static_cast<float>(s.h));
      EXPECT_TRUE(shown.Contains(at)) << "at " << at.x << "," << at.y;
      if (shown.x > 0) {
        // the same height, on the frame: the title stays
        game.input.queue.push_back(engine::InputEvent::TouchDown(4, shown.x * 0.5f, at.y));
        game.Run(1);
        game.input.queue.push_back(engine::InputEvent::TouchUp(4, shown.x * 0.5f, at.y));
        game.Run(3);
        EXPECT_EQ(game.Scene().ActiveSceneName(), "TitleScene");
      }
      ASSERT_TRUE(game.Tap(b.name));
      game.Run(30);
      EXPECT_EQ(game.Scene().ActiveSceneName(), b.scene);
    }
  }
}
