#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The loudest sample of each tune, measured when the game was built (tools/bake_tunes.cpp): a
// tune found here plays at once instead of after a play-through on the background thread. A
// tune is known by its definition's text and the rate it is made at, so an edited file or
// another device rate is simply not found and gets measured as before.
class TuneLevels {
 public:
  static constexpr const char* kFileName = "tunes.levels";

  static uint64_t Key(const std::string& definitionText, int sampleRate);
  // A missing file is empty; a line that does not read is skipped.
  static TuneLevels Read(const std::string& path);
  bool Write(const std::string& path) const;  // whole or not at all

  std::optional<float> Find(uint64_t key) const;
  void Set(uint64_t key, float loudest) { levels_[key] = loudest; }
  bool Empty() const { return levels_.empty(); }

 private:
  std::map<uint64_t, float> levels_;
};

}  // namespace engine
