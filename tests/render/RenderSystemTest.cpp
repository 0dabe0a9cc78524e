#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestWorld.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TiledSurface.h"

using namespace engine;

namespace {

struct NullWorld : RenderTestWorld {
  NullRenderBackend* null;
  explicit NullWorld(std::unique_ptr<NullRenderBackend> b = std::make_unique<NullRenderBackend>())
      : RenderTestWorld(std::move(b)) {
    null = static_cast<NullRenderBackend*>(&render->Backend());
  }
  // The red byte of every drawn quad's tint, in draw order: tests tag their pictures by it.
  std::vector<int> QuadTags() const {
    std::vector<int> tags;
    for (const auto& d : null->Draws())
      for (size_t i = 0; i < d.vertices.size(); i += 6) tags.push_back(d.vertices[i].r);
    return tags;
  }
  std::vector<RenderVertex> AllVertices() const {
    std::vector<RenderVertex> v;
    for (const auto& d : null->Draws()) v.insert(v.end(), d.vertices.begin(), d.vertices.end());
    return v;
  }
};

Color Tag(int r) { return {static_cast<float>(r) / 255.0f, 1, 1, 1}; }

TEST(RenderSystem, SortsByLayerThenOrderThenCreation) {
  NullWorld w;
  struct Pic {
    const char* layer;
    int order;
    int tag;
  };
  // created in this order; expected draw order by tag: 10, 20, 30, 40, 50, 60
  const Pic pics[] = {{"UI", 0, 50},          {"Court", 0, 20}, {"Background", 5, 10},
                      {"Characters", 1, 40},  {"Characters", -2, 30}, {"UI", 0, 60}};
  for (const auto& p : pics) {
    auto* s = w.Sprite("P", "Samples/Quadrants", {0, 0});
    s->Layer = p.layer;
    s->Order = p.order;
    s->Tint = Tag(p.tag);
  }
  w.render->Draw(*w.scene);
  EXPECT_EQ(w.QuadTags(), (std::vector<int>{10, 20, 30, 40, 50, 60}));
  // one texture throughout: a single backend call
  EXPECT_EQ(w.render->Stats().drawCalls, 1);
  EXPECT_EQ(w.render->Stats().quads, 6);
}

TEST(RenderSystem, UnknownLayersDrawInDefaultAndAreLoggedOnce) {
  NullWorld w;
  auto* court = w.Sprite("Court", "Samples/Quadrants", {0, 0});
  court->Layer = "Court";
  court->Tint = Tag(1);
  auto* odd = w.Sprite("Odd", "Samples/Quadrants", {0, 0});
  odd->Layer = "Nowhere";
  odd->Tint = Tag(3);
  auto* shadow = w.Sprite("Shadow", "Samples/Quadrants", {0, 0});
  shadow->Layer = "Shadows";  // before Default
  shadow->Tint = Tag(2);
  w.render->Draw(*w.scene);
  w.render->Draw(*w.scene);
  EXPECT_EQ(w.QuadTags(), (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(w.logged.size(), 1u);
  EXPECT_NE(w.logged[0].find("Nowhere"), std::string::npos);
}

TEST(RenderSystem, HiddenPicturesAreNotDrawn) {
  NullWorld w;
  SceneObject& parent = w.scene->CreateObject("Parent");
  SceneObject& child = w.scene->CreateObject("Child", &parent);
  child.Add<SpriteRenderer>()->Sprite = {w.render->Sprites().Id("Samples/Quadrants"), "Samples/Quadrants"};
  auto* off = w.Sprite("Off", "Samples/Quadrants", {0, 0});
  off->SetEnabled(false);
  w.Sprite("None", "Samples/NoSuchSprite", {0, 0});
  auto* far = w.Sprite("Far", "Samples/Quadrants", {50, 0});  // off screen
  (void)far;
  parent.SetActive(false);
  w.render->Draw(*w.scene);
  EXPECT_EQ(w.render->Stats().quads, 0);
  parent.SetActive(true);
  w.render->Draw(*w.scene);
  EXPECT_EQ(w.render->Stats().quads, 1);
}

TEST(RenderSystem, CameraNamedCameraWinsAndSetsTheBackground) {
  NullWorld w;
  SceneObject& other = w.scene->CreateObject("Other");
  other.Add<Camera>()->Background = {0, 0, 1, 1};
  EXPECT_EQ(w.render->MainCamera(*w.scene), other.Get<Camera>());
  SceneObject& cam = w.Camera({1, 2}, 2.0f, {1, 0, 0, 1});
  EXPECT_EQ(w.render->MainCamera(*w.scene), cam.Get<Camera>());
  w.render->Draw(*w.scene);
  EXPECT_EQ(w.null->LastClear(), (Color{1, 0, 0, 1}));
  cam.SetActive(false);
  EXPECT_EQ(w.render->MainCamera(*w.scene), other.Get<Camera>());
}

TEST(RenderSystem, ScreenAndWorldConvertBothWays) {
  NullWorld w;
  w.Camera({1, 2}, 2.0f);
  w.render->UpdateView(*w.scene);
  // 540 x 960: half height 2, half width 2 * 0.5625
  EXPECT_FLOAT_EQ(w.render->Aspect(), 0.5625f);
  Vec2 topLeft = w.render->ScreenToWorld({0, 0});
  EXPECT_NEAR(topLeft.x, 1 - 1.125f, 1e-5);
  EXPECT_NEAR(topLeft.y, 4, 1e-5);
  Vec2 centre = w.render->WorldToScreen({1, 2});
  EXPECT_NEAR(centre.x, 270, 1e-3);
  EXPECT_NEAR(centre.y, 480, 1e-3);
  for (Vec2 p : {Vec2{0, 0}, Vec2{123.5f, 800}, Vec2{540, 960}}) {
    Vec2 back = w.render->WorldToScreen(w.render->ScreenToWorld(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  // a wider screen shows more world across, the same height
  w.null->Resize(960, 960);
  w.render->UpdateView(*w.scene);
  EXPECT_NEAR(w.render->ScreenToWorld({0, 0}).x, 1 - 2.0f, 1e-5);
}

TEST(RenderSystem, BoundsFollowPivotScaleAndTurn) {
  NullWorld w;
  auto* s = w.Sprite("S", "Samples/Checker", {1, 1});  // 0.5 x 0.5, pivot at bottom-left
  auto b = s->Bounds();
  EXPECT_NEAR(b.center.x, 1.25f, 1e-5);
  EXPECT_NEAR(b.center.y, 1.25f, 1e-5);
  EXPECT_NEAR(b.size.x, 0.5f, 1e-5);
  s->Object().SetLocalScale({2, 1, 1});
  s->Object().SetLocalEuler({0, 0, 90});
  b = s->Bounds();
  EXPECT_NEAR(b.size.x, 0.5f, 1e-5);
  EXPECT_NEAR(b.size.y, 1.0f, 1e-5);
  EXPECT_NEAR(b.center.x, 0.75f, 1e-5);  // turned to the left of the pivot
  EXPECT_NEAR(b.center.y, 1.5f, 1e-5);
}

TEST(RenderSystem, TiledSurfaceSplitsIntoClippedRepeats) {
  NullWorld w;
  SceneObject& o = w.scene->CreateObject("Floor");
  auto* t = o.Add<TiledSurface>();
  t->Texture = {w.render->Sprites().Id("Samples/Quadrants"), "Samples/Quadrants"};
  t->Size = {2.5f, 1};
  t->Tiling = {2.5f, 1};
  t->Offset = {0.25f, 0};
  w.render->Draw(*w.scene);
  auto v = w.AllVertices();
  ASSERT_EQ(v.size(), 3u * 6);  // repeats 0.25..1, 1..2, 2..2.75
  // the first quad starts a quarter into the picture, the last stops three quarters in
  EXPECT_NEAR(v[0].u, 0.25f, 1e-5);
  EXPECT_NEAR(v[1].u, 1.0f, 1e-5);
  EXPECT_NEAR(v[12 + 1].u, 0.75f, 1e-5);
  // and the quads meet edge to edge across 2.5 units = 250 pixels
  EXPECT_NEAR(v[0].x, 270 - 125, 1e-2);
  EXPECT_NEAR(v[12 + 1].x, 270 + 125, 1e-2);
  t->Tiling = {0, 1};
  w.render->Draw(*w.scene);
  EXPECT_EQ(w.render->Stats().quads, 0);
}

TEST(RenderSystem, TextLabelsDrawGlyphsCentredOnTheObject) {
  NullWorld w;
  SceneObject& o = w.scene->CreateObject("Score");
  o.SetLocalPosition({1, 0, 0});
  auto* t = o.Add<TextLabel>();
  t->Text = "HI 42";
  t->Size = 0.7f;  // 0.1 units per font pixel: 10 screen pixels
  w.render->Draw(*w.scene);
  auto v = w.AllVertices();
  ASSERT_EQ(v.size(), 4u * 6);  // the space draws nothing
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const auto& p : v) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y),
                           maxY = std::max(maxY, p.y);
  EXPECT_NEAR((minX + maxX) / 2, 370, 1.0);  // centred on x = 1
  EXPECT_NEAR(minY, 480 - 35, 0.5);          // capitals (7 pixels) centred on y = 0
  EXPECT_NEAR(maxY, 480 + 35 + 20, 0.5);     // the cell goes on below the baseline
  t->Font = "NoSuchFont";
  w.render->Draw(*w.scene);
  EXPECT_EQ(w.render->Stats().quads, 4);  // falls back to Default
  EXPECT_EQ(w.logged.size(), 1u);
}

// A rim under pale words: the glyphs first in the outline colour, one font pixel out each
// way, faded with the text; the extent a caller fits into an area counts the rim.
TEST(RenderSystem, OutlinedTextDrawsItsRimUnderTheGlyphs) {
  NullWorld w;
  SceneObject& o = w.scene->CreateObject("Shout");
  auto* t = o.Add<TextLabel>();
  t->Text = "HI";
  t->Size = 0.7f;  // 0.1 units per font pixel: 10 screen pixels
  t->Tint = {1, 1, 1, 0.5f};
  const Vec2 plain = w.render->TextExtent(*t);
  t->Outline = {0, 0, 0, 1};
  w.render->Draw(*w.scene);
  auto v = w.AllVertices();
  ASSERT_EQ(v.size(), 2u * 6 * 9) << "each glyph: eight rim copies and itself";
  for (size_t i = 0; i < v.size(); i += 6) {
    const bool rim = i < 2u * 6 * 8;
    EXPECT_EQ(v[i].r, rim ? 0 : 255) << "quad " << i / 6;
    EXPECT_EQ(v[i].a, 128) << "the rim fades with the text";
  }
  // the first rim copy is the text one pixel (10 screen pixels) to the left
  EXPECT_NEAR(v[0].x, v[2u * 6 * 8].x - 10, 0.01);
  const Vec2 rimmed = w.render->TextExtent(*t);
  EXPECT_NEAR(rimmed.x, plain.x + 0.2f, 1e-4);
  EXPECT_NEAR(rimmed.y, plain.y + 0.2f, 1e-4);
  t->Text = "";
  EXPECT_EQ(w.render->TextExtent(*t), Vec2(0, 0));
  t->Text = "A very long line that wraps";
  t->Size = 0.2f;
  const float oneLine = w.render->TextExtent(*t).x;
  t->Wrap = true;
  t->Rect = {3, 4};
  const Vec2 wrapped = w.render->TextExtent(*t);
  EXPECT_GT(oneLine, 3.2f);
  EXPECT_LE(wrapped.x, 3.1f) << "a wrapped text is no wider than its rectangle and rim";
  EXPECT_GT(wrapped.y, 2 * 0.2f) << "and takes more than one line";
}

TEST(RenderComponents, EveryFieldReadsByName) {
  NullWorld w;
  ComponentRegistry reg;
  RegisterRenderComponents(reg);
  LoadContext ctx;
  ctx.file = "scene.yaml";
  ctx.spriteId = [&](const std::string& n) { return w.render->Sprites().Id(n); };
  YAML::Node label = YAML::Load(
      "{Text: 'GO', Tint: '#ff0000', Font: Default, Size: 0.3, Alignment: Right, VerticalAlignment: Bottom,"
      " Rect: [2, 1], Wrap: true, Layer: Popup, Order: 3, Outline: '#102030'}");
  auto c = reg.Create("TextLabel", YAML::Node("TextLabel"), label, ctx);
  auto* t = static_cast<TextLabel*>(c.get());
  EXPECT_EQ(t->Alignment, TextLabel::Align::Right);
  EXPECT_EQ(t->VerticalAlignment, TextLabel::VAlign::Bottom);
  EXPECT_EQ(t->Rect, Vec2(2, 1));
  EXPECT_TRUE(t->Wrap);
  EXPECT_EQ(t->Order, 3);
  EXPECT_NEAR(t->Outline.b, 0x30 / 255.0f, 1e-6);
  YAML::Node sprite = YAML::Load("{Sprite: Samples/Checker, FlipX: true, FlatColor: true, Layer: Court}");
  auto s = reg.Create("SpriteRenderer", YAML::Node("SpriteRenderer"), sprite, ctx);
  EXPECT_EQ(static_cast<SpriteRenderer*>(s.get())->Sprite.id, w.render->Sprites().Id("Samples/Checker"));
  EXPECT_TRUE(static_cast<SpriteRenderer*>(s.get())->FlatColor);
  for (const char* type : {"TiledSurface", "Camera"}) EXPECT_TRUE(reg.Has(type));
  EXPECT_THROW(reg.Create("TextLabel", YAML::Node("TextLabel"), YAML::Load("{Alignment: Sideways}"), ctx),
               ContentError);
}

}  // namespace

// Pictures become textures when first drawn, once each: a start pays only for what it shows.
TEST(RenderSystem, MakesATextureWhenAPictureIsFirstDrawn) {
  NullWorld w;
  const int fonts = w.null->TextureCount();
  auto* a = w.Sprite("A", "Samples/Quadrants", {0, 0});
  w.render->Draw(*w.scene);
  EXPECT_EQ(w.null->TextureCount(), fonts + 1);
  w.render->Draw(*w.scene);
  EXPECT_EQ(w.null->TextureCount(), fonts + 1) << "made once";
  a->FlatColor = true;  // its silhouette is a texture of its own
  w.render->Draw(*w.scene);
  EXPECT_EQ(w.null->TextureCount(), fonts + 2);
  EXPECT_TRUE(w.logged.empty());
  EXPECT_FALSE(w.render->PicturesWaiting()) << "pictures drawn at load leave nothing to ask for ahead";
}

// Where pictures are drawn when first shown, each quiet frame draws one more small picture
// ahead of need; a large one waits to be shown, and a frame that drew something new on first
// sight draws nothing more.
TEST(RenderSystem, QuietFramesDrawSmallPicturesAhead) {
  SpriteLibrary lib;
  lib.LoadText(R"(sprites:
  Small: {size: [1, 1], resolution: 32, shapes: [{circle: {radius: 0.4, fill: "#ff0000"}}]}
  Large: {size: [4, 4], resolution: 100, shapes: [{rect: {size: [3, 3], fill: "#00ff00"}}]}
  Shown: {size: [1, 1], resolution: 32, shapes: [{ring: {radius: 0.3, width: 0.1, fill: "#0000ff"}}]}
  Dots: {pixels_per_unit: 4, palette: {x: "#ffffff"}, rows: ["x."]}
)",
               "ahead.yaml", "", "ahead", SpriteLibrary::Drawing::WhenWanted);
  auto backend = std::make_unique<NullRenderBackend>();
  NullRenderBackend* null = backend.get();
  RenderSystem render(std::move(backend), std::move(lib));
  Services svc;
  svc.render = &render;
  Scene scene(svc);
  SceneObject& o = scene.CreateObject("Shown");
  o.Add<SpriteRenderer>()->Sprite = {render.Sprites().Id("Shown"), "Shown"};

  render.Draw(scene);
  EXPECT_EQ(null->TextureCount(), 1) << "the first frame drew Shown on sight, and nothing ahead";
  render.Draw(scene);
  EXPECT_EQ(null->TextureCount(), 2) << "a quiet frame: Small, ahead";
  for (int i = 0; i < 5; ++i) render.Draw(scene);
  EXPECT_EQ(null->TextureCount(), 2) << "Large waits to be shown; Dots needs no drawing";
}

namespace {

// Scenes that hold nothing: only their names change.
struct EmptyScenes : ObjectFactory {
  SceneObject* BuildTemplate(Scene&, const std::string&) override { return nullptr; }
  void BuildScene(Scene&, const std::string&) override {}
  bool HasScene(const std::string&) const override { return true; }
  bool HasTemplate(const std::string&) const override { return false; }
};

// A loading screen asks for the pictures of the scene it leads to: they are drawn before any
// other, a big one a band of rows per quiet frame, and only while the asking scene stays.
TEST(RenderSystem, PicturesAskedForAheadComeFirstABandAtATime) {
  auto world = [](NullRenderBackend*& null) {
    SpriteLibrary lib;
    lib.LoadText(R"(sprites:
  Small: {size: [1, 1], resolution: 32, shapes: [{circle: {radius: 0.4, fill: "#ff0000"}}]}
  Big: {size: [8, 8], resolution: 128, shapes: [{circle: {radius: 3.5, fill: "#00ff00", outline: "#000000", outline_width: 0.1}},
                                                  {ring: {radius: 2, width: 0.5, fill: "#0000ff"}}]}
)",
                 "ahead.yaml", "", "ahead", SpriteLibrary::Drawing::WhenWanted);
    auto backend = std::make_unique<NullRenderBackend>();
    null = backend.get();
    return std::make_unique<RenderSystem>(std::move(backend), std::move(lib));
  };
  EmptyScenes scenes;
  Services svc;
  Scene scene(svc);
  scene.SetFactory(&scenes);
  scene.LoadSceneNow("Loading");

  NullRenderBackend* null = nullptr;
  auto render = world(null);
  EXPECT_TRUE(render->PicturesWaiting());
  render->DrawAheadFirst(scene, {"Loading", "Big", "Small", "Big"});
  int frames = 0;
  while (null->TextureCount() == 0 && frames < 1000) {
    render->Draw(scene);
    ++frames;
  }
  EXPECT_GT(frames, 3) << "Big is drawn over several frames, and nothing before it";
  EXPECT_EQ(null->TextureCount(), 1);
  render->Draw(scene);
  EXPECT_EQ(null->TextureCount(), 2) << "then Small, next in the list";
  SceneObject& shown = scene.CreateObject("Shown");
  shown.Add<SpriteRenderer>()->Sprite = {render->Sprites().Id("Big"), "Big"};
  render->Draw(scene);
  EXPECT_EQ(null->TextureCount(), 2) << "Big is shown from the texture drawn ahead";
  EXPECT_FALSE(render->PicturesWaiting()) << "every picture is drawn";

  // the scene that asked has gone before Big was done: the rest of it is not drawn
  render = world(null);
  scene.LoadSceneNow("Loading");
  render->DrawAheadFirst(scene, {"Big"});
  render->Draw(scene);
  scene.LoadSceneNow("Court");
  for (int i = 0; i < 200; ++i) render->Draw(scene);
  EXPECT_EQ(null->TextureCount(), 1) << "only Small, drawn ahead as any small picture is";
}

}  // namespace
