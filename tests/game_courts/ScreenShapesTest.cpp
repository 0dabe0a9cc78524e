// Every phone shape from 3:4 to 9:21 and a landscape window: the court fits as the camera
// rule says, its own surroundings fill what the screen shows around it, the controls sit at
// the screen's edges, and in a landscape window nothing that waits off-screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/ScreenEdgeBehavior.h"
#include "game/ui/UiGeometry.h"
#include "game_splash/SplashTestSupport.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

struct Screen {
  const char* what;
  int w, h;
};
const Screen kScreens[] = {{"9:16", 540, 960},    {"19.5:9", 540, 1170},    {"3:4", 720, 960},
                           {"9:21", 540, 1260},   {"landscape", 1280, 720}, {"taller than 9:21", 540, 1400}};

struct WorldBox {
  float left, bottom, right, top;
};

// The shown part of the window, in world units.
WorldBox ShownWorld(TestGame& game, const Screen& s) {
  engine::RenderSystem& r = *game.Svc().render;
  r.UpdateView(game.Scene());
  const game::ShownArea a = game::ShownAreaOf(static_cast<float>(s.w), static_cast<float>(s.h));
  const engine::Vec2 topLeft = r.ScreenToWorld({a.x, a.y});
  const engine::Vec2 bottomRight = r.ScreenToWorld({a.x + a.width, a.y + a.height});
  return {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
}

std::string Court(int map) { return "Map0" + std::to_string(map); }


}  // namespace

TEST(ScreenShapes, EveryCourtFitsAndFillsEveryShapeWithItsOwnSurroundings) {
  constexpr float kShake = 0.1f;  // how far a goal moves the camera
  for (int map = 1; map <= 6; ++map) {
    for (const Screen& s : kScreens) {
      SCOPED_TRACE(Court(map) + " on " + s.what);
      TestGame game({{"Opponent", 0}, {"SelectedMap", map}, {"P1Character", 1}, {"P2Character", 2}});
      dynamic_cast<engine::NullRenderBackend&>(game.Svc().render->Backend()).Resize(s.w, s.h);
      game.Load(Court(map));
      game.Run(2);
      const WorldBox shown = ShownWorld(game, s);
      // the four units of the court across: exactly on a screen at least 4:7 tall, more beside
      // it on a wider one, where the camera keeps its own size
      const float across = shown.right - shown.left;
      const game::ShownArea a = game::ShownAreaOf(static_cast<float>(s.w), static_cast<float>(s.h));
      if (a.Aspect() <= 4.0f / 7.0f + 1e-4f)
        EXPECT_NEAR(across, 4, 1e-3);
      else
        EXPECT_NEAR(shown.top - shown.bottom, 7, 1e-3);
      // the court's surroundings reach past every edge, the shake included
      auto* around = game.Get<engine::SpriteRenderer>("Surround");
      ASSERT_NE(around, nullptr);
      EXPECT_EQ(around->Sprite.name, "Court/" + Court(map) + "Surround");
      const engine::SpriteRenderer::Box b = around->Bounds();
      EXPECT_LE(b.center.x - b.size.x / 2, shown.left - kShake);
      EXPECT_GE(b.center.x + b.size.x / 2, shown.right + kShake);
      EXPECT_LE(b.center.y - b.size.y / 2, shown.bottom - kShake);
      EXPECT_GE(b.center.y + b.size.y / 2, shown.top + kShake);
    }
  }
}

// Each side's controls stay inside the screen and as close to its own edge as on a 9:16
// phone, whatever the shape; the portraits go with them.
TEST(ScreenShapes, TheControlsSitAtTheScreensOwnEdgesOnEveryShape) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.what);
    TestGame game({{"Opponent", 0}, {"P1Character", 1}, {"P2Character", 2}});
    dynamic_cast<engine::NullRenderBackend&>(game.Svc().render->Backend()).Resize(s.w, s.h);
    game.Load("Map01");
    game.Run(2);
    const WorldBox shown = ShownWorld(game, s);
    for (const char* side : {"P1", "P2"}) {
      const bool bottom = std::string(side) == "P1";
      float nearest = 1e9f;
      for (const char* what : {"Left", "Right", "Lift", "Throw", "Ai"}) {
        engine::SceneObject* o = game.Find(std::string(what) + side);
        ASSERT_NE(o, nullptr) << what << side;
        engine::Vec2 c, size;
        ASSERT_TRUE(game::TouchBox(*o, c, size));
        EXPECT_GE(c.x - size.x / 2, shown.left) << what << side;
        EXPECT_LE(c.x + size.x / 2, shown.right) << what << side;
        const float gap = bottom ? c.y - size.y / 2 - shown.bottom : shown.top - (c.y + size.y / 2);
        EXPECT_GE(gap, 0) << what << side << " leaves the screen";
        nearest = std::min(nearest, gap);
      }
      EXPECT_LT(nearest, 0.1f) << side << "'s buttons float away from the edge";
      const engine::Vec3 portrait = game.Find(bottom ? "Player01Image" : "Player02Image")->Position();
      EXPECT_LT(bottom ? portrait.y - shown.bottom : shown.top - portrait.y, 0.25f);
    }
  }
}

// Drawn in a landscape window: the panels and banners that wait beside the court and the
// court's surroundings past the column stay behind the frame, whose picture is dim
// everywhere; any of them showing would bring bright pixels (sand, digits, ribbons).
TEST(ScreenShapes, ALandscapeWindowShowsNothingBeyondThePortraitColumn) {
  const int w = 1280, h = 720;
  splash_test::DrawnGame game(w, h);
  game.E().LoadScene("Map01");
  game.Run(3);
  // the panels and the banners out beside the court, as they wait before they slide in
  for (const char* name : {"ScoreP1", "SetP2", "Winner", "Loser"}) {
    engine::SceneObject* o = game.Scene().Find(name);
    ASSERT_NE(o, nullptr) << name;
    o->SetPosition({name[0] == 'S' ? 5.5f : -5.5f, o->Position().y, 0});
  }
  game.E().Draw();
  const game::ShownArea a = game::ShownAreaOf(static_cast<float>(w), static_cast<float>(h));
  const int rim = 8;  // the frame's light rim along the column, and a pixel to spare
  int bright = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (x >= a.x - rim && x <= a.x + a.width + rim) continue;
      const uint32_t p = game.sdl->PixelAt(x, y);
      const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      if (std::max({r, g, b}) > 90 && bright++ == 0) firstX = x, firstY = y;
    }
  EXPECT_EQ(bright, 0) << "first at " << firstX << "," << firstY;
}
