// The challenges' balance: runs of each level with the computer as player one, headless, in
// worker processes.
//   bench_challenges [--runs N] [--kinds 2,3,4] [--levels 1,2,3] [--computers 0,1,2]
//                    [--cap-times K] [--jobs J] [--seed S] [--content DIR]
// For every kind (2 target, 3 catch, 4 breakout), level and computer strength it plays N runs
// and prints the mean and best count reached against the level's goal, how many runs reached
// the goal, and the simulated frames per second. A run stops at its first failure, or once
// the count is K times the goal (so a side that never fails still stops; its count is then a
// floor).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../tests/support/ChallengeRun.h"
#include "Workers.h"
#include "engine/runtime/Version.h"

namespace {

using testing_support::ChallengeRunSetup;

struct Options {
  int runs = 100;
  std::vector<int> kinds{2, 3, 4}, levels{1, 2, 3}, computers{0, 1, 2};
  int capTimes = 3;
  // hardware_concurrency() may return 0 when the number is unknown, hence the floor of one worker.
  int jobs = std::max(1u, std::thread::hardware_concurrency());
  uint64_t seed = 1;
  std::string content = engine::BuiltInContentDir();
};

// Indexed by computer strength; --computers accepts only 0..2, which keeps the index in bounds.
const char* kComputerNames[] = {"easy", "normal", "hard"};

[[noreturn]] void Usage(const std::string& why) {
  std::fprintf(stderr, "bench_challenges: %s\nusage: bench_challenges [--runs N] [--kinds 2,3,4] [--levels 1,2,3] "
               "[--computers 0,1,2] [--cap-times K] [--jobs J] [--seed S] [--content DIR]\n", why.c_str());
  std::exit(2);
}

// Accepts a whole decimal number within low..high and otherwise exits through Usage. A number too
// big for long is clamped by strtol and so fails the range check here.
int Number(const std::string& text, int low, int high, const std::string& what) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  // The empty text needs its own test: strtol gives 0 with nothing left over, so the gap in "0,,2"
  // would otherwise pass as strength 0.
  if (text.empty() || !end || *end || v < low || v > high)
    Usage(what + " must be " + std::to_string(low) + ".." + std::to_string(high));
  return static_cast<int>(v);
}

// Splits at commas and checks each item with Number. Order and duplicates are kept, so "2,2" plays
// and prints the same cells twice.
std::vector<int> List(const std::string& text, int low, int high, const std::string& what) {
  std::vector<int> out;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) out.push_back(Number(item, low, high, what));
  if (out.empty()) Usage(what + " needs a value");
  return out;
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves i onto the value, so the loop does not read it again as an option.
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) Usage(a + " needs a value");
      return argv[++i];
    };
    if (a == "--runs") o.runs = Number(next(), 1, 100000, "--runs");
    else if (a == "--kinds") o.kinds = List(next(), 2, 4, "a kind");
    else if (a == "--levels") o.levels = List(next(), 1, 3, "a level");
    else if (a == "--computers") o.computers = List(next(), 0, 2, "a computer strength");
    else if (a == "--cap-times") o.capTimes = Number(next(), 1, 100, "--cap-times");
    else if (a == "--jobs") o.jobs = Number(next(), 1, 256, "--jobs");
    else if (a == "--seed") o.seed = static_cast<uint64_t>(Number(next(), 0, 2000000000, "--seed"));
    else if (a == "--content") o.content = next();
    else Usage("unknown argument '" + a + "'");
  }
  return o;
}

struct Cell {
  int kind, level, computer;
};

// The position in this list is the cell's number for the job split, the tallies and the printed
// rows. The computer changes fastest, then the level, then the kind.
std::vector<Cell> Cells(const Options& o) {
  std::vector<Cell> cells;
  for (int k : o.kinds)
    for (int l : o.levels)
      for (int c : o.computers) cells.push_back({k, l, c});
  return cells;
}

