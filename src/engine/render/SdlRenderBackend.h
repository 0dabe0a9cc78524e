#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "engine/render/RenderBackend.h"
#include "engine/render/WindowShape.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Draws with SDL: into a window, or headless into a software surface (ARGB8888), which
// gives the same pixels run to run.
class SdlRenderBackend : public RenderBackend {
 public:
  struct Options {
    bool headless = false;
    int width = 540, height = 960;
    std::string title;  // the window's
    Image icon;         // the window's picture on the desktop; empty: the system's own
    // Window mode: copy each frame before it is shown, so SavePNG has it (costs a read back).
    bool keepLastFrame = false;
    // Window mode: present in step with the display's refresh where the driver allows it.
    bool vsync = true;
    // Window mode: the window stays out of sight until Place() shapes it, so a remembered
    // size or full screen never shows as a jump from the first size.
    bool hidden = false;
  };
  // Null with *error set when there is no display or SDL cannot draw.
  static std::unique_ptr<SdlRenderBackend> Create(const Options& options, std::string* error);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  int CreateTexture(const Image& image, bool nearest) override;
  void BeginFrame(Color clear) override;
  void DrawTriangles(int texture, const std::vector<RenderVertex>& vertices) override;
  void EndFrame() override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool SavePNG(const std::string& path) override;

  SDL_Window* Window() const { return window_; }
  // Window mode: sizes, centres and shows the window.
  void Place(const WindowShape& shape);
  WindowShape Shape() const;
  // Full screen on the desktop's own resolution: no mode switch, so it comes and goes
  // at once and the other screens keep their pictures.
  void SetFullscreen(bool on);
  bool Fullscreen() const;
  // The room the window's screen leaves for windows, in window coordinates; 0 x 0 when unknown.
  void UsableScreen(int* width, int* height) const;
  bool Headless() const { return surface_ != nullptr; }
  // Presents wait for the display's refresh: a window whose driver has one and allows it
  // (SDL_RENDER_VSYNC=0 in the environment turns it off).
  bool Vsync() const { return vsync_; }
  // Output pixels per window coordinate (above 1 on high-density screens): mouse and touch
  // positions in window coordinates times this give the pixels of ScreenToWorld.
  float PixelsPerPoint() const;
  // The pixel at (x, y) of the headless surface as 0xAARRGGBB (0 outside or in window mode).
  uint32_t PixelAt(int x, int y) const;

 private:
  struct SquareQuad {
    SDL_Rect src;
    SDL_FRect dst;
    int flip = 0;
    RenderVertex colour;
  };
  bool SquareCopy(SDL_Texture* tex, const RenderVertex* quad, SquareQuad& out) const;
  // The part of a texture already stretched to the size it is drawn at and tinted, made once:
  // the software renderer blends a stretched or tinted copy through its slowest path.
  SDL_Texture* Stretched(int texture, const SquareQuad& sq, SDL_Rect& part);
  void DropStretched();
  void DropOldMarks();  // parts seen once and not again
  SdlRenderBackend() = default;
  void UpdateSize();
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;    // headless target
  SDL_Surface* lastFrame_ = nullptr;  // window mode copy for SavePNG
  bool videoInit_ = false;
  bool keepLastFrame_ = false;
  bool software_ = false;  // rectangles are blitted instead of filled as triangles
  bool vsync_ = false;
  int width_ = 0, height_ = 0;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the size a full-screen window returns to
  std::vector<SDL_Texture*> textures_;
  std::vector<bool> opaque_;  // by texture: every pixel fully opaque
  std::vector<char> scratch_;  // SDL vertices of one call
  // texture, source x, y, w, h, drawn w, h, flip, tint -> the copy and when it was last used
  using StretchKey = std::tuple<int, int, int, int, int, int, int, int, uint32_t>;
  struct StretchedCopy {
    SDL_Texture* texture = nullptr;  // none yet: a part seen once
    uint64_t lastUsed = 0;
  };
  std::map<StretchKey, StretchedCopy> stretched_;
  uint64_t frame_ = 0;
  size_t stretchedPixels_ = 0;
  size_t marks_ = 0;  // entries without a copy yet
};

}  // namespace engine
