#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/PngFile.h"
#include "engine/render/WindowIcon.h"

namespace engine {

namespace {
constexpr Uint32 kTargetFormat = SDL_PIXELFORMAT_ARGB8888;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Whether presents of this renderer wait for a display refresh the driver really has: a GL
// driver that refused its swap interval (a virtual display) and the software renderer have none.
bool RefreshIsReal(const SDL_RendererInfo& info) {
  if (info.flags & SDL_RENDERER_SOFTWARE) return false;
  if (SDL_strncmp(info.name, "opengl", 6) == 0) return SDL_GL_GetSwapInterval() != 0;
  return true;
}
}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(const Options& o, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return std::unique_ptr<SdlRenderBackend>();
  };
  std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
  b->keepLastFrame_ = o.keepLastFrame;
  int w = std::max(1, o.width), h = std::max(1, o.height);
  if (o.headless) {
    b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kTargetFormat);
    if (!b->surface_) return fail("cannot make the offscreen picture");
    b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    if (!b->renderer_) return fail("cannot make the software renderer");
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display (SDL video did not start)");
    b->videoInit_ = true;
    const Uint32 shown = o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    b->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | shown);
    if (!b->window_) return fail("no display (cannot open a window)");
    b->windowedWidth_ = w;
    b->windowedHeight_ = h;
    SetWindowIcon(b->window_, o.icon);
    // Presents wait for the display's refresh where the driver allows it, so a picture never
    // tears; where it refuses, the next choice goes on without (the game keeps its own time).
    const Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    for (Uint32 flags : {SDL_RENDERER_ACCELERATED | vsync, Uint32{SDL_RENDERER_ACCELERATED},
                         SDL_RENDERER_SOFTWARE | vsync, Uint32{SDL_RENDERER_SOFTWARE}}) {
      b->renderer_ = SDL_CreateRenderer(b->window_, -1, flags);
      if (b->renderer_) break;
    }
    if (!b->renderer_) return fail("cannot make a renderer for the window");
  }
  SDL_RendererInfo info;
  const bool known = SDL_GetRendererInfo(b->renderer_, &info) == 0;
  b->software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  b->vsync_ = !o.headless && known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  if (b->vsync_ && !RefreshIsReal(info)) {
    // SDL stands in for a refresh the driver lacks with a millisecond timer of its own, which
    // now and then holds a picture back a whole frame against the game's steady pace
    SDL_RenderSetVSync(b->renderer_, 0);
    b->vsync_ = false;
  }
  SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
  b->UpdateSize();
  return b;
}

SdlRenderBackend::~SdlRenderBackend() {
  DropStretched();
  for (SDL_Texture* t : textures_)
    if (t) SDL_DestroyTexture(t);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (lastFrame_) SDL_FreeSurface(lastFrame_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderBackend::UpdateSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
    width_ = w;
    height_ = h;
  }
}

int SdlRenderBackend::CreateTexture(const Image& image, bool nearest) {
  if (image.width <= 0 || image.height <= 0) return -1;
  // textures share the target's pixel format: blits then need no conversion per pixel
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!t) return -1;
  std::vector<uint8_t> argb(image.rgba.size());
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                    SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
  SDL_UpdateTexture(t, nullptr, argb.data(), image.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  bool opaque = true;
  for (size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
  opaque_.push_back(opaque);
  SDL_SetTextureScaleMode(t, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  textures_.push_back(t);
  return static_cast<int>(textures_.size()) - 1;
}

void SdlRenderBackend::BeginFrame(Color clear) {
  UpdateSize();  // follows window resizes
  ++frame_;
  drawCalls_ = 0;
  SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
  SDL_RenderClear(renderer_);
}

namespace {
bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }
bool SameColour(const RenderVertex& a, const RenderVertex& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

// The software renderer fills triangles pixel by pixel but blits rectangles quickly, so a quad
// that stands square on the screen (most sprites, the floor, text) is copied as a rectangle.
bool SdlRenderBackend::SquareCopy(SDL_Texture* tex, const RenderVertex* q, SquareQuad& out) const {
  // quads come as triangles (0, 1, 2) and (0, 2, 3)
  const RenderVertex &a = q[0], &b = q[1], &c = q[2], &d = q[5];
  if (!Near(q[3].x, a.x) || !Near(q[3].y, a.y) || !Near(q[4].x, c.x) || !Near(q[4].y, c.y)) return false;
  if (!Near(a.y, b.y) || !Near(b.x, c.x) || !Near(c.y, d.y) || !Near(d.x, a.x)) return false;
  if (!Near(a.v, b.v) || !Near(b.u, c.u) || !Near(c.v, d.v) || !Near(d.u, a.u)) return false;
  if (!SameColour(a, b) || !SameColour(a, c) || !SameColour(a, d)) return false;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return false;
  float u0 = std::min(a.u, c.u), u1 = std::max(a.u, c.u), v0 = std::min(a.v, c.v), v1 = std::max(a.v, c.v);
  out.src = {static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
             static_cast<int>(std::lround(v0 * static_cast<float>(th))),
             static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw))),
             static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th)))};
  if (out.src.w <= 0 || out.src.h <= 0) return false;
  // Edges snap to whole pixels: the blit cuts a fractional width down, which opened a
  // pixel's gap between quads that meet edge to edge (the repeats of a tiled surface).
  const float x0 = std::round(std::min(a.x, c.x)), x1 = std::round(std::max(a.x, c.x));
  const float y0 = std::round(std::min(a.y, c.y)), y1 = std::round(std::max(a.y, c.y));
  out.dst = {x0, y0, x1 - x0, y1 - y0};
  int flip = SDL_FLIP_NONE;
  if ((b.x - a.x) * (b.u - a.u) < 0) flip |= SDL_FLIP_HORIZONTAL;
  if ((d.y - a.y) * (d.v - a.v) < 0) flip |= SDL_FLIP_VERTICAL;
  out.flip = flip;
  out.colour = a;
  return true;
}

