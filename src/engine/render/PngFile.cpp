#include "engine/render/PngFile.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

#include <cstdio>
#include <vector>

namespace engine {
namespace {

// A write-only stream into memory: the picture is encoded first, then written in one
// go whose result can be checked.
size_t AppendBytes(SDL_RWops* ctx, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  return count;
}

size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
Sint64 NoSeek(SDL_RWops*, Sint64, int) { return -1; }
int CloseMemory(SDL_RWops*) { return 0; }

}  // namespace

bool WritePngFile(SDL_Surface* surface, const std::string& path) {
  if (!surface) return false;
  std::vector<unsigned char> png;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->write = AppendBytes;
  rw->read = NoRead;
  rw->seek = NoSeek;
  rw->close = CloseMemory;
  rw->hidden.unknown.data1 = &png;
#ifdef __EMSCRIPTEN__
  // the browser build has no PNG encoder; a page's screenshot comes from the browser itself
  const bool encoded = false;
#else
  const bool encoded = IMG_SavePNG_RW(surface, rw, 0) == 0;
#endif
  SDL_FreeRW(rw);
  if (!encoded || png.empty()) return false;

  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

}  // namespace engine
