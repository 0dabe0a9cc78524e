/*
 * Writes a 44-byte RIFF header and then the samples, every number split into bytes, low end first,
 * by the two Put helpers. A stream that fails stays failed, so the single check at the end covers
 * all the writes.
 */
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <fstream>

namespace engine {

namespace {
void Put32(std::ofstream& out, uint32_t v) {
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
  out.write(b, 4);
}
void Put16(std::ofstream& out, uint16_t v) {
  const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
}  // namespace

bool WriteWavFile(const std::string& path, const Pcm& pcm) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file: 44 + data - 8.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // integer PCM
  Put16(out, 2);
  Put32(out, static_cast<uint32_t>(pcm.rate));
  // Bytes per second: two channels of two bytes, so a rate of 48000 gives 192000.
  Put32(out, static_cast<uint32_t>(pcm.rate) * 4);
  Put16(out, 4);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (int16_t s : pcm.samples) Put16(out, static_cast<uint16_t>(s));  // little-endian whatever the host
  return static_cast<bool>(out);
}

}  // namespace engine