namespace {
// Stretched copies kept, in pixels (about 32 MB): menus draw the same few sizes frame after
// frame; a size that is only passing through (a squash, a slide) ages out.
constexpr size_t kStretchedPixelBudget = 8u << 20;
}  // namespace

namespace {

// Cuts a quad down to the part on the output, its picture with it (flips mirror the cut):
// a backdrop many times the screen's size is then stretched and blended only where it shows.
// False when nothing of it is on the output.
bool ClipToOutput(SDL_Rect& src, SDL_FRect& dst, int flip, int width, int height) {
  const float x0 = std::max(dst.x, 0.0f), y0 = std::max(dst.y, 0.0f);
  const float x1 = std::min(dst.x + dst.w, static_cast<float>(width));
  const float y1 = std::min(dst.y + dst.h, static_cast<float>(height));
  if (x1 <= x0 || y1 <= y0) return false;
  if (x0 == dst.x && y0 == dst.y && x1 == dst.x + dst.w && y1 == dst.y + dst.h) return true;
  const double sx = src.w / static_cast<double>(dst.w), sy = src.h / static_cast<double>(dst.h);
  double left = x0 - dst.x, right = dst.x + dst.w - x1, top = y0 - dst.y, bottom = dst.y + dst.h - y1;
  if (flip & SDL_FLIP_HORIZONTAL) std::swap(left, right);
  if (flip & SDL_FLIP_VERTICAL) std::swap(top, bottom);
  const int cutL = static_cast<int>(left * sx), cutR = static_cast<int>(right * sx);
  const int cutT = static_cast<int>(top * sy), cutB = static_cast<int>(bottom * sy);
  if (src.w - cutL - cutR <= 0 || src.h - cutT - cutB <= 0) return true;  // too few pixels to cut: keep it whole
  src = {src.x + cutL, src.y + cutT, src.w - cutL - cutR, src.h - cutT - cutB};
  // the kept picture covers exactly as many output pixels as it did before the cut
  const double keptL = (flip & SDL_FLIP_HORIZONTAL) ? cutR / sx : cutL / sx;
  const double keptT = (flip & SDL_FLIP_VERTICAL) ? cutB / sy : cutT / sy;
  dst = {static_cast<float>(std::round(dst.x + keptL)), static_cast<float>(std::round(dst.y + keptT)),
         static_cast<float>(std::round(src.w / sx)), static_cast<float>(std::round(src.h / sy))};
  return true;
}

}  // namespace

void SdlRenderBackend::DropOldMarks() {
  for (auto it = stretched_.begin(); it != stretched_.end();) {
    if (!it->second.texture && frame_ - it->second.lastUsed > 2) {
      it = stretched_.erase(it);
      --marks_;
    } else {
      ++it;
    }
  }
}

void SdlRenderBackend::DropStretched() {
  for (auto& [key, copy] : stretched_)
    if (copy.texture) SDL_DestroyTexture(copy.texture);
  stretched_.clear();
  stretchedPixels_ = 0;
  marks_ = 0;
}

