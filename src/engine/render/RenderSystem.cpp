/*
 * Draw collects the enabled sprites, labels and tiled surfaces of active objects, sorts them and
 * turns them into quads. Quad converts corners to pixels, drops what cannot be seen and gathers
 * runs of one texture in a Batch. Sprite textures live in tables indexed by sprite id; TextureOf
 * fills a slot on first use, and DrawAhead fills more on frames that drew nothing new. The shared
 * view_ must be set before quads are placed, which is why Draw starts with UpdateView.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Threading.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TiledSurface.h"

namespace engine {

namespace {
// Differs from the -1 of a failed CreateTexture, so a picture that failed is not tried again on
// every frame.
constexpr int kNotMade = -2;  // a texture made when its sprite is first drawn
}  // namespace

namespace fs = std::filesystem;

namespace {
constexpr int kMaxTiles = 4096;  // per surface: past this the picture is too fine to see anyway

// Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// Quads in a row that share a texture go to the backend as one call.
struct RenderSystem::Batch {
  RenderBackend& backend;
  int texture = -1;
  std::vector<RenderVertex> vertices;
  // Vertices are cleared even when the texture is negative, so they cannot leak into the next
  // texture's run.
  void Flush() {
    if (!vertices.empty() && texture >= 0) backend.DrawTriangles(texture, vertices);
    vertices.clear();
  }
  // Call this before adding vertices: a change of texture first sends those gathered for the old
  // one.
  void Use(int tex) {
    if (tex != texture) {
      Flush();
      texture = tex;
    }
  }
};

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend, SpriteLibrary sprites, RenderLayers layers, Log log)
    : backend_(std::move(backend)), sprites_(std::move(sprites)), layers_(std::move(layers)), log_(std::move(log)) {
  // Textures are made on first sight: a start draws only what its first screen shows, and a
  // baked picture's pixels are read from disk just long enough to be uploaded.
  spriteTextures_.assign(static_cast<size_t>(sprites_.Count()), kNotMade);
  silhouetteTextures_.assign(static_cast<size_t>(sprites_.Count()), kNotMade);
  // Gives the coordinate conversions a usable view before the first Draw.
  view_.halfW = view_.halfH * Aspect();
}

std::unique_ptr<RenderSystem> RenderSystem::Load(const std::string& contentDir, std::unique_ptr<RenderBackend> backend,
                                                 Log log, const std::string& picturesDir) {
  fs::path dir(contentDir);
  // with no thread to draw beside, a picture not baked is drawn when it is first shown
  auto sprites = SpriteLibrary::LoadDir((dir / "Sprites").string(), picturesDir,
                                        kThreadsAvailable ? SpriteLibrary::Drawing::AtLoad
                                                          : SpriteLibrary::Drawing::WhenWanted);
  auto layers = RenderLayers::LoadFile((dir / "Render.yaml").string());
  auto rs = std::make_unique<RenderSystem>(std::move(backend), std::move(sprites), std::move(layers), std::move(log));
  std::error_code ec;
  std::vector<fs::path> fonts;
  // The error_code forms do not throw on a missing Fonts folder; the loop then ends and no fonts
  // are added.
  for (auto it = fs::directory_iterator(dir / "Fonts", ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".yaml") fonts.push_back(it->path());
  // Directory order is unspecified; sorting makes fonts load in the same order everywhere.
  std::sort(fonts.begin(), fonts.end());
  // The file name without its extension is the font's name, so Default.yaml supplies the fallback
  // that ResolveFont looks for.
  for (const auto& f : fonts) rs->AddFont(f.stem().string(), BitmapFont::LoadFile(f.string()));
  return rs;
}

void RenderSystem::AddFont(const std::string& name, BitmapFont font) {
  // The atlas has to be uploaded before the font is moved into the map on the next line.
  fontTextures_[name] = backend_->CreateTexture(font.Atlas(), true);
  fonts_.insert_or_assign(name, std::move(font));
}

const BitmapFont* RenderSystem::Font(const std::string& name) const {
  auto it = fonts_.find(name);
  return it == fonts_.end() ? nullptr : &it->second;
}

// The id must be a valid sprite id, as it indexes the table unchecked. The slot is held by
// reference, so the handle written below is what later calls return.
int RenderSystem::TextureOf(int id, bool silhouette) {
  int& texture = (silhouette ? silhouetteTextures_ : spriteTextures_)[static_cast<size_t>(id)];
  if (texture == kNotMade) {
    const Sprite* sp = sprites_.Get(id);
    // Read before Pixels is called, to record the state the picture was found in. Once set, the
    // flag holds for the rest of the frame and keeps Draw from adding work ahead.
    drewNew_ = drewNew_ || sprites_.Pending(id).pending;
    Image pixels = sprites_.Pixels(id);
    texture = Upload(*sp, silhouette ? pixels.Silhouette() : pixels);
  }
  return texture;
}

int RenderSystem::Upload(const Sprite& sprite, const Image& pixels) {
  const int texture = backend_->CreateTexture(pixels, sprite.pixelArt);
  if (texture < 0 && log_) log_("render: the pixels of sprite '" + sprite.name + "' could not be read");
  return texture;
}

// A new request replaces the old one, including a picture whose rows are half drawn. Unknown
// names, repeats and pictures no longer pending are left out; the rest keep the order of the
// names.
void RenderSystem::DrawAheadFirst(const Scene& scene, const std::vector<std::string>& names) {
  askedAhead_.clear();
  banded_.reset();
  askedWhile_ = scene.ActiveSceneName();
  std::set<int> seen;
  for (const std::string& name : names) {
    const int id = sprites_.Id(name);
    if (id >= 0 && sprites_.Pending(id).pending && seen.insert(id).second) askedAhead_.push_back(id);
  }
}

// A slot that holds a handle, even a failed one, no longer counts as waiting. Silhouettes are not
// considered.
bool RenderSystem::PicturesWaiting() const {
  for (size_t id = 0; id < spriteTextures_.size(); ++id)
    if (spriteTextures_[id] == kNotMade && sprites_.Pending(static_cast<int>(id)).pending) return true;
  return false;
}

// True means this frame's share was spent here, so DrawAhead must not add a picture of its own.
bool RenderSystem::DrawAheadAskedFor(const Scene& scene) {
  // a frame's share, about 5 ms here and more in a slow page: the screen that asks waits for
  // its next scene, so a frame may give more to drawing than a match's frames could
  constexpr uint64_t kFrameBudget = 1'000'000;
  // A change of scene cancels the request, finished or not.
  if (!askedAhead_.empty() && scene.ActiveSceneName() != askedWhile_) askedAhead_.clear();
  if (askedAhead_.empty()) {
    banded_.reset();
    return false;
  }
  uint64_t budget = kFrameBudget;
  while (!askedAhead_.empty() && budget > 0) {
    const int id = askedAhead_.front();
    if (spriteTextures_[static_cast<size_t>(id)] == kNotMade) {
      // a file still to parse takes a frame of its own
      if (sprites_.Pending(id).unparsedText > 0) {
        // Parsing starts only while the budget is untouched. Otherwise the frame ends here and the
        // same picture is still in front next time.
        if (budget == kFrameBudget) sprites_.ReadAhead(id);
        return true;
      }
      if (!banded_) {
        // Without a drawing to take in bands, the picture is made whole through TextureOf.
        std::shared_ptr<const SpriteDrawing> drawing = sprites_.DrawingOf(id);
        if (!drawing) {
          TextureOf(id, false);
          askedAhead_.pop_front();
          continue;
        }
        banded_.emplace(std::move(drawing));
      }
      // Unfinished rows stay in banded_, and the id stays in front, so the next call resumes the
      // same picture.
      if (!banded_->Step(budget)) return true;
      // Fills the slot directly, since TextureOf would ask the library for the pixels instead of
      // using the rows just finished.
      spriteTextures_[static_cast<size_t>(id)] = Upload(*sprites_.Get(id), banded_->Finish());
    }
    // drawn now, or shown (and so drawn whole) while its rows were under way
    askedAhead_.pop_front();
    banded_.reset();
  }
  return true;
}

void RenderSystem::DrawAhead(const Scene& scene) {
  if (DrawAheadAskedFor(scene)) return;
  // small enough to draw inside a frame's spare time, even in a slow page; anything larger
  // (a court's floor) waits for its scene, or for a scene before it to ask for it
  constexpr uint64_t kMaxPixels = 256 * 256;
  constexpr size_t kMaxText = 24 * 1024;
  // aheadNext_ is kept between frames and only moves forward, so a picture passed over as too
  // large is not considered here again.
  for (; aheadNext_ < spriteTextures_.size(); ++aheadNext_) {
    const int id = static_cast<int>(aheadNext_);
    if (spriteTextures_[aheadNext_] != kNotMade) continue;
    const SpriteLibrary::PendingWork work = sprites_.Pending(id);
    // A 256 x 256 picture (65536 pixels) is still taken, one of 257 x 256 is not. When parsing
    // returns below, aheadNext_ stays put so that this sprite is looked at again.
    if (!work.pending || work.pixels > kMaxPixels || work.unparsedText > kMaxText) continue;
    // a file still to parse takes this frame; its picture is drawn on the next quiet one
    if (work.unparsedText > 0) return sprites_.ReadAhead(id);
    TextureOf(id, false);
    ++aheadNext_;
    return;
  }
}

// A height of zero gives 1 instead of a division by zero; 540 x 960 gives 0.5625.
float RenderSystem::Aspect() const {
  int h = backend_->Height();
  return h > 0 ? static_cast<float>(backend_->Width()) / static_cast<float>(h) : 1.0f;
}

// The search goes on after the first usable camera, because a later object named "Camera" still
// wins over it.
Camera* RenderSystem::MainCamera(const Scene& scene) const {
  Camera* first = nullptr;
  for (SceneObject* o : scene.AllObjects()) {
    if (!o->ActiveInHierarchy()) continue;
    Camera* c = o->Get<Camera>();
    if (!c || !c->Enabled()) continue;
    if (o->Name() == "Camera") return c;
    if (!first) first = c;
  }
  return first;
}

void RenderSystem::UpdateView(const Scene& scene) {
  // Starting from the defaults means a scene without a camera is seen from the world's origin, not
  // from the previous scene's view.
  view_ = View{};
  if (Camera* cam = MainCamera(scene)) {
    view_.halfH = cam->OrthographicSize > 0 ? cam->OrthographicSize : View{}.halfH;
    view_.center = cam->Object().Position().xy();
  }
  // Width follows from height and output shape: half height 4.8 at 540 x 960 gives half width 2.7.
  view_.halfW = view_.halfH * Aspect();
}

// Maps the view to -1..1, then to pixels, turning y over. With centre (0, 0), half sizes 2.7 and
// 4.8 and a 540 x 960 output, world (1.35, 0) lands on pixel (405, 480).
Vec2 RenderSystem::WorldToScreen(Vec2 w) const {
  float sw = static_cast<float>(ScreenWidth()), sh = static_cast<float>(ScreenHeight());
  return {((w.x - view_.center.x) / view_.halfW + 1.0f) * 0.5f * sw,
          (1.0f - (w.y - view_.center.y) / view_.halfH) * 0.5f * sh};
}

// The inverse of WorldToScreen: pixel (405, 480) in the same view gives (1.35, 0) again. Sizes are
// held to at least 1 because they are divisors here.
Vec2 RenderSystem::ScreenToWorld(Vec2 p) const {
  float sw = static_cast<float>(std::max(1, ScreenWidth())), sh = static_cast<float>(std::max(1, ScreenHeight()));
  return {view_.center.x + (p.x / sw * 2.0f - 1.0f) * view_.halfW,
          view_.center.y + (1.0f - p.y / sh * 2.0f) * view_.halfH};
}

int RenderSystem::LayerIndex(const std::string& name) {
  int i = layers_.Index(name);
  if (i >= 0) return i;
  // The prefix keeps layer names apart from font names in the shared set. A name is marked as seen
  // even when there is no log.
  if (warned_.insert("layer:" + name).second && log_)
    log_("render: unknown layer '" + name + "', drawn in Default");
  return layers_.DefaultIndex();
}

void RenderSystem::Draw(const Scene& scene) {
  auto start = std::chrono::steady_clock::now();
  UpdateView(scene);
  Camera* cam = MainCamera(scene);
  backend_->BeginFrame(cam ? cam->Background : Color{0, 0, 0, 1});

  // Holds bare pointers into the scene, so the scene must not change until the items are drawn.
  struct Item {
    int layer, order;
    const Component* c;
    const SceneObject* o;
  };
  std::vector<Item> items;
  for (SceneObject* o : scene.AllObjects()) {
    if (!o->ActiveInHierarchy()) continue;
    for (const auto& c : o->Components()) {
      if (!c->Enabled()) continue;
      if (auto* s = ComponentCast<SpriteRenderer>(c.get()))
        items.push_back({LayerIndex(s->Layer), s->Order, c.get(), o});
      else if (auto* t = ComponentCast<TextLabel>(c.get()))
        items.push_back({LayerIndex(t->Layer), t->Order, c.get(), o});
      else if (auto* ts = ComponentCast<TiledSurface>(c.get()))
        items.push_back({LayerIndex(ts->Layer), ts->Order, c.get(), o});
    }
  }
  // stable: equal layer and order keep creation order
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    // Order counts only inside a layer: layer 1 with order 50 is drawn before layer 2 with order
    // -3.
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });

  stats_ = {};
  drewNew_ = false;
  Batch batch{*backend_, -1, {}};
  for (const Item& it : items) {
    Affine m = it.o->WorldMatrix();
    if (auto* s = ComponentCast<SpriteRenderer>(it.c))
      DrawSprite(*s, m, batch);
    else if (auto* t = ComponentCast<TextLabel>(it.c))
      DrawText(*t, m, batch);
    else if (auto* ts = ComponentCast<TiledSurface>(it.c))
      DrawTiled(*ts, m, batch);
  }
  // The last run has no change of texture after it to send it, so it must be flushed before the
  // frame ends.
  batch.Flush();
  backend_->EndFrame();
  // Comes after EndFrame, so the extra work does not hold back this frame's drawing. Its time
  // still counts in stats_.ms.
  if (!drewNew_) DrawAhead(scene);
  // The backend's own count can exceed the number of batches: SdlRenderBackend counts each
  // rectangle it copies as a call.
  stats_.drawCalls = backend_->FrameDrawCalls();
  stats_.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Corners and uvs run in step: top-left, top-right, bottom-right, bottom-left before the
// transform. Corners are in the object's own units, and m takes them to the world.
void RenderSystem::Quad(Batch& batch, int texture, const Affine& m, const Vec2 corners[4], const Vec2 uvs[4],
                        Color tint) {
  // A negative handle is a picture that could not be uploaded; it is skipped without stopping the
  // frame.
  if (texture < 0 || tint.a <= 0) return;
  RenderVertex v[4];
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (int i = 0; i < 4; ++i) {
    Vec2 p = WorldToScreen(m.Apply(Vec3(corners[i].x, corners[i].y, 0)).xy());
    v[i] = {p.x, p.y, uvs[i].x, uvs[i].y, Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // off screen, or edge-on after a turn about x or y
  if (maxX < 0 || maxY < 0 || minX > static_cast<float>(ScreenWidth()) || minY > static_cast<float>(ScreenHeight()))
    return;
  // Switching texture after the visibility tests keeps a skipped quad from splitting a run.
  batch.Use(texture);
  // SdlRenderBackend::SquareCopy relies on this order: it reads the corners from vertices 0, 1, 2
  // and 5 to recognise an upright rectangle.
  for (int i : {0, 1, 2, 0, 2, 3}) batch.vertices.push_back(v[i]);
  ++stats_.quads;
}

void RenderSystem::DrawSprite(const SpriteRenderer& s, const Affine& m, Batch& batch) {
  const Sprite* sp = sprites_.Get(s.Sprite.id);
  if (!sp) return;
  // The pivot is a fraction of the size from the lower left and lands on the object's origin: size
  // (2, 4) with pivot (0.5, 0.25) spans (-1, -1) to (1, 3).
  Vec2 lo{-sp->pivot.x * sp->size.x, -sp->pivot.y * sp->size.y};
  Vec2 hi{lo.x + sp->size.x, lo.y + sp->size.y};
  float fx = s.FlipX ? -1.0f : 1.0f, fy = s.FlipY ? -1.0f : 1.0f;  // mirrored about the pivot
  // A flip negates positions while the uvs stay with their corners. With the pivot at the left
  // edge, a sprite spanning 0..2 then spans 0..-2.
  Vec2 corners[4] = {{lo.x * fx, hi.y * fy}, {hi.x * fx, hi.y * fy}, {hi.x * fx, lo.y * fy}, {lo.x * fx, lo.y * fy}};
  Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Quad(batch, TextureOf(s.Sprite.id, s.FlatColor), m, corners, uvs, s.Tint);
}

void RenderSystem::DrawTiled(const TiledSurface& t, const Affine& m, Batch& batch) {
  const Sprite* sp = sprites_.Get(t.Texture.id);
  // Written as !(x > 0) so that NaN is refused along with zero and negative values.
  if (!sp || !(t.Tiling.x > 0) || !(t.Tiling.y > 0) || !(t.Size.x > 0) || !(t.Size.y > 0)) return;
  // The + 1 allows for the extra piece an offset can cause. Tiling 63 x 63 gives 64 * 64 = 4096
  // and is drawn; 64 x 63 gives 4160 and the whole surface is left out.
  if (std::ceil(t.Tiling.x + 1) * std::ceil(t.Tiling.y + 1) > kMaxTiles) return;
  int tex = TextureOf(t.Texture.id, false);
  // Repeat coordinates run from Offset to Offset + Tiling; one quad per whole repeat they
  // cross, clipped at the surface's edges (u along +x, v along +y from the picture's bottom).
  auto cuts = [](float from, float span) {
    // From 0.25 over a span of 2 the cuts are 0.25, 1, 2 and 2.25: a part, a whole repeat and a
    // part.
    std::vector<float> c{from};
    for (float k = std::floor(from) + 1; k < from + span; k += 1) c.push_back(k);
    c.push_back(from + span);
    return c;
  };
  std::vector<float> us = cuts(t.Offset.x, t.Tiling.x), vs = cuts(t.Offset.y, t.Tiling.y);
  // Puts a repeat coordinate on a surface centred on its origin: with width 8, offset 0.25 and
  // tiling 2, u = 1 gives -4 + 0.75 / 2 * 8 = -1.
  auto toX = [&](float u) { return -t.Size.x * 0.5f + (u - t.Offset.x) / t.Tiling.x * t.Size.x; };
  auto toY = [&](float v) { return -t.Size.y * 0.5f + (v - t.Offset.y) / t.Tiling.y * t.Size.y; };
  for (size_t j = 0; j + 1 < vs.size(); ++j)
    for (size_t i = 0; i + 1 < us.size(); ++i) {
      float u0 = us[i], u1 = us[i + 1], v0 = vs[j], v1 = vs[j + 1];
      // Both ends are measured from the cell of the lower one, so a piece from 1 to 2 gets 0 to 1;
      // taking each end's own fraction would give 0 to 0.
      float cell = std::floor(u0), row = std::floor(v0);
      // v is turned over because surface coordinates grow upwards and texture rows downwards.
      float tu0 = u0 - cell, tu1 = u1 - cell, tv0 = 1.0f - (v0 - row), tv1 = 1.0f - (v1 - row);
      Vec2 corners[4] = {{toX(u0), toY(v1)}, {toX(u1), toY(v1)}, {toX(u1), toY(v0)}, {toX(u0), toY(v0)}};
      Vec2 uvs[4] = {{tu0, tv1}, {tu1, tv1}, {tu1, tv0}, {tu0, tv0}};
      Quad(batch, tex, m, corners, uvs, t.Tint);
    }
}

std::map<std::string, BitmapFont>::const_iterator RenderSystem::ResolveFont(const std::string& name) const {
  auto it = fonts_.find(name);
  return it != fonts_.end() ? it : fonts_.find("Default");
}

// Uses the same font choice and layout as DrawText, so the measure matches what is drawn. It spans
// the glyph boxes, not t.Rect.
Vec2 RenderSystem::TextExtent(const TextLabel& t) const {
  auto it = ResolveFont(t.Font);
  if (t.Text.empty() || it == fonts_.end()) return {0, 0};
  TextBlock block = LayoutText(it->second, t.Text, t.Size, t.Alignment, t.VerticalAlignment, t.Rect, t.Wrap);
  if (block.glyphs.empty()) return {0, 0};
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (const PlacedGlyph& g : block.glyphs)
    minX = std::min(minX, g.lo.x), maxX = std::max(maxX, g.hi.x), minY = std::min(minY, g.lo.y),
    maxY = std::max(maxY, g.hi.y);
  // The rim adds one font pixel on each side: a unit of 0.1 makes both sizes 0.2 larger.
  const float rim = t.Outline.a > 0 ? 2 * block.unit : 0;
  return {maxX - minX + rim, maxY - minY + rim};
}

void RenderSystem::DrawText(const TextLabel& t, const Affine& m, Batch& batch) {
  if (t.Text.empty()) return;
  auto it = ResolveFont(t.Font);
  // A found name that differs from the one asked for means the fallback was taken.
  if (it != fonts_.end() && it->first != t.Font && warned_.insert("font:" + t.Font).second && log_)
    log_("render: unknown font '" + t.Font + "', using Default");
  if (it == fonts_.end()) return;
  const BitmapFont* font = &it->second;
  // Looked up by the resolved name: with an unknown t.Font, operator[] would insert handle 0 and
  // draw from another texture.
  int tex = fontTextures_[it->first];
  float aw = static_cast<float>(font->Atlas().width), ah = static_cast<float>(font->Atlas().height);
  TextBlock block = LayoutText(*font, t.Text, t.Size, t.Alignment, t.VerticalAlignment, t.Rect, t.Wrap);
  auto glyphs = [&](Vec2 shift, Color tint) {
    for (const PlacedGlyph& g : block.glyphs) {
      Vec2 lo{g.lo.x + shift.x, g.lo.y + shift.y}, hi{g.hi.x + shift.x, g.hi.y + shift.y};
      Vec2 corners[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
      // Atlas pixels become 0..1: x 32 and width 8 in an atlas 128 wide give 0.25 to 0.3125.
      float u0 = static_cast<float>(g.atlasX) / aw, u1 = static_cast<float>(g.atlasX + g.width) / aw;
      float v0 = static_cast<float>(g.atlasY) / ah, v1 = static_cast<float>(g.atlasY + g.height) / ah;
      Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
      Quad(batch, tex, m, corners, uvs, tint);
    }
  };
  if (t.Outline.a > 0) {
    // the glyphs again, one font pixel off in the eight directions, make the rim
    Color rim = t.Outline;
    // The rim fades with its text: outline alpha 0.8 under tint alpha 0.5 gives 0.4.
    rim.a *= t.Tint.a;
    const float u = block.unit;
    // Each glyph costs eight more quads, so ten outlined glyphs make up to 90 in all. They share
    // the atlas texture and so stay in one batch.
    for (Vec2 d : {Vec2{-u, 0}, Vec2{u, 0}, Vec2{0, -u}, Vec2{0, u}, Vec2{-u, -u}, Vec2{u, -u}, Vec2{-u, u},
                   Vec2{u, u}})
      glyphs(d, rim);
  }
  // The text itself goes last, to lie on top of its rim.
  glyphs({0, 0}, t.Tint);
}

}  // namespace engine
