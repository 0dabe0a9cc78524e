// Draws every sprite of a sprite folder into one PNG, at screen scale, so the art can be
// looked at without running the game.
//
//   sprite_sheet <spritesDir> <out.png> [--only PREFIX,...] [--ppu N] [--bg #rrggbb] [--width PX]
//
// Sprites are placed left to right in rows; transparent parts show a grey checker (or the
// --bg colour, to judge a picture on the court). The name and place of each is printed.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteLibrary.h"

namespace {

// An empty only, expect or layout means that the option was not given.
struct Options {
  std::string dir, out, only, expect, layout;
  float ppu = 135.0f;  // screen pixels per world unit in the game
  int width = 1400;
  bool hasBg = false;
  uint8_t bg[3] = {0, 0, 0};
};

// Reads two hex digits per channel, so #ff8000 gives 255, 128, 0. A failure may leave the first
// channels written; ParseArgs then gives up as a whole.
bool ParseHex(const std::string& s, uint8_t out[3]) {
  if (s.size() != 7 || s[0] != '#') return false;
  for (int i = 0; i < 3; ++i) {
    char* end = nullptr;
    std::string part = s.substr(1 + i * 2, 2);
    long v = std::strtol(part.c_str(), &end, 16);
    if (*end != '\0') return false;
    out[i] = static_cast<uint8_t>(v);
  }
  return true;
}

// An option given last, without its value, falls through to the positional arguments, so "dir out
// --ppu" counts three of them and is refused.
bool ParseArgs(int argc, char** argv, Options& o) {
  std::vector<std::string> pos;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--only" && hasValue) {
      o.only = argv[++i];
    } else if (a == "--ppu" && hasValue) {
      o.ppu = std::strtof(argv[++i], nullptr);
    } else if (a == "--layout" && hasValue) {
      o.layout = argv[++i];
    } else if (a == "--expect" && hasValue) {
      o.expect = argv[++i];
    } else if (a == "--width" && hasValue) {
      o.width = std::atoi(argv[++i]);
    } else if (a == "--bg" && hasValue) {
      if (!ParseHex(argv[++i], o.bg)) return false;
      o.hasBg = true;
    } else {
      pos.push_back(a);
    }
  }
  // Written as !(ppu > 0) so that NaN is refused too; text that is no number reads as 0 and fails
  // here as well.
  if (pos.size() != 2 || !(o.ppu > 0) || o.width < 64) return false;
  o.dir = pos[0];
  o.out = pos[1];
  return true;
}

