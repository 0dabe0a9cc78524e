// Measures the loudest sample of every tune in the content folder, as the game would on its
// background thread, and writes them where the game looks for them at start.
//   bake_tunes CONTENT_DIR OUT_FILE
// A tune that does not read is left out (the game reports it when it is played).
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioContent.h"
#include "engine/audio/MusicScanner.h"
#include "engine/audio/Pcm.h"
#include "engine/audio/TuneLevels.h"
#include "engine/render/ParallelFor.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CONTENT_DIR OUT_FILE\n", argv[0]);
    return 2;
  }
  const engine::AudioContent content(argv[1]);
  std::vector<std::string> tunes;
  std::error_code ec;
  for (auto it = fs::directory_iterator(fs::path(argv[1]) / "Musics", ec); !ec && it != fs::directory_iterator();
       it.increment(ec))
    if (it->path().extension() == ".yaml") tunes.push_back("Musics/" + it->path().stem().string());
  std::vector<std::optional<float>> loudest(tunes.size());
  std::vector<uint64_t> keys(tunes.size());
  const std::atomic<bool> never{false};
  engine::ParallelFor(tunes.size(), std::thread::hardware_concurrency(), [&](size_t i) {
    std::string text, error;
    const std::optional<engine::MusicScore> score = content.ScoreMusicFile(tunes[i], engine::kSynthRate, error, &text);
    if (!score) {
      std::fprintf(stderr, "bake_tunes: %s: left out (%s)\n", tunes[i].c_str(), error.c_str());
      return;
    }
    keys[i] = engine::TuneLevels::Key(text, engine::kSynthRate);
    loudest[i] = engine::MeasureLoudest(*score, never);
  });
  engine::TuneLevels levels;
  int measured = 0;
  for (size_t i = 0; i < tunes.size(); ++i)
    if (loudest[i]) {
      levels.Set(keys[i], *loudest[i]);
      ++measured;
    }
  if (!levels.Write(argv[2])) {
    std::fprintf(stderr, "bake_tunes: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("tunes: %d measured\n", measured);
  return 0;
}
