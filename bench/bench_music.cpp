// What the music costs: for every tune of the content, the old way (rendered whole on the
// main thread) beside the streamed one (laid out on the main thread, measured once on a
// background thread, then made a block at a time as the mixer asks).
//   build-bench/bench/bench_music [CONTENT_DIR]

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioContent.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/MusicScanner.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/MusicTune.h"
#include "engine/runtime/Version.h"
#include "ThreadCpu.h"

namespace {

using bench_support::ThreadCpuSeconds;

constexpr long kMixerFrames = 512;  // what the game's mixer asks for at a time
constexpr double kPlaySeconds = 60;

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : engine::BuiltInContentDir();
  const engine::AudioContent content(dir);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir + "/Musics"))
    if (entry.path().extension() == ".yaml") names.push_back("Musics/" + entry.path().stem().string());
  std::sort(names.begin(), names.end());

  std::printf("%-20s %7s | %8s %9s | %8s %9s %8s | %9s %8s %8s\n", "tune", "seconds", "whole ms", "whole MiB",
              "score ms", "score KiB", "scan ms", "play ms/s", "first ms", "worst %");
  double worstLoad = 0, scoresKiB = 0;
  for (const std::string& name : names) {
    std::string error;
    double t0 = ThreadCpuSeconds();
    const std::optional<engine::Pcm> pcm = content.RenderMusicFile(name, engine::kSynthRate, error);
    const double wholeMs = (ThreadCpuSeconds() - t0) * 1000;
    if (!pcm) {
      std::printf("%s: %s\n", name.c_str(), error.c_str());
      continue;
    }
    // the float mix and the 16-bit copy both live at once while the old way makes a tune
    const double wholeMiB = static_cast<double>(pcm->samples.size()) * (sizeof(float) + sizeof(int16_t)) / (1 << 20);

    t0 = ThreadCpuSeconds();
    std::optional<engine::MusicScore> score = content.ScoreMusicFile(name, engine::kSynthRate, error);
    const double scoreMs = (ThreadCpuSeconds() - t0) * 1000;
    const double scoreKiB = static_cast<double>(score->notes.size() * sizeof(engine::MusicScore::Note) +
                                                score->voices.size() * sizeof(engine::VoiceDef) +
                                                score->byStart.size() * sizeof(uint32_t)) / 1024;
    scoresKiB += scoreKiB;
    auto tune = std::make_shared<engine::MusicTune>(std::move(*score));

    const std::atomic<bool> stop{false};
    t0 = ThreadCpuSeconds();
    tune->SetLoudest(*engine::MeasureLoudest(tune->Score(), stop));
    const double scanMs = (ThreadCpuSeconds() - t0) * 1000;

    engine::MusicPlayer player(tune, true);
    std::vector<int16_t> block(2 * kMixerFrames);
    const long blocks = static_cast<long>(kPlaySeconds * engine::kSynthRate / kMixerFrames);
    double worstBlock = 0, firstBlock = 0;
    t0 = ThreadCpuSeconds();
    for (long b = 0; b < blocks; ++b) {
      const double b0 = ThreadCpuSeconds();
      player.Fill(block.data(), kMixerFrames);
      if (b == 0) firstBlock = ThreadCpuSeconds() - b0;
      else worstBlock = std::max(worstBlock, ThreadCpuSeconds() - b0);
    }
    const double playMsPerSecond = (ThreadCpuSeconds() - t0) * 1000 / kPlaySeconds;
    // the worst block against the time it lasts: the share of the mixer's deadline it took
    const double load = worstBlock / (static_cast<double>(kMixerFrames) / engine::kSynthRate);
    worstLoad = std::max(worstLoad, load);
    std::printf("%-20s %7.1f | %8.1f %9.1f | %8.2f %9.0f %8.1f | %9.2f %8.2f %8.1f\n", name.c_str(),
                static_cast<double>(pcm->Frames()) / pcm->rate, wholeMs, wholeMiB, scoreMs, scoreKiB, scanMs,
                playMsPerSecond, firstBlock * 1000, load * 100);
  }
  std::printf("whole: CPU and memory of rendering a tune whole (the old start); score: what is left on the main\n"
              "thread, and what it keeps; scan: the background measurement before a tune's first play; play:\n"
              "CPU per second of music on the mixer's thread, its first %ld-frame block (the tails that wrap\n"
              "into the start are caught up there) and its worst other block as a share of the block's length.\n",
              kMixerFrames);
  std::printf("%s the worst block takes under a quarter of the time it lasts (%.1f%%)\n",
              worstLoad < 0.25 ? "PASS" : "FAIL", worstLoad * 100);
  // what stays in memory while tunes play is their scores (a player adds a block of 8 KiB)
  std::printf("%s every tune's score together keeps under 4 MiB (%.2f MiB)\n", scoresKiB < 4096 ? "PASS" : "FAIL",
              scoresKiB / 1024);
  return 0;
}