// Depends only on its arguments, so main can rebuild in the parent the setup that a worker played.
ChallengeRunSetup SetupFor(const Options& o, const Cell& cell, int run) {
  ChallengeRunSetup s;
  // The last term differs for every cell (kind 2, level 1, computer 0 gives 210) and stays far
  // below the 7919 between runs, so no two different cells or runs share a seed under one --seed.
  // With seed 1, run 1 of that cell gets 1000003 + 7919 + 210 = 1008132.
  s.seed = o.seed * 1000003ull + static_cast<uint64_t>(run) * 7919ull + static_cast<uint64_t>(cell.kind * 100 + cell.level * 10 + cell.computer);
  s.challenge = testing_support::StockChallenge(cell.kind, cell.level);
  s.computer = cell.computer;
  s.countCap = s.challenge.maxScore * o.capTimes;
  s.firstWall = 1 + run % 3;  // the breakout runs start on each of the level's walls in turn
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // The final 0 keeps a driver already set in the environment. Both are set before the workers
  // fork, so they inherit them.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const Options o = Parse(argc, argv);
  const std::vector<Cell> cells = Cells(o);
  const int total = static_cast<int>(cells.size()) * o.runs;
  // Jobs are numbered cell by cell: with 100 runs, job 250 is run 50 of cell 2. The job executes
  // in a forked process, so only the returned text reaches the parent.
  const auto lines = bench_support::RunInWorkers(o.jobs, total, [&](int i) {
    const Cell& cell = cells[static_cast<size_t>(i / o.runs)];
    const auto r = testing_support::PlayChallengeRun(SetupFor(o, cell, i % o.runs), o.content);
    std::string line = std::to_string(r.count) + " " + (r.ended ? "1" : "0") + " " + (r.victory ? "1" : "0") + " " +
                       std::to_string(r.frames) + " " + std::to_string(r.seconds);
    // The first log line that is not about settings marks the run as faulty. It goes after the
    // numbers, so they can still be read back.
    for (const std::string& l : r.log)
      if (l.rfind("settings: ", 0) != 0) return line + " logged: " + l;
    return line;
  });

  struct Tally {
    // A run can count as both reached and capped, since the two are tested separately.
    int runs = 0, reached = 0, capped = 0, best = 0;
    long sum = 0, frames = 0;
    double seconds = 0;
  };
  std::vector<Tally> tallies(cells.size());
  int faults = 0;
  for (const auto& [i, line] : lines) {
    // A dead worker's entry has job -1 and belongs to no cell, so it must be skipped before the
    // index below. A run that logged something is a fault too, but its figures still count.
    if (i < 0 || line.find("logged: ") != std::string::npos) {
      std::printf("FAULT %s\n", line.c_str());
      ++faults;
      if (i < 0) continue;
    }
    Tally& t = tallies[static_cast<size_t>(i / o.runs)];
    const ChallengeRunSetup s = SetupFor(o, cells[static_cast<size_t>(i / o.runs)], i % o.runs);
    std::stringstream in(line);
    int count = 0, ended = 0, victory = 0;
    long frames = 0;
    double seconds = 0;
    in >> count >> ended >> victory >> frames >> seconds;
    ++t.runs;
    t.sum += count;
    t.best = std::max(t.best, count);
    t.frames += frames;
    t.seconds += seconds;
    if (count >= s.challenge.maxScore) ++t.reached;
    if (!ended) ++t.capped;
  }
  std::printf("%-9s %5s %4s %-7s %6s %6s %8s %7s %8s\n", "challenge", "level", "goal", "computer", "mean", "best",
              "reached", "capped", "min/run");
  long frames = 0;
  double busy = 0;
  for (size_t c = 0; c < cells.size(); ++c) {
    const Tally& t = tallies[c];
    const auto goal = testing_support::StockChallenge(cells[c].kind, cells[c].level).maxScore;
    frames += t.frames;
    busy += t.seconds;
    // A cell whose runs were all lost with their workers has nothing to divide by, so its row is
    // left out.
    if (t.runs == 0) continue;
    // Minutes per run take 3600 frames as a minute of play: 7200 frames in one run print as 2.0.
    std::printf("%-9s %5d %4d %-7s %6.1f %6d %7.0f%% %7d %8.1f\n", testing_support::KindName(cells[c].kind),
                cells[c].level, goal, kComputerNames[cells[c].computer], double(t.sum) / t.runs, t.best,
                100.0 * t.reached / t.runs, t.capped, t.frames / 3600.0 / t.runs);
  }
  // The seconds are summed over all runs, not taken from the wall clock, so the rate is that of
  // one worker.
  std::printf("simulated frames per second: %.0f per worker\n", busy > 0 ? frames / busy : 0.0);
  // Only faults make the exit status 1; missing a goal does not.
  return faults > 0 ? 1 : 0;
}
