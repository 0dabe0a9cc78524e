// Whether a long match grows: a computer-against-computer duel on Map01, run in this process for
// 30 minutes of game time and drawn offscreen, watched minute by minute for the scene's object
// count, the resident memory and the update and draw times.
//   bench_growth [--minutes N] [--draw-every N] [--all] [--window]
// --window draws into a window of the display (DISPLAY) with the renderer a player gets there,
// instead of the offscreen software renderer, whose cache of stretched copies fills over the
// first minutes and exists only there.
// Prints the first, middle and last minute, the largest change from the first, and PASS or FAIL
// for each goal; exits 0 either way so that a script running it carries on.
// Flat means: the fewest objects in any minute (the court between points, which is what a leak
// raises) at most 2 above the first minute's; the resident memory at every minute's end within
// 2 MiB of the first minute's; the update and draw times of the last five minutes, mean and 99th
// percentile, no more than 25 % (means) or 50 % (99th percentiles) above the first five minutes'
// plus 0.02 ms, what another process on the machine can cost.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "game/match/GameManagerBehavior.h"

namespace {

constexpr long kFramesPerMinute = 60 * 60;

struct Options {
  int minutes = 30;
  int drawEvery = 1;
  bool all = false;
  bool window = false;
};

[[noreturn]] void Usage(const std::string& why) {
  std::fprintf(stderr, "bench_growth: %s\nusage: bench_growth [--minutes N] [--draw-every N] [--all] [--window]\n", why.c_str());
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--all") {
      o.all = true;
      continue;
    }
    if (a == "--window") {
      o.window = true;
      continue;
    }
    if (i + 1 >= argc) Usage(a + " needs a value");
    const int v = std::atoi(argv[++i]);
    if (a == "--minutes" && v >= 1) o.minutes = v;
    else if (a == "--draw-every" && v >= 1) o.drawEvery = v;
    else Usage("bad argument '" + a + "'");
  }
  return o;
}

struct Minute {
  size_t fewestObjects = 0, mostObjects = 0;
  double rssMiB = 0;
  double updateMean = 0, updateP99 = 0, drawMean = 0, drawP99 = 0;
  int score[2] = {0, 0}, sets[2] = {0, 0};  // of the match at the minute's end
};

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void MeanAndP99(std::vector<double>& ms, double& mean, double& p99) {
  mean = p99 = 0;
  if (ms.empty()) return;
  double sum = 0;
  for (double v : ms) sum += v;
  mean = sum / static_cast<double>(ms.size());
  const size_t k = static_cast<size_t>(static_cast<double>(ms.size() - 1) * 0.99);
  std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(k), ms.end());
  p99 = ms[k];
  ms.clear();
}

// Both sides played by the computer, at two strengths so that points keep being made; a score
// and a set count no 30 minutes can reach.
std::unique_ptr<engine::Engine> NewMatch(bool window) {
  return bench_support::MakeBenchEngine({window ? bench_support::Video::Window : bench_support::Video::Offscreen,
                                         {{"GameMode", 0},
                                          {"Opponent", 1},
                                          {"Difficulty", 1},
                                          {"P1Character", 1},
                                          {"P2Character", 3},
                                          {"MaxScore", 99},
                                          {"MaxSets", 99},
                                          {"SelectedMap", 1}},
                                         "Map01",
                                         2});
}

void ReadScore(engine::Engine& e, Minute& m) {
  engine::SceneObject* o = e.GetScene().Find("$GameManager");
  if (const auto* gm = o ? o->Get<game::GameManagerBehavior>() : nullptr) {
    m.score[0] = gm->ScorePlayerOne;
    m.score[1] = gm->ScorePlayerTwo;
    m.sets[0] = gm->SetPlayerOne;
    m.sets[1] = gm->SetPlayerTwo;
  }
}

void PrintRow(const char* label, const Minute& m) {
  std::printf("  %-10s objects %4zu..%-4zu  rss %7.1f MiB  update %.3f / %.3f ms  draw %.3f / %.3f ms  "
              "score %d-%d sets %d-%d\n",
              label, m.fewestObjects, m.mostObjects, m.rssMiB, m.updateMean, m.updateP99, m.drawMean, m.drawP99,
              m.score[0], m.score[1], m.sets[0], m.sets[1]);
}

double MeanOf(const std::vector<Minute>& minutes, size_t from, size_t to, double Minute::*field) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += minutes[i].*field;
  return to > from ? sum / static_cast<double>(to - from) : 0;
}

