// The menus' backdrop: it covers any screen with tiles of one size, lives on from screen to
// screen with its drift and its tune, and stays silent when the music is off.
#include <gtest/gtest.h>

#include <cmath>

#include "SplashTestSupport.h"
#include "engine/audio/MusicSource.h"
#include "engine/render/TiledSurface.h"
#include "game/menus/backdrop/MenuBackgroundBehavior.h"
#include "game/menus/splash/SplashScreenManagerBehavior.h"

using game::MenuBackgroundBehavior;
using splash_test::StandInScenes;
using testing_support::TestGame;

namespace {

struct Screen {
  const char* what;
  int width, height;
};
const Screen kScreens[] = {
    {"9:16 portrait", 540, 960},  {"3:4 portrait", 720, 960},   {"9:19.5 portrait", 540, 1170},
    {"16:9 landscape", 960, 540}, {"4:3 landscape", 1024, 768},
};

MenuBackgroundBehavior* Backdrop(TestGame& g) { return g.Get<MenuBackgroundBehavior>("MovingBackground"); }

}  // namespace

TEST(Backdrop, FillsEveryScreenWithTilesOfOneSize) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.what);
    TestGame g;
    splash_test::Resize(g, s.width, s.height);
    StandInScenes standIn(g.Scene());
    g.Load("BackdropOnly");
    g.Run(2);
    MenuBackgroundBehavior* b = Backdrop(g);
    ASSERT_NE(b, nullptr);
    g.Svc().render->UpdateView(g.Scene());  // the view the next frame is drawn with
    const engine::Vec2 half = g.Svc().render->ViewHalfSize();
    const engine::TiledSurface* surface = b->Surface();
    ASSERT_NE(surface, nullptr);
    const engine::Vec3 scale = b->Object().LossyScale();
    const engine::Vec3 at = b->Object().Position();
    // its quad is the view, edge to edge
    EXPECT_NEAR(scale.x * surface->Size.x, 2 * half.x, 1e-4);
    EXPECT_NEAR(scale.y * surface->Size.y, 2 * half.y, 1e-4);
    EXPECT_NEAR(at.x, g.Svc().render->ViewCenter().x, 1e-4);
    EXPECT_NEAR(at.y, g.Svc().render->ViewCenter().y, 1e-4);
    // one repeat of the picture is as big in the world as the template's own tile
    EXPECT_NEAR(scale.x * surface->Size.x / surface->Tiling.x, 1.2f, 1e-4);
    EXPECT_NEAR(scale.y * surface->Size.y / surface->Tiling.y, 1.2f, 1e-4);
    EXPECT_EQ(surface->Layer, "Background");
  }
}

// Drawn for real: no pixel of the screen shows the camera's clear colour through the
// backdrop, at its edges or where one repeat meets the next.
TEST(Backdrop, LeavesNoPixelUncoveredWhenDrawn) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.what);
    splash_test::DrawnGame g(s.width, s.height);
    StandInScenes standIn(g.Scene());
    g.E().LoadScene("BackdropOnly");
    for (int frame = 0; frame < 40; frame += 13) {  // a few scroll positions
      g.Run(13);
      g.E().Draw();
      int uncovered = 0, firstX = -1, firstY = -1;
      for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
          if (g.sdl->PixelAt(x, y) == 0xff000000 && uncovered++ == 0) firstX = x, firstY = y;
      EXPECT_EQ(uncovered, 0) << "first at " << firstX << "," << firstY << " in frame " << frame;
    }
  }
}

TEST(Backdrop, OneBackdropLivesOnIntoTheNextScreenWithItsDriftAndTune) {
  TestGame g;
  StandInScenes standIn(g.Scene());
  g.Load("SplashScene");
  g.Run(2);
  for (int i = 0; i < 4; ++i) splash_test::Tap(g);  // through the opening to the title
  g.RunSeconds(0.6);
  ASSERT_EQ(g.Scene().ActiveSceneName(), "TitleScene");
  MenuBackgroundBehavior* kept = Backdrop(g);
  ASSERT_NE(kept, nullptr);
  const engine::MusicSource* music = kept->Music();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->IsPlaying());

  // the title's own copy is gone; the one from the opening goes on drifting
  g.Run(2);
  ASSERT_EQ(g.Scene().FindAllWithTag("MenuBackground").size(), 1u);
  EXPECT_EQ(Backdrop(g), kept);
  const engine::Vec2 before = kept->Surface()->Offset;
  g.Run(12);
  const engine::Vec2 after = kept->Surface()->Offset;
  const float step = 12 * kept->ScrollSpeed / 60.0f;
  EXPECT_NEAR(std::fmod(after.x - before.x + 1.0f, 1.0f), step, 1e-4);
  EXPECT_NEAR(std::fmod(after.y - before.y + 1.0f, 1.0f), step * 0.5f, 1e-4);

  // one tune from the first play on: never stopped, never a second one
  int plays = 0, stops = 0;
  for (const auto& c : g.Audio().calls) {
    plays += c.what == "PlayMusic";
    stops += c.what == "StopMusic" || c.what == "PauseMusic";
  }
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(stops, 0);
  EXPECT_TRUE(music->IsPlaying());
}

TEST(Backdrop, TheMusicOptionSetsTheTuneVolume) {
  struct Case {
    const char* what;
    std::map<std::string, int> stored;
    float volume;
    bool logged;
  };
  const Case cases[] = {
      {"never set", {{"FirstTime", 0}}, 1, false},
      {"on", {{"FirstTime", 0}, {"Music", 1}}, 1, false},
      {"off", {{"FirstTime", 0}, {"Music", 0}}, 0, false},
      {"a value no screen writes", {{"FirstTime", 0}, {"Music", 7}}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame g(c.stored);
    g.Load("SplashScene");
    g.Run(2);
    MenuBackgroundBehavior* b = Backdrop(g);
    ASSERT_NE(b, nullptr);
    b->PlayAudio();
    EXPECT_FLOAT_EQ(b->Music()->Volume, c.volume);
    bool sentToTheBackend = false;
    for (const auto& call : g.Audio().calls)
      if (call.what == "SetMusicVolume" && call.left == c.volume) sentToTheBackend = true;
    EXPECT_TRUE(sentToTheBackend);
    bool logged = false;
    for (const std::string& line : g.logLines) logged = logged || line.find("Music") != std::string::npos;
    EXPECT_EQ(logged, c.logged);
  }
}
