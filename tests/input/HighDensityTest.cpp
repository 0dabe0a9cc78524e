#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/input/SdlInputSource.h"
#include "input/TestBindings.h"

namespace engine {
namespace {

// A window of 540 x 960 points on screens of three densities: the mouse, fingers and a
// resize all land in drawn pixels, which is where the game looks for its buttons.
TEST(HighDensity, MouseAndFingersLandInDrawnPixels) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
  auto mouse = [&](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    push(e);
  };
  auto finger = [&](Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  };
  for (const float ratio : {1.0f, 1.5f, 2.0f}) {
    SCOPED_TRACE(ratio);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SdlInputSource source(test::TwoPlayerBindings(), 540, 960);
    source.SetSizes(540, 960, static_cast<int>(540 * ratio), static_cast<int>(960 * ratio));
    InputState state;
    long frame = 0;
    auto touches = [&] {
      source.BeginFrame(frame++, state);
      return state.Touches();
    };

    mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    finger(SDL_FINGERDOWN, 0.25f, 0.75f);
    auto t = touches();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FLOAT_EQ(t[0].x, 270 * ratio);
    EXPECT_FLOAT_EQ(t[0].y, 480 * ratio);
    EXPECT_FLOAT_EQ(t[1].x, 135 * ratio);
    EXPECT_FLOAT_EQ(t[1].y, 720 * ratio);

    // The last window point is still on the picture, one past it is not.
    mouse(SDL_MOUSEBUTTONUP, 539, 959);
    mouse(SDL_MOUSEBUTTONDOWN, 540, 100);
    t = touches();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(t[0].x, 539 * ratio);

    // Resized on the same screen: the density stays.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.windowID = 999;  // no such window: only the event's size is known
    resized.window.data1 = 1080;
    resized.window.data2 = 1920;
    push(resized);
    mouse(SDL_MOUSEBUTTONDOWN, 1000, 1900);
    t = touches();
    auto mouseTouch = std::find_if(t.begin(), t.end(), [](const Touch& touch) { return touch.id == 0; });
    ASSERT_NE(mouseTouch, t.end());
    EXPECT_FLOAT_EQ(mouseTouch->x, 1000 * ratio);
    EXPECT_FLOAT_EQ(mouseTouch->y, 1900 * ratio);
  }
  SDL_Quit();
}

}  // namespace
}  // namespace engine