SDL_Texture* SdlRenderBackend::Stretched(int texture, const SquareQuad& sq, SDL_Rect& part) {
  const int w = static_cast<int>(sq.dst.w), h = static_cast<int>(sq.dst.h);
  const RenderVertex& c = sq.colour;
  const bool white = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  if (w <= 0 || h <= 0 || (w == sq.src.w && h == sq.src.h && sq.flip == SDL_FLIP_NONE && white)) return nullptr;
  SDL_Texture* src = textures_[static_cast<size_t>(texture)];
  int tw = 0, th = 0;
  if (SDL_QueryTexture(src, nullptr, nullptr, &tw, &th) != 0) return nullptr;
  // A part of a small picture (a repeat cut at a surface's edge, a glyph) comes out of the
  // whole picture stretched once: parts that change every frame then reuse one copy.
  const double sx = static_cast<double>(w) / sq.src.w, sy = static_cast<double>(h) / sq.src.h;
  SDL_Rect from = sq.src;
  int cw = w, ch = h;
  part = {0, 0, w, h};
  const bool partOfSmall = (sq.src.w != tw || sq.src.h != th) && tw * sx * th * sy <= 512.0 * 512.0;
  if (partOfSmall) {
    from = {0, 0, tw, th};
    cw = std::max(w, static_cast<int>(std::lround(tw * sx)));
    ch = std::max(h, static_cast<int>(std::lround(th * sy)));
    int x = static_cast<int>(std::lround(sq.src.x * sx)), y = static_cast<int>(std::lround(sq.src.y * sy));
    if (sq.flip & SDL_FLIP_HORIZONTAL) x = cw - x - w;
    if (sq.flip & SDL_FLIP_VERTICAL) y = ch - y - h;
    part = {std::clamp(x, 0, cw - w), std::clamp(y, 0, ch - h), w, h};
  }
  if (static_cast<size_t>(cw) * static_cast<size_t>(ch) > kStretchedPixelBudget / 4) return nullptr;
  const uint32_t tint = (static_cast<uint32_t>(c.r) << 24) | (static_cast<uint32_t>(c.g) << 16) |
                        (static_cast<uint32_t>(c.b) << 8) | c.a;
  const StretchKey key{texture, from.x, from.y, from.w, from.h, cw, ch, sq.flip, tint};
  // A copy is made the second time a part is drawn at a size and tint, in the next frame or
  // the one after: a scene's first frame does not pay for them all at once, and a part whose
  // size or tint changes every frame (a squash, a fade) is drawn directly.
  auto it = stretched_.find(key);
  if (it != stretched_.end() && it->second.texture) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  if (it == stretched_.end() || frame_ - it->second.lastUsed > 2 || it->second.lastUsed == frame_) {
    if (it == stretched_.end()) {
      if (++marks_ > 4096) DropOldMarks();
      stretched_[key] = {nullptr, frame_};
    } else {
      it->second.lastUsed = frame_;
    }
    return nullptr;
  }
  stretched_.erase(it);
  --marks_;
  // make room: the copies unused the longest go first, never one of this frame
  const size_t pixels = static_cast<size_t>(cw) * static_cast<size_t>(ch);
  while (stretchedPixels_ + pixels > kStretchedPixelBudget) {
    auto oldest = stretched_.end();
    for (auto c = stretched_.begin(); c != stretched_.end(); ++c)
      if (c->second.texture && (oldest == stretched_.end() || c->second.lastUsed < oldest->second.lastUsed)) oldest = c;
    if (oldest == stretched_.end() || oldest->second.lastUsed == frame_) return nullptr;
    int ow = 0, oh = 0;
    SDL_QueryTexture(oldest->second.texture, nullptr, nullptr, &ow, &oh);
    stretchedPixels_ -= static_cast<size_t>(ow) * static_cast<size_t>(oh);
    SDL_DestroyTexture(oldest->second.texture);
    stretched_.erase(oldest);
  }
  SDL_Texture* copy = SDL_CreateTexture(renderer_, kTargetFormat, SDL_TEXTUREACCESS_TARGET, cw, ch);
  if (!copy) return nullptr;
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  bool ok = SDL_SetRenderTarget(renderer_, copy) == 0;
  if (ok) {
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);  // the picture's own alpha, not blended on black
    SDL_SetTextureColorMod(src, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(src, c.a);
    const SDL_Rect whole{0, 0, cw, ch};
    ok = SDL_RenderCopyEx(renderer_, src, &from, &whole, 0, nullptr, static_cast<SDL_RendererFlip>(sq.flip)) == 0;
    SDL_SetTextureColorMod(src, 255, 255, 255);
    SDL_SetTextureAlphaMod(src, 255);
    SDL_SetTextureBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_RenderFlush(renderer_);
  }
  SDL_SetRenderTarget(renderer_, before);
  if (!ok) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  stretched_[key] = {copy, frame_};
  stretchedPixels_ += pixels;
  return copy;
}

