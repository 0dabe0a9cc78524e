// The engine's own PNG writer, read back by an independent decoder: every pixel, alpha
// included, comes back as written, compressed or stored, in pictures that need more than one
// stored block and rows that pick every filter.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/PngFile.h"

using namespace engine;

namespace {

// Flat runs, gradients, noise and see-through edges, so the rows differ in what packs best.
std::vector<uint8_t> Picture(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  uint32_t noise = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      noise = noise * 1103515245u + 12345u;
      const int band = y % 4;
      p[0] = band == 0 ? 200 : static_cast<uint8_t>(x * 7);
      p[1] = band == 1 ? static_cast<uint8_t>(noise >> 24) : static_cast<uint8_t>(y * 5);
      p[2] = static_cast<uint8_t>((x + y) * 3);
      p[3] = x < 2 || y < 2 ? 0 : band == 2 ? 128 : 255;
    }
  return rgba;
}

TEST(PngFile, ReadsBackExactlyAsWritten) {
  struct Case {
    int w, h;
    bool compress;
  };
  for (const Case c : {Case{37, 23, true}, Case{37, 23, false}, Case{300, 120, false}, Case{1, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.compress ? " compressed" : " stored"));
    const std::vector<uint8_t> rgba = Picture(c.w, c.h);
    const std::vector<uint8_t> png = EncodePng(rgba.data(), c.w, c.h, c.compress);
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* read = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    ASSERT_NE(read, nullptr) << IMG_GetError();
    SDL_Surface* back = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    ASSERT_EQ(back->w, c.w);
    ASSERT_EQ(back->h, c.h);
    size_t differ = 0;
    for (int y = 0; y < c.h; ++y)
      for (int i = 0; i < c.w * 4; ++i)
        differ += static_cast<const uint8_t*>(back->pixels)[y * back->pitch + i] != rgba[static_cast<size_t>(y * c.w * 4 + i)];
    EXPECT_EQ(differ, 0u);
    SDL_FreeSurface(back);
  }
}

}  // namespace
