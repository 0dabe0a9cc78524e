#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/court/CameraBehavior.h"
#include "support/TestGame.h"

using testing_support::TestGame;

// The court keeps 4 units across on tall screens, also after the window changes size.
TEST(Camera, FitsTheCourtToTallScreensAndFollowsResizes) {
  TestGame game({{"Opponent", 0}, {"P1Character", 1}, {"P2Character", 2}});
  auto* screen = dynamic_cast<engine::NullRenderBackend*>(&game.Svc().render->Backend());
  ASSERT_NE(screen, nullptr);
  struct Case {
    int w, h;
    float size;
  } cases[] = {
      {1080, 1920, 4.0f / 1080 * 0.5f * 1920},  // 3.56: exactly 4 units across
      {1080, 1800, 3.5f},                       // 3.33 is not tall enough: the court camera's own size stays
      {540, 960, 4.0f / 540 * 0.5f * 960},
  };
  screen->Resize(cases[0].w, cases[0].h);
  game.Load("Map01");
  for (const auto& c : cases) {
    screen->Resize(c.w, c.h);
    game.Run(2);
    auto* cam = game.Get<engine::Camera>("Camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->OrthographicSize, c.size, 1e-3) << c.w << "x" << c.h;
  }
}
