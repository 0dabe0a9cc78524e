// Prints the levels of the mix, in dBFS (0 = full scale).
//   sound_levels CONTENT_DIR              each sound effect: peak, RMS over the sound, loudest 400 ms
//   sound_levels --raw FILE.raw           a recording of the disk driver (16-bit stereo): peak,
//                                         samples at full scale, and the bursts they come in
// A recording: SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw, the game in a window (see
// scripts/record_mix.sh).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioContent.h"
#include "engine/audio/Pcm.h"

namespace {

double Db(double level) { return level > 0 ? 20.0 * std::log10(level / 32768.0) : -120.0; }

struct Levels {
  double peak = 0;
  double rms = 0;       // over every sample of the sound
  // RMS of its loudest 400 ms, a shorter sound counted with silence after it: the ear adds a
  // short sound up over about that long, so a blip sounds softer than its peak says
  double loudest = 0;
};

Levels Measure(const std::vector<int16_t>& samples, int rate) {
  Levels out;
  double sum = 0;
  for (int16_t s : samples) {
    out.peak = std::max(out.peak, std::abs(static_cast<double>(s)));
    sum += static_cast<double>(s) * s;
  }
  if (samples.empty()) return out;
  out.rms = std::sqrt(sum / static_cast<double>(samples.size()));
  const size_t window = static_cast<size_t>(rate * 2 / 5) * 2;
  double run = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    run += static_cast<double>(samples[i]) * samples[i];
    if (i >= window) run -= static_cast<double>(samples[i - window]) * samples[i - window];
    out.loudest = std::max(out.loudest, std::sqrt(std::max(run, 0.0) / window));
  }
  return out;
}

int Sounds(const std::string& contentDir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(contentDir + "/Sounds"))
    if (entry.path().extension() == ".yaml") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  const engine::AudioContent content(contentDir);
  std::printf("%-18s %8s %8s %9s %7s\n", "sound", "peak", "RMS", "RMS 400ms", "length");
  int failed = 0;
  for (const std::string& name : names) {
    std::string error;
    const std::optional<engine::Pcm> pcm = content.RenderSoundFile(name + ".mp3", engine::kSynthRate, error);
    if (!pcm) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failed;
      continue;
    }
    const Levels l = Measure(pcm->samples, pcm->rate);
    std::printf("%-18s %8.1f %8.1f %9.1f %6.2fs\n", name.c_str(), Db(l.peak), Db(l.rms), Db(l.loudest),
                static_cast<double>(pcm->Frames()) / pcm->rate);
  }
  return failed ? 1 : 0;
}

int Recording(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 1;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  const int rate = engine::kSynthRate;
  const Levels l = Measure(samples, rate);
  // full scale either way; a burst is a run of them with less than 50 ms between two
  long atFull = 0, bursts = 0;
  size_t last = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] < 32767 && samples[i] > -32768) continue;
    if (atFull == 0 || i - last > static_cast<size_t>(rate / 20) * 2) ++bursts;
    ++atFull;
    last = i;
  }
  std::printf("%s: %.1f s, peak %.2f dBFS, RMS %.1f dBFS, loudest 400 ms %.1f dBFS\n", path.c_str(),
              static_cast<double>(samples.size()) / 2 / rate, Db(l.peak), Db(l.rms), Db(l.loudest));
  std::printf("samples at full scale: %ld in %ld bursts\n", atFull, bursts);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--raw") return Recording(argv[2]);
  if (argc == 2) return Sounds(argv[1]);
  std::fprintf(stderr, "usage: %s CONTENT_DIR | --raw FILE.raw\n", argv[0]);
  return 2;
}
