// What a picture costs where it is drawn when first shown (the browser build): for every
// sprite file, the time to parse it and the time to draw each of its pictures, on one thread.
// The slowest file is what a court's first frame waits for; the small-picture limit of the
// frames that draw ahead is checked against the rest.
//   build-bench/bench/bench_pictures [CONTENT_DIR] [--all]

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Version.h"
#include "ThreadCpu.h"

namespace {

using bench_support::ThreadCpuSeconds;

struct FileCost {
  std::string path;
  double parseMs = 0, drawMs = 0, biggestMs = 0;
  uint64_t pixels = 0;
  int sprites = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::string dir = engine::BuiltInContentDir();
  bool all = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--all")
      all = true;
    else
      dir = a;
  }
  const auto files = engine::SpriteLibrary::ListDir(dir + "/Sprites");
  std::vector<FileCost> costs;
  double parseTotal = 0, drawTotal = 0;
  for (const auto& f : files) {
    FileCost c;
    c.path = f.folder + f.stem + ".yaml";
    engine::SpriteLibrary lib;
    double t0 = ThreadCpuSeconds();
    lib.LoadText(f.text, f.path, f.folder, f.stem, engine::SpriteLibrary::Drawing::WhenWanted);
    c.parseMs = (ThreadCpuSeconds() - t0) * 1000;
    for (int id = 0; id < lib.Count(); ++id) {
      t0 = ThreadCpuSeconds();
      const engine::Image img = lib.Pixels(id);
      const double ms = (ThreadCpuSeconds() - t0) * 1000;
      c.drawMs += ms;
      c.biggestMs = std::max(c.biggestMs, ms);
      c.pixels += static_cast<uint64_t>(img.width) * static_cast<uint64_t>(img.height);
      ++c.sprites;
    }
    parseTotal += c.parseMs;
    drawTotal += c.drawMs;
    costs.push_back(c);
  }
  std::sort(costs.begin(), costs.end(),
            [](const FileCost& a, const FileCost& b) { return a.parseMs + a.drawMs > b.parseMs + b.drawMs; });
  std::printf("%-34s %7s %8s %8s %9s %8s\n", "sprite file", "sprites", "parse ms", "draw ms", "worst ms", "Mpixels");
  const size_t shown = all ? costs.size() : std::min<size_t>(costs.size(), 12);
  for (size_t i = 0; i < shown; ++i) {
    const FileCost& c = costs[i];
    std::printf("%-34s %7d %8.1f %8.1f %9.1f %8.2f\n", c.path.c_str(), c.sprites, c.parseMs, c.drawMs, c.biggestMs,
                static_cast<double>(c.pixels) / 1e6);
  }
  std::printf("%zu files: parse %.0f ms, draw %.0f ms, on one thread\n", costs.size(), parseTotal, drawTotal);
  return 0;
}