void SdlRenderBackend::DrawTriangles(int texture, const std::vector<RenderVertex>& vertices) {
  if (texture < 0 || texture >= static_cast<int>(textures_.size()) || vertices.size() < 3) return;
  SDL_Texture* tex = textures_[static_cast<size_t>(texture)];
  scratch_.resize(vertices.size() * sizeof(SDL_Vertex));
  auto* out = reinterpret_cast<SDL_Vertex*>(scratch_.data());
  int pending = 0;  // triangles waiting to be drawn together, in order
  auto flush = [&] {
    if (pending == 0) return;
    SDL_RenderGeometry(renderer_, tex, out, pending, nullptr, 0);
    ++drawCalls_;
    pending = 0;
  };
  const size_t n = vertices.size() / 3 * 3;
  SquareQuad sq;
  for (size_t i = 0; i < n;) {
    if (software_ && i % 6 == 0 && i + 6 <= n && SquareCopy(tex, &vertices[i], sq)) {
      flush();  // what came before is drawn first: the order of layers holds
      if (!ClipToOutput(sq.src, sq.dst, sq.flip, width_, height_)) {
        i += 6;
        continue;
      }
      // an opaque picture drawn at full alpha is a plain copy, without blending
      const bool copy = opaque_[static_cast<size_t>(texture)] && sq.colour.a == 255;
      SDL_Texture* drawn = tex;
      SDL_Rect srcRect = sq.src;
      int flip = sq.flip;
      RenderVertex tint = sq.colour;
      SDL_Rect part;
      if (SDL_Texture* stretched = Stretched(texture, sq, part)) {
        drawn = stretched;
        srcRect = part;
        flip = SDL_FLIP_NONE;
        tint.r = tint.g = tint.b = tint.a = 255;  // already in the copy
      }
      if (copy) SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(drawn, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(drawn, tint.a);
      SDL_RenderCopyExF(renderer_, drawn, &srcRect, &sq.dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
      SDL_SetTextureColorMod(drawn, 255, 255, 255);
      SDL_SetTextureAlphaMod(drawn, 255);
      if (copy) SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_BLEND);
      ++drawCalls_;
      i += 6;
      continue;
    }
    const RenderVertex& v = vertices[i];
    out[pending].position = {v.x, v.y};
    out[pending].tex_coord = {v.u, v.v};
    out[pending].color = {v.r, v.g, v.b, v.a};
    ++pending;
    ++i;
  }
  flush();
}

void SdlRenderBackend::EndFrame() {
  if (surface_) {
    SDL_RenderFlush(renderer_);
    return;
  }
  if (keepLastFrame_) {
    if (lastFrame_ && (lastFrame_->w != width_ || lastFrame_->h != height_)) {
      SDL_FreeSurface(lastFrame_);
      lastFrame_ = nullptr;
    }
    if (!lastFrame_) lastFrame_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, kTargetFormat);
    if (lastFrame_) SDL_RenderReadPixels(renderer_, nullptr, kTargetFormat, lastFrame_->pixels, lastFrame_->pitch);
  }
  SDL_RenderPresent(renderer_);
}

bool SdlRenderBackend::SavePNG(const std::string& path) {
  if (surface_) {
    SDL_RenderFlush(renderer_);
    return WritePngFile(surface_, path);
  }
  if (lastFrame_) return WritePngFile(lastFrame_, path);
  // Without a kept copy, read what the renderer holds now.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, kTargetFormat);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, kTargetFormat, s->pixels, s->pitch) == 0 &&
            WritePngFile(s, path);
  SDL_FreeSurface(s);
  return ok;
}

void SdlRenderBackend::Place(const WindowShape& shape) {
  if (!window_) return;
  SetFullscreen(false);
  SDL_SetWindowSize(window_, std::max(1, shape.width), std::max(1, shape.height));
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  SetFullscreen(shape.fullscreen);
  SDL_ShowWindow(window_);
  UpdateSize();
}

WindowShape SdlRenderBackend::Shape() const {
  if (!window_) return {width_, height_, false};
  WindowShape shape{windowedWidth_, windowedHeight_, Fullscreen()};
  // a window the player resized reports its new size until it goes full screen
  if (!shape.fullscreen) SDL_GetWindowSize(window_, &shape.width, &shape.height);
  return shape;
}

bool SdlRenderBackend::Fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlRenderBackend::SetFullscreen(bool on) {
  if (!window_ || on == Fullscreen()) return;
  if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlRenderBackend::UsableScreen(int* width, int* height) const {
  *width = *height = 0;
  SDL_Rect r;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &r) == 0) {
    *width = r.w;
    *height = r.h;
  }
}

float SdlRenderBackend::PixelsPerPoint() const {
  if (!window_) return 1.0f;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w > 0 ? static_cast<float>(width_) / static_cast<float>(w) : 1.0f;
}

uint32_t SdlRenderBackend::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  SDL_RenderFlush(renderer_);
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
  return reinterpret_cast<const uint32_t*>(row)[x];
}

}  // namespace engine
