#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "RenderTestWorld.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace {

constexpr uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff, kGreen = 0xff00ff00, kYellow = 0xffffff00;
constexpr uint32_t kBackdrop = 0xff102030;

struct SdlWorld : RenderTestWorld {
  SdlRenderBackend* sdl;
  static std::unique_ptr<SdlRenderBackend> Make() {
    std::string error;
    SdlRenderBackend::Options o;
    o.headless = true;
    auto b = SdlRenderBackend::Create(o, &error);
    EXPECT_TRUE(b) << error;
    return b;
  }
  SdlWorld() : RenderTestWorld(Make()) {
    sdl = static_cast<SdlRenderBackend*>(&render->Backend());
    Camera({0, 0}, 4.8f, {0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1});
  }
  // The colours at the middles of the four quarters of a 1-unit picture centred on (cx, cy):
  // top-left, top-right, bottom-left, bottom-right.
  std::vector<uint32_t> Quarters(Vec2 c) const {
    std::vector<uint32_t> r;
    for (Vec2 d : {Vec2{-0.25f, 0.25f}, Vec2{0.25f, 0.25f}, Vec2{-0.25f, -0.25f}, Vec2{0.25f, -0.25f}}) {
      Vec2 p = render->WorldToScreen(c + d);
      r.push_back(sdl->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)));
    }
    return r;
  }
};

TEST(SdlRenderBackend, HeadlessDrawsASpriteOnTheExpectedPixels) {
  SdlWorld w;
  ASSERT_EQ(w.render->ScreenWidth(), 540);
  ASSERT_EQ(w.render->ScreenHeight(), 960);
  w.Sprite("Card", "Samples/Quadrants", {1, 2});
  w.render->Draw(*w.scene);
  // 100 pixels per unit: the card spans x 320..420, y 230..330
  EXPECT_EQ(w.sdl->PixelAt(345, 255), kRed);
  EXPECT_EQ(w.sdl->PixelAt(395, 255), kBlue);
  EXPECT_EQ(w.sdl->PixelAt(345, 305), kGreen);
  EXPECT_EQ(w.sdl->PixelAt(395, 305), kYellow);
  EXPECT_EQ(w.sdl->PixelAt(322, 232), kRed);
  EXPECT_EQ(w.sdl->PixelAt(417, 327), kYellow);
  for (auto [x, y] : {std::pair{316, 280}, {424, 280}, {370, 226}, {370, 334}, {10, 10}})
    EXPECT_EQ(w.sdl->PixelAt(x, y), kBackdrop) << x << "," << y;
}

TEST(SdlRenderBackend, FlipsTurnsAndFlatColour) {
  struct Case {
    const char* what;
    bool flipX, flipY, flat;
    Vec3 euler;
    std::vector<uint32_t> quarters;
  };
  const Case cases[] = {
      {"plain", false, false, false, {0, 0, 0}, {kRed, kBlue, kGreen, kYellow}},
      {"FlipX", true, false, false, {0, 0, 0}, {kBlue, kRed, kYellow, kGreen}},
      {"FlipY", false, true, false, {0, 0, 0}, {kGreen, kYellow, kRed, kBlue}},
      {"180 about x", false, false, false, {180, 0, 0}, {kGreen, kYellow, kRed, kBlue}},
      {"180 about y", false, false, false, {0, 180, 0}, {kBlue, kRed, kYellow, kGreen}},
      {"180 about z", false, false, false, {0, 0, 180}, {kYellow, kGreen, kBlue, kRed}},
      {"90 about z", false, false, false, {0, 0, 90}, {kBlue, kYellow, kRed, kGreen}},
      {"flat", false, false, true, {0, 0, 0}, {0xff804020, 0xff804020, 0xff804020, 0xff804020}},
  };
  for (const auto& c : cases) {
    SdlWorld w;
    auto* s = w.Sprite("Card", "Samples/Quadrants", {-1, -1});
    s->FlipX = c.flipX;
    s->FlipY = c.flipY;
    s->FlatColor = c.flat;
    if (c.flat) s->Tint = {0x80 / 255.0f, 0x40 / 255.0f, 0x20 / 255.0f, 1};
    s->Object().SetLocalEuler(c.euler);
    w.render->Draw(*w.scene);
    EXPECT_EQ(w.Quarters({-1, -1}), c.quarters) << c.what;
  }
}

TEST(SdlRenderBackend, TintMultipliesAndLaterLayersCover) {
  SdlWorld w;
  auto* top = w.Sprite("Top", "Samples/Quadrants", {0, 0});
  top->Layer = "UI";
  top->Tint = {1, 1, 1, 0.5f};
  auto* under = w.Sprite("Under", "Samples/Quadrants", {0, 0});
  under->Layer = "Court";
  under->FlatColor = true;
  under->Tint = {0, 0, 0, 1};
  w.render->Draw(*w.scene);
  uint32_t tl = w.Quarters({0, 0})[0];  // half red over black
  EXPECT_NEAR(static_cast<int>((tl >> 16) & 0xff), 128, 2);
  EXPECT_EQ(tl & 0xffff, 0u);
}

