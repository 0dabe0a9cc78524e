/*
 * Keeps one loudness figure per tune in a text table, each line a hexadecimal key and a decimal
 * value. Key() hashes the definition text and sample rate, Read() rebuilds the table, Write()
 * saves it, and Find() answers nullopt for an unknown key.
 */
#include "engine/audio/TuneLevels.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

uint64_t TuneLevels::Key(const std::string& definitionText, int sampleRate) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  auto mix = [&h](unsigned char c) {
    h ^= c;
    h *= 1099511628211ull;
  };
  for (unsigned char c : definitionText) mix(c);
  // The rate goes in low byte first by shifting, so the key is the same on hosts of either byte
  // order.
  for (int shift = 0; shift < 32; shift += 8) mix(static_cast<unsigned char>(static_cast<uint32_t>(sampleRate) >> shift));
  return h;
}

TuneLevels TuneLevels::Read(const std::string& path) {
  TuneLevels levels;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    uint64_t key = 0;
    float loudest = 0;
    char extra = 0;
    // The %c catches trailing text: a count of 3 rejects the line, as does a count below 2.
    if (std::sscanf(line.c_str(), "%" SCNx64 " %g %c", &key, &loudest, &extra) == 2 && std::isfinite(loudest) &&
        loudest >= 0)
      levels.Set(key, loudest);
  }
  return levels;
}

bool TuneLevels::Write(const std::string& path) const {
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    for (const auto& [key, loudest] : levels_) {
      char line[64];
      // Nine significant digits bring a float back exactly.
      std::snprintf(line, sizeof line, "%016" PRIx64 " %.9g\n", key, static_cast<double>(loudest));
      out << line;
    }
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  // The stream is closed by now, and only a complete file takes the final name.
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

std::optional<float> TuneLevels::Find(uint64_t key) const {
  auto it = levels_.find(key);
  if (it == levels_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
