/*
 * Encodes RGBA pixels as a PNG in memory and writes an SDL surface out as such a file.
 * WritePngFile converts the surface to tightly packed rows, and EncodePng filters them, wraps them
 * in a zlib stream and frames the result in chunks with checksums. Stored blocks stand in for
 * compression when zlib is not built in, is not wanted or fails.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#ifdef DD_HAVE_ZLIB
#include <zlib.h>
#endif

namespace engine {
namespace {

// The value is inverted on the way in and out, so passing an earlier result as crc continues it
// over more data. The table is built once, at the first call.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

// Highest byte first, the order PNG and the zlib checksum use.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers the four type letters as well.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc32(out.data() + start, out.size() - start));
}

// Picks the neighbour nearest to a + b - c: for 100, 110, 100 that is 110, so b wins. Ties go to
// a, then b; a decoder repeats the same choice, so this order must stay.
uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Each row goes with whichever of the five filters leaves the smallest differences, the usual
// guess at what deflate packs best.
std::vector<uint8_t> FilteredRows(const uint8_t* rgba, int width, int height) {
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> out;
  out.reserve((stride + 1) * static_cast<size_t>(height));
  std::vector<uint8_t> zero(stride, 0), trial(stride), best(stride);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = rgba + stride * static_cast<size_t>(y);
    // The first row has nothing above it and is predicted from zeros, as are the left neighbours
    // of a row's first pixel.
    const uint8_t* up = y > 0 ? row - stride : zero.data();
    long bestCost = -1;
    uint8_t bestType = 0;
    for (uint8_t type = 0; type < 5; ++type) {
      long cost = 0;
      for (size_t i = 0; i < stride; ++i) {
        const int a = i >= 4 ? row[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
        const int predicted = type == 0 ? 0 : type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : Paeth(a, b, c);
        // Differences wrap to a byte: 5 predicted as 10 is stored as 251, and the cost reads it as
        // signed, -5, so it counts 5.
        trial[i] = static_cast<uint8_t>(row[i] - predicted);
        cost += std::abs(static_cast<int8_t>(trial[i]));
      }
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        bestType = type;
        // The swap saves a copy; the old bytes left in trial are overwritten by the next filter.
        best.swap(trial);
      }
    }
    out.push_back(bestType);
    out.insert(out.end(), best.begin(), best.end());
  }
  return out;
}

// A zlib stream of deflate's stored blocks, for a build without zlib: larger, just as valid.
std::vector<uint8_t> StoredStream(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t at = 0;
  do {
    // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, the
    // second marked as last. Empty input still gets one final block, since the loop runs before it
    // tests.
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    out.push_back(at + n == raw.size() ? 1 : 0);
    out.push_back(static_cast<uint8_t>(n));
    out.push_back(static_cast<uint8_t>(n >> 8));
    // The length again with its bits inverted, as the block format requires.
    out.push_back(static_cast<uint8_t>(~n));
    out.push_back(static_cast<uint8_t>(~n >> 8));
    out.insert(out.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
    at += n;
  } while (at < raw.size());
  // Adler-32 of the unpacked bytes, which ends a zlib stream; reducing at each step keeps both
  // sums within 16 bits.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutU32(out, (b << 16) | a);
  return out;
}

std::vector<uint8_t> Deflated(const std::vector<uint8_t>& raw, bool compress) {
#ifdef DD_HAVE_ZLIB
  if (!compress) return StoredStream(raw);
  // Goes in as the room available and comes back as the length used, to which the buffer is then
  // cut.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6) == Z_OK) {
    out.resize(size);
    return out;
  }
#else
  (void)compress;
#endif
  return StoredStream(raw);
}

}  // namespace

// Expects width * height * 4 bytes with no gaps between rows, top row first.
std::vector<uint8_t> EncodePng(const uint8_t* rgba, int width, int height, bool compress) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, filtered rows, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Deflated(FilteredRows(rgba, width, height), compress));
  PutChunk(png, "IEND", {});
  return png;
}

bool WritePngFile(SDL_Surface* surface, const std::string& path) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  // A surface's pitch can be wider than its pixels, so rows are copied singly to leave the padding
  // out.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                static_cast<size_t>(rgba->w) * 4, pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  const std::vector<uint8_t> png = EncodePng(pixels.data(), rgba->w, rgba->h);
  SDL_FreeSurface(rgba);

  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // Buffered bytes may fail to reach the disk only at the flush or close, so all three results
  // count; each call stands before ok, so the file is closed even after a failed write.
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

}  // namespace engine
