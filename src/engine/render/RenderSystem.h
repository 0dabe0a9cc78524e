#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/BandedDrawing.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderLayers.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class Scene;
class SceneObject;
class Camera;
class SpriteRenderer;
class TextLabel;
class TiledSurface;

// What one Draw cost, for benchmarks.
struct DrawStats {
  int drawCalls = 0;  // backend calls (runs of quads with one texture)
  int quads = 0;
  double ms = 0;      // wall time of Draw
};

// The drawing service: owns the backend, the pictures and the fonts, and draws a scene
// through its camera, back to front by layer, then Order, then creation order.
class RenderSystem {
 public:
  using Log = std::function<void(const std::string&)>;
  RenderSystem(std::unique_ptr<RenderBackend> backend, SpriteLibrary sprites, RenderLayers layers = {},
               Log log = {});
  // Sprites/, Fonts/ and Render.yaml of a content folder. Throws ContentError.
  // `picturesDir`: the sprites baked when the program was built (empty: draw them all now).
  static std::unique_ptr<RenderSystem> Load(const std::string& contentDir, std::unique_ptr<RenderBackend> backend,
                                            Log log = {}, const std::string& picturesDir = "");

  void AddFont(const std::string& name, BitmapFont font);
  const BitmapFont* Font(const std::string& name) const;  // null when unknown
  // Width and height a label's text takes once laid out (wrapped lines and the rim
  // included), in the label's own units before its transform; (0, 0) for no text.
  Vec2 TextExtent(const TextLabel& t) const;

  void Draw(const Scene& scene);
  // Pictures a coming scene shows: those of `names` that are sprites are drawn ahead before
  // any other and whatever their size, so many rows on each frame that drew nothing new, for
  // as long as the scene active now stays. A loading screen readies the court it opens.
  void DrawAheadFirst(const Scene& scene, const std::vector<std::string>& names);
  // Whether any picture still waits to be drawn from its shapes: only then is there anything
  // to ask for ahead (never where every picture was baked, as on the desktop).
  bool PicturesWaiting() const;
  // Takes the scene's camera for the coordinate conversions without drawing.
  void UpdateView(const Scene& scene);
  bool SavePNG(const std::string& path) { return backend_->SavePNG(path); }

  // The active object named "Camera" with a Camera, else the first active Camera; null if none.
  Camera* MainCamera(const Scene& scene) const;
  // Pixels: origin top-left, y down; the view of the last Draw / UpdateView.
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 world) const;
  int ScreenWidth() const { return backend_->Width(); }
  int ScreenHeight() const { return backend_->Height(); }
  float Aspect() const;
  Vec2 ViewHalfSize() const { return {view_.halfW, view_.halfH}; }  // visible world half extents
  Vec2 ViewCenter() const { return view_.center; }

  const SpriteLibrary& Sprites() const { return sprites_; }
  const RenderLayers& Layers() const { return layers_; }
  RenderBackend& Backend() { return *backend_; }
  const DrawStats& Stats() const { return stats_; }

 private:
  struct View {
    Vec2 center;
    float halfW = 4.8f * 540.0f / 960.0f, halfH = 4.8f;
  };
  struct Batch;
  int LayerIndex(const std::string& name);
  // The sprite's texture (or its flat-colour silhouette), made the first time it is asked for.
  int TextureOf(int id, bool silhouette);
  // The texture of the sprite's pixels; a failure is logged and gives a negative number.
  int Upload(const Sprite& sprite, const Image& pixels);
  // Where pictures wait to be drawn when first shown (see SpriteLibrary::Drawing), a frame
  // that drew nothing new takes a step on those asked for ahead, or else draws one more small
  // one not shown yet (or parses the file it is in, drawing it on the next such frame), so the
  // effects a match meets later cost nothing then. A library whose pictures are all at hand
  // has nothing to draw ahead.
  void DrawAhead(const Scene& scene);
  // A frame's share of the work on the pictures asked for ahead; false when none is left.
  bool DrawAheadAskedFor(const Scene& scene);
  void DrawSprite(const SpriteRenderer& s, const Affine& m, Batch& batch);
  void DrawTiled(const TiledSurface& t, const Affine& m, Batch& batch);
  void DrawText(const TextLabel& t, const Affine& m, Batch& batch);
  // The named font, else Default; end() when there is neither.
  std::map<std::string, BitmapFont>::const_iterator ResolveFont(const std::string& name) const;
  void Quad(Batch& batch, int texture, const Affine& m, const Vec2 corners[4], const Vec2 uvs[4], Color tint);

  std::unique_ptr<RenderBackend> backend_;
  SpriteLibrary sprites_;
  RenderLayers layers_;
  Log log_;
  std::vector<int> spriteTextures_, silhouetteTextures_;  // by sprite id
  std::map<std::string, BitmapFont> fonts_;
  std::map<std::string, int> fontTextures_;
  std::set<std::string> warned_;  // unknown layers and fonts, logged once each
  View view_;
  DrawStats stats_;
  bool drewNew_ = false;   // this frame made a texture on first sight
  size_t aheadNext_ = 0;   // the next sprite id to consider drawing ahead
  std::deque<int> askedAhead_;     // DrawAheadFirst's sprites, first in front
  std::string askedWhile_;         // the scene they were asked for in
  std::optional<BandedDrawing> banded_;  // the front one's rows drawn so far
};

}  // namespace engine