void Verdict(bool pass, const std::string& what) { std::printf("%s %s\n", pass ? "PASS" : "FAIL", what.c_str()); }

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  std::unique_ptr<engine::Engine> e = NewMatch(o.window);
  std::vector<Minute> minutes;
  std::vector<double> updates, draws;
  updates.reserve(kFramesPerMinute);
  draws.reserve(kFramesPerMinute);
  std::vector<int> restarts;
  Minute current;
  current.fewestObjects = SIZE_MAX;
  const auto wallStart = std::chrono::steady_clock::now();
  const long total = static_cast<long>(o.minutes) * kFramesPerMinute;
  for (long frame = 0; frame < total; ++frame) {
    if (e->Report().finished) {
      // a match that ends leaves its court: a new one keeps the figures on a court
      restarts.push_back(static_cast<int>(frame / kFramesPerMinute) + 1);
      e.reset();
      e = NewMatch(o.window);
    }
    auto t0 = std::chrono::steady_clock::now();
    e->Frame();
    auto t1 = std::chrono::steady_clock::now();
    updates.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    if (frame % o.drawEvery == 0) {
      e->Draw();
      draws.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count());
    }
    const size_t objects = e->GetScene().Count();
    current.fewestObjects = std::min(current.fewestObjects, objects);
    current.mostObjects = std::max(current.mostObjects, objects);
    if ((frame + 1) % kFramesPerMinute == 0) {
      current.rssMiB = ResidentMiB();
      ReadScore(*e, current);
      MeanAndP99(updates, current.updateMean, current.updateP99);
      MeanAndP99(draws, current.drawMean, current.drawP99);
      minutes.push_back(current);
      current = Minute();
      current.fewestObjects = SIZE_MAX;
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

  const std::string drawn = o.drawEvery == 1 ? "every frame" : "every " + std::to_string(o.drawEvery) + " frames";
  std::printf("== %d minutes of a computer duel on Map01 (hard against normal), drawn %s %s, in %.0f s\n",
              o.minutes, o.window ? "in a window" : "offscreen", drawn.c_str(), wall);
  if (restarts.empty()) {
    std::printf("  one match throughout (no match ended)\n");
  } else {
    std::printf("  a match ended and a new one started in minute");
    for (int m : restarts) std::printf(" %d", m);
    std::printf("\n");
  }
  std::printf("  (objects: fewest..most in the minute; times: mean / 99th percentile)\n");
  const Minute& first = minutes.front();
  if (o.all) {
    for (size_t i = 0; i < minutes.size(); ++i) PrintRow(("minute " + std::to_string(i + 1)).c_str(), minutes[i]);
  } else {
    PrintRow("first", first);
    PrintRow(("minute " + std::to_string(minutes.size() / 2 + 1)).c_str(), minutes[minutes.size() / 2]);
    PrintRow("last", minutes.back());
  }
  // the change from the first minute that is largest either way, with its sign
  auto largest = [&](auto read) {
    double change = 0;
    for (const Minute& m : minutes)
      if (std::abs(read(m) - read(first)) > std::abs(change)) change = read(m) - read(first);
    return change;
  };
  const double fewest = largest([](const Minute& m) { return static_cast<double>(m.fewestObjects); });
  const double most = largest([](const Minute& m) { return static_cast<double>(m.mostObjects); });
  const double rss = largest([](const Minute& m) { return m.rssMiB; });
  const double update = largest([](const Minute& m) { return m.updateMean; });
  const double draw = largest([](const Minute& m) { return m.drawMean; });
  std::printf("  largest change from the first minute: objects %+.0f (fewest) %+.0f (most), rss %+.1f MiB, "
              "update mean %+.3f ms, draw mean %+.3f ms\n",
              fewest, most, rss, update, draw);

  long floorRise = 0;
  for (const Minute& m : minutes)
    floorRise = std::max(floorRise, static_cast<long>(m.fewestObjects) - static_cast<long>(first.fewestObjects));
  Verdict(floorRise <= 2, "object count flat (fewest in a minute at most 2 above the first minute's)");
  Verdict(std::abs(rss) <= 2.0, "memory flat (every minute within 2 MiB of the first)");
  const size_t n = minutes.size(), span = std::min<size_t>(5, n);
  auto flat = [&](double Minute::*field, double slack, const char* what) {
    const double before = MeanOf(minutes, 0, span, field), after = MeanOf(minutes, n - span, n, field);
    char text[160];
    std::snprintf(text, sizeof text, "%s flat (first five minutes %.3f ms, last five %.3f ms)", what, before, after);
    Verdict(after <= before * slack + 0.02, text);
  };
  flat(&Minute::updateMean, 1.25, "update mean");
  flat(&Minute::updateP99, 1.5, "update p99");
  flat(&Minute::drawMean, 1.25, "draw mean");
  flat(&Minute::drawP99, 1.5, "draw p99");
  return 0;
}