// Drawn again, a stretched, tinted, flipped picture cut by the screen's edge comes from a copy
// made for it; the copy must give the frame the direct drawing gave.
TEST(SdlRenderBackend, APictureDrawnAgainLooksAsItDidTheFirstTime) {
  SdlWorld w;
  auto* wide = w.Sprite("Wide", "Samples/Quadrants", {2.2f, 1.0f});
  wide->Object().SetLocalScale({2.37f, 1.61f, 1});
  wide->Tint = {1, 0.6f, 0.8f, 0.7f};
  wide->FlipX = true;
  auto* tall = w.Sprite("Tall", "Samples/Quadrants", {-0.5f, -4.2f});
  tall->Object().SetLocalScale({0.73f, 3.3f, 1});
  auto grab = [&] {
    std::vector<uint32_t> px;
    for (int y = 0; y < 960; y += 3)
      for (int x = 0; x < 540; x += 3) px.push_back(w.sdl->PixelAt(x, y));
    return px;
  };
  w.render->Draw(*w.scene);
  const std::vector<uint32_t> first = grab();
  for (int frame = 0; frame < 3; ++frame) w.render->Draw(*w.scene);
  const std::vector<uint32_t> later = grab();
  ASSERT_EQ(first.size(), later.size());
  size_t differ = 0;
  // blending a tint baked into the copy may round a colour by one; a pixel's row or column at
  // a cut edge may round the other way; nothing more
  auto near = [](uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
      if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 2) return false;
    return true;
  };
  for (size_t i = 0; i < first.size(); ++i) differ += !near(first[i], later[i]);
  EXPECT_LE(differ, first.size() / 200) << differ << " of " << first.size() << " pixels differ";
  EXPECT_NE(std::set<uint32_t>(later.begin(), later.end()).size(), 1u) << "nothing was drawn";
}

TEST(SdlRenderBackend, SavePngWritesTheFrame) {
  SdlWorld w;
  auto* shapes = w.Sprite("Shapes", "Samples/Shapes", {0, 2.5f});
  shapes->Object().SetLocalScale({2, 2, 1});
  w.Sprite("Lit", "Samples/ShapesLit", {0, 0.5f});
  auto* checker = w.Sprite("Checker", "Samples/Checker", {-2.5f, -0.5f});
  checker->Object().SetLocalScale({2, 2, 1});
  SceneObject& label = w.scene->CreateObject("Label");
  label.SetLocalPosition({0, -2, 0});
  auto* t = label.Add<TextLabel>();
  t->Rect = {5, 3};
  t->Size = 0.21f;  // three screen pixels per font pixel
  t->Text = "DISC DUEL 0123456789\nThe quick brown fox jumps\nover the lazy dog.\n.,:;!?'\"-+/()%&#*=<>_@ ~";
  SceneObject& big = w.scene->CreateObject("Big");
  big.SetLocalPosition({0, -3.8f, 0});
  auto* b = big.Add<TextLabel>();
  b->Size = 0.56f;
  b->Tint = {1, 0.8f, 0.1f, 1};
  b->Text = "WINNER!";
  w.render->Draw(*w.scene);

  std::string path = std::string(DD_BINARY_DIR) + "/render_preview.png";
  std::remove(path.c_str());
  ASSERT_TRUE(w.render->SavePNG(path));
  SDL_Surface* img = IMG_Load(path.c_str());
  ASSERT_NE(img, nullptr) << IMG_GetError();
  EXPECT_EQ(img->w, 540);
  EXPECT_EQ(img->h, 960);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
  std::set<uint32_t> colours;
  for (int y = 0; y < argb->h; y += 4)
    for (int x = 0; x < argb->w; x += 4)
      colours.insert(static_cast<const uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x]);
  EXPECT_GT(colours.size(), 10u);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(img);
}

TEST(SdlRenderBackend, FactoryReportsAMissingDisplay) {
  // a video driver that does not exist stands for a machine without a display
  SDL_setenv("SDL_VIDEODRIVER", "nonexistent-driver", 1);
  std::string error;
  auto b = SdlRenderBackend::Create({}, &error);
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_EQ(b, nullptr);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

}  // namespace

namespace {

TEST(SdlRenderBackend, WindowModeDrawsAndKeepsTheLastFrame) {
#if defined(__SANITIZE_ADDRESS__)
  // SDL's renderer for an offscreen-driver window leaks inside the driver at exit, which the
  // leak checker would blame on this test; the headless tests cover the drawing itself.
  GTEST_SKIP() << "window mode is not checked under the address sanitizer";
#endif
  std::string error;
  SdlRenderBackend::Options o;
  o.keepLastFrame = true;
  // the software renderer keeps the test off the machine's GL drivers (which leak at exit)
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  auto b = SdlRenderBackend::Create(o, &error);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  if (!b) GTEST_SKIP() << "no window on this video driver: " << error;
  EXPECT_NE(b->Window(), nullptr);
  EXPECT_GT(b->Width(), 0);
  RenderTestWorld w(std::move(b));
  w.Camera({0, 0}, 4.8f, {0, 0.5f, 0, 1});
  w.Sprite("Card", "Samples/Quadrants", {0, 0});
  w.render->Draw(*w.scene);
  std::string path = std::string(DD_BINARY_DIR) + "/render_window.png";
  std::remove(path.c_str());
  ASSERT_TRUE(w.render->SavePNG(path));
  SDL_Surface* img = IMG_Load(path.c_str());
  ASSERT_NE(img, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
  auto at = [&](int x, int y) { return static_cast<const uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x]; };
  EXPECT_EQ(at(5, 5), 0xff008000u);                         // the background
  EXPECT_EQ(at(argb->w / 2 - 20, argb->h / 2 - 20), kRed);  // the card's top-left quarter
  SDL_FreeSurface(argb);
  SDL_FreeSurface(img);
}

}  // namespace