// `only` is a comma-separated list of name prefixes; empty takes every sprite.
bool Matches(const std::string& name, const std::string& only) {
  if (only.empty()) return true;
  size_t start = 0;
  while (start <= only.size()) {
    size_t end = only.find(',', start);
    if (end == std::string::npos) end = only.size();
    // Searching back from position 0 can match only at the start of the name. For "Disc,Map" the
    // pieces tried are Disc and then Map.
    if (name.rfind(only.substr(start, end - start), 0) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Counts the sprites of `listFile` that are missing or of another size, printing each.
int CheckExpected(const engine::SpriteLibrary& lib, const std::string& listFile) {
  std::ifstream in(listFile);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", listFile.c_str());
    // An unreadable list counts as one fault, which is enough for main to stop.
    return 1;
  }
  int faults = 0, lineNo = 0;
  std::string text;
  while (std::getline(in, text)) {
    ++lineNo;
    if (text.empty() || text[0] == '#') continue;
    std::istringstream row(text);
    std::string name;
    float w = 0, h = 0;
    if (!(row >> name >> w >> h)) {
      std::fprintf(stderr, "%s:%d: expected 'name width height'\n", listFile.c_str(), lineNo);
      ++faults;
      continue;
    }
    const engine::Sprite* s = lib.Find(name);
    if (!s) {
      std::fprintf(stderr, "missing sprite %s\n", name.c_str());
      ++faults;
    } else if (std::fabs(s->size.x - w) > 0.01f || std::fabs(s->size.y - h) > 0.01f) {
      std::fprintf(stderr, "%s is %.3f x %.3f, expected %.3f x %.3f\n", name.c_str(), s->size.x, s->size.y, w, h);
      ++faults;
    }
  }
  return faults;
}

// Bilinear sample of straight RGBA at (u, v) in source pixels; pixel art samples the nearest.
void Sample(const engine::Image& img, bool nearest, float u, float v, float out[4]) {
  // Adds one source pixel with weight w, its colour multiplied by its alpha, so the hidden colour
  // of transparent pixels does not bleed into edges. Places outside the image repeat the border
  // pixel.
  auto px = [&](int x, int y, float w, float acc[4]) {
    x = std::clamp(x, 0, img.width - 1);
    y = std::clamp(y, 0, img.height - 1);
    const uint8_t* p = img.At(x, y);
    float a = p[3] / 255.0f * w;
    acc[0] += p[0] * a, acc[1] += p[1] * a, acc[2] += p[2] * a, acc[3] += a;
  };
  out[0] = out[1] = out[2] = out[3] = 0;
  if (nearest) {
    px(static_cast<int>(u), static_cast<int>(v), 1.0f, out);
  } else {
    // Pixel centres lie at halves: u = 2.5 is exactly pixel 2, and u = 3 is half of 2 and half of
    // 3. Near the left edge fx drops below 0, where floor gives -1 and keeps the weights positive;
    // a plain cast would give 0.
    float fx = u - 0.5f, fy = v - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    px(x0, y0, (1 - tx) * (1 - ty), out);
    px(x0 + 1, y0, tx * (1 - ty), out);
    px(x0, y0 + 1, (1 - tx) * ty, out);
    px(x0 + 1, y0 + 1, tx * ty, out);
  }
  // Back to straight colour; a fully transparent sample stays all zero instead of dividing by
  // zero.
  if (out[3] > 0)
    for (int k = 0; k < 3; ++k) out[k] /= out[3];
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArgs(argc, argv, o)) {
    std::fprintf(stderr, "usage: sprite_sheet <spritesDir> <out.png> [--only PREFIX,...] [--ppu N] [--bg #rrggbb] [--width PX] [--expect LIST] [--layout FILE]\n");
    return 2;
  }
  engine::SpriteLibrary lib;
  try {
    lib = engine::SpriteLibrary::LoadDir(o.dir);
  } catch (const engine::ContentError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }

  if (!o.expect.empty()) {
    int faults = CheckExpected(lib, o.expect);
    if (faults > 0) {
      std::fprintf(stderr, "%d sprite fault(s)\n", faults);
      return 1;
    }
    std::printf("every expected sprite is there at its size\n");
  }

  // Position and size are in sheet pixels. The sprite pointers lead into lib, which must stay
  // unchanged until the sheet is drawn.
  struct Placed {
    const engine::Sprite* sprite;
    int x, y, w, h;
    bool turned = false;
  };
  std::vector<Placed> placed;
  const int gap = 8;
  int x = gap, y = gap, rowH = 0, sheetW = gap;
  int sheetH = 0;
  // A layout places named sprites on a canvas measured in world units, one "name x y [turn]" per
  // row, so --width and --only play no part in it.
  if (!o.layout.empty()) {
    std::ifstream in(o.layout);
    std::string text, word;
    float cw = 0, ch = 0;
    if (!in || !std::getline(in, text) || !(std::istringstream(text) >> word >> cw >> ch) || word != "canvas") {
      std::fprintf(stderr, "%s must start with 'canvas W H'\n", o.layout.c_str());
      return 1;
    }
    sheetW = static_cast<int>(std::lround(cw * o.ppu));
    sheetH = static_cast<int>(std::lround(ch * o.ppu));
    while (std::getline(in, text)) {
      std::istringstream row(text);
      std::string name;
      float wx = 0, wy = 0, turn = 0;
      if (!(row >> name >> wx >> wy) || name[0] == '#') continue;
      // The turn may be missing and is then 0.
      row >> turn;
      const engine::Sprite* s = lib.Find(name);
      if (!s) {
        std::fprintf(stderr, "layout names unknown sprite %s\n", name.c_str());
        return 1;
      }
      int w = std::max(1, static_cast<int>(std::lround(s->size.x * o.ppu)));
      int h = std::max(1, static_cast<int>(std::lround(s->size.y * o.ppu)));
      bool turned = std::fabs(turn - 180) < 1;
      // A half turn moves the pivot to the opposite side: 0.25 becomes 0.75.
      float px = turned ? 1 - s->pivot.x : s->pivot.x, py = turned ? 1 - s->pivot.y : s->pivot.y;
      // World (0, 0) is the canvas centre with y upwards, while sheet rows count down, hence the
      // flipped y and 1 - py. On a canvas 10 wide at 100 ppu, x = 1 with a centred pivot and w =
      // 200 gives left = 600 - 100 = 500.
      int left = static_cast<int>(std::lround((wx + cw / 2) * o.ppu - px * w));
      int top = static_cast<int>(std::lround((ch / 2 - wy) * o.ppu - (1 - py) * h));
      placed.push_back({s, left, top, w, h, turned});
    }
  }
  for (const std::string& name : o.layout.empty() ? lib.Names() : std::vector<std::string>{}) {
    if (!Matches(name, o.only)) continue;
    const engine::Sprite* s = lib.Find(name);
    int w = std::max(1, static_cast<int>(std::lround(s->size.x * o.ppu)));
    int h = std::max(1, static_cast<int>(std::lround(s->size.y * o.ppu)));
    // At width 1400, a sprite of 190 at x = 1200 ends at 1398 with its gap and stays; one of 193
    // wraps. The first in a row never wraps, so a sprite wider than the sheet widens it instead.
    if (x > gap && x + w + gap > o.width) {
      x = gap;
      y += rowH + gap;
      rowH = 0;
    }
    placed.push_back({s, x, y, w, h});
    std::printf("%-36s at %5d,%5d  %4dx%-4d (image %dx%d)\n", name.c_str(), x, y, w, h, s->image.width,
                s->image.height);
    x += w + gap;
    sheetW = std::max(sheetW, x);
    rowH = std::max(rowH, h);
  }
  if (placed.empty()) {
    std::fprintf(stderr, "no sprite matches '%s'\n", o.only.c_str());
    return 1;
  }
  if (o.layout.empty()) sheetH = y + rowH + gap;

  // The cast comes first so that the whole product is computed in size_t, not int.
  std::vector<uint8_t> sheet(static_cast<size_t>(sheetW) * sheetH * 4);
  for (int py = 0; py < sheetH; ++py)
    for (int px = 0; px < sheetW; ++px) {
      uint8_t* d = &sheet[(static_cast<size_t>(py) * sheetW + px) * 4];
      uint8_t c = ((px / 8 + py / 8) % 2) ? 96 : 128;
      d[0] = o.hasBg ? o.bg[0] : c;
      d[1] = o.hasBg ? o.bg[1] : c;
      d[2] = o.hasBg ? o.bg[2] : c;
      // The sheet starts opaque and stays so; the blending below changes only the colours.
      d[3] = 255;
    }
  // Later entries are drawn over earlier ones, so the order of the rows in a layout decides what
  // is in front.
  for (const Placed& p : placed) {
    const engine::Image& img = p.sprite->image;
    // Sample clamps to the last pixel, so it needs an image with at least one.
    if (img.width == 0 || img.height == 0) continue;
    // A box filter over the source pixels under each sheet pixel keeps downscaled art smooth.
    float sx = static_cast<float>(img.width) / p.w, sy = static_cast<float>(img.height) / p.h;
    // An image of 300 pixels drawn 100 wide takes 3 taps each way, 9 in all. Four is the limit,
    // and enlarged or pixel art takes one.
    int taps = p.sprite->pixelArt ? 1 : std::clamp(static_cast<int>(std::ceil(std::max(sx, sy))), 1, 4);
    for (int j = 0; j < p.h; ++j)
      for (int i = 0; i < p.w; ++i) {
        int dx = p.x + i, dy = p.y + j;
        // A layout may put sprites partly or wholly off the canvas; what lies outside is cut here.
        if (dx < 0 || dy < 0 || dx >= sheetW || dy >= sheetH) continue;
        float acc[4] = {0, 0, 0, 0};
        for (int ty = 0; ty < taps; ++ty)
          for (int tx = 0; tx < taps; ++tx) {
            // Reading from the opposite corner on both axes makes the half turn.
            float fi = p.turned ? p.w - 1 - i : i, fj = p.turned ? p.h - 1 - j : j;
            // Taps sit at the centres of equal parts of the sheet pixel: two taps lie at 0.25 and
            // 0.75, which at sx = 2 are the centres of two source pixels.
            float u = (fi + (tx + 0.5f) / taps) * sx, v = (fj + (ty + 0.5f) / taps) * sy;
            float c[4];
            Sample(img, p.sprite->pixelArt, u, v, c);
            for (int k = 0; k < 3; ++k) acc[k] += c[k] * c[3];
            acc[3] += c[3];
          }
        if (acc[3] <= 0) continue;
        // Transparent taps count in the coverage but not in the colour: with two of four taps
        // opaque, a is 0.5 and the colour stays at full strength. A source of 200 over 96 then
        // gives 148.
        float a = acc[3] / (taps * taps);
        uint8_t* d = &sheet[(static_cast<size_t>(dy) * sheetW + dx) * 4];
        for (int k = 0; k < 3; ++k) {
          float src = acc[k] / acc[3];
          d[k] = static_cast<uint8_t>(std::lround(std::clamp(src * a + d[k] * (1 - a), 0.0f, 255.0f)));
        }
      }
  }

  // The surface uses the memory of sheet without copying it, so sheet must outlive it.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(sheet.data(), sheetW, sheetH, 32, sheetW * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (!surf) {
    std::fprintf(stderr, "cannot make the picture: %s\n", SDL_GetError());
    return 1;
  }
  const bool written = engine::WritePngFile(surf, o.out);
  SDL_FreeSurface(surf);
  if (!written) {
    std::fprintf(stderr, "cannot write %s\n", o.out.c_str());
    return 1;
  }
  std::printf("%zu sprites, %dx%d -> %s\n", placed.size(), sheetW, sheetH, o.out.c_str());
  return 0;
}
