// Whole matches between two computer players, headless, in worker processes.
//   bench_ai_matches [--matches N] [--levels 0,2] [--jobs J] [--seed S]
//                    [--max-score N] [--max-sets N] [--even] [--soak] [--content DIR]
// Plays N matches over random courts and characters, the given difficulties meeting each other
// on both sides in turn (0 easy, 1 normal, 2 hard; --even: each also against itself), and prints how many ended, the frames per
// match, each difficulty's win rate against each other, player one's share of the wins for
// each pairing of levels and sides (also as a table) and the simulated frames per second.
// --soak draws difficulties, MaxScore and MaxSets too, checks every match for faults and exits
// with 1 when any is found.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../tests/support/ComputerMatch.h"
#include "Workers.h"
#include "engine/runtime/Version.h"

namespace {

using testing_support::ComputerMatchResult;
using testing_support::ComputerMatchSetup;

struct Options {
  int matches = 200;
  std::vector<int> levels{0, 1, 2};
  int jobs = std::max(1u, std::thread::hardware_concurrency());
  uint64_t seed = 1;
  int maxScore = 12, maxSets = 2;
  bool soak = false;
  bool even = false;  // each level also meets itself
  std::string content = engine::BuiltInContentDir();
};

const char* kLevelNames[] = {"easy", "normal", "hard", "hard(3)"};

[[noreturn]] void Usage(const std::string& why) {
  std::fprintf(stderr, "bench_ai_matches: %s\nusage: bench_ai_matches [--matches N] [--levels 0,2] [--jobs J] "
               "[--seed S] [--max-score N] [--max-sets N] [--even] [--soak] [--content DIR]\n", why.c_str());
  std::exit(2);
}

int Number(const char* text, int low, int high, const char* what) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!end || *end || v < low || v > high) Usage(std::string(what) + " must be " + std::to_string(low) + ".." +
                                                std::to_string(high));
  return static_cast<int>(v);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* {
      if (i + 1 >= argc) Usage(a + " needs a value");
      return argv[++i];
    };
    if (a == "--matches") o.matches = Number(next(), 1, 1000000, "--matches");
    else if (a == "--jobs") o.jobs = Number(next(), 1, 256, "--jobs");
    else if (a == "--seed") o.seed = static_cast<uint64_t>(Number(next(), 0, 2000000000, "--seed"));
    else if (a == "--max-score") o.maxScore = Number(next(), 1, 99, "--max-score");
    else if (a == "--max-sets") o.maxSets = Number(next(), 1, 99, "--max-sets");
    else if (a == "--soak") o.soak = true;
    else if (a == "--even") o.even = true;
    else if (a == "--content") o.content = next();
    else if (a == "--levels") {
      o.levels.clear();
      std::stringstream list(next());
      for (std::string item; std::getline(list, item, ',');) o.levels.push_back(Number(item.c_str(), 0, 2, "a level"));
      if (o.levels.empty()) Usage("--levels needs a level");
    } else Usage("unknown argument '" + a + "'");
  }
  return o;
}

// Match i of the run: the ordered pairings take turns, so each pair meets on both sides.
ComputerMatchSetup SetupFor(const Options& o, int i) {
  const uint64_t seed = o.seed * 1000003ull + static_cast<uint64_t>(i);
  engine::Random r(seed);
  if (o.soak) return testing_support::RandomSetup(seed, r);
  std::vector<std::pair<int, int>> pairs;
  for (int a : o.levels)
    for (int b : o.levels)
      if (a != b || o.even) pairs.push_back({a, b});
  if (pairs.empty()) pairs.push_back({o.levels[0], o.levels[0]});  // one level against itself
  ComputerMatchSetup s;
  s.seed = seed;
  s.map = r.Range(1, 7);
  s.p1Character = r.Range(1, 7);
  s.p2Character = r.Range(1, 7);
  s.p1Level = pairs[static_cast<size_t>(i) % pairs.size()].first;
  s.p2Level = pairs[static_cast<size_t>(i) % pairs.size()].second;
  s.maxScore = o.maxScore;
  s.maxSets = o.maxSets;
  return s;
}

// One line per match from a worker: ended, frames, winner, seconds, then the faults.
std::string Line(const ComputerMatchResult& r) {
  std::string line = std::string(r.ended ? "1" : "0") + " " + std::to_string(r.frames) + " " +
                     (r.winner.empty() ? "none" : r.winner) + " " + std::to_string(r.seconds) + " " +
                     std::to_string(r.longestPoint);
  for (const std::string& f : r.faults) line += "\t" + f;
  return line;
}

struct Row {
  int index = 0;
  bool ended = false;
  long frames = 0;
  std::string winner;
  double seconds = 0;
  long longestPoint = 0;
  std::vector<std::string> faults;
};

Row ParseLine(int index, const std::string& line) {
  Row row;
  row.index = index;
  if (index < 0) {
    row.faults.push_back(line);
    return row;
  }
  std::stringstream in(line.substr(0, line.find('\t')));
  int ended = 0;
  in >> ended >> row.frames >> row.winner >> row.seconds >> row.longestPoint;
  row.ended = ended != 0;
  for (size_t at = line.find('\t'); at != std::string::npos;) {
    const size_t next = line.find('\t', at + 1);
    row.faults.push_back(line.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
    at = next;
  }
  return row;
}

std::vector<Row> RunWorkers(const Options& o) {
  std::vector<Row> rows;
  for (const auto& [i, line] : bench_support::RunInWorkers(o.jobs, o.matches, [&](int i) {
         return Line(testing_support::PlayComputerMatch(SetupFor(o, i), o.content));
       }))
    rows.push_back(ParseLine(i, line));
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const Options o = Parse(argc, argv);
  const auto start = std::chrono::steady_clock::now();
  const std::vector<Row> rows = RunWorkers(o);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  int ended = 0, faulty = 0;
  long frames = 0, longest = 0, longestPoint = 0;
  double busy = 0;
  // wins[a][b]: matches that level a won against level b (either side); played likewise
  std::map<int, std::map<int, int>> wins, played, draws;
  int p1Wins = 0, decided = 0;
  std::map<int, std::pair<int, int>> strongerByMap;  // court: (stronger level won, matches)
  std::map<std::pair<int, int>, std::pair<int, int>> bySides;  // (p1 level, p2 level): (p1 won, matches)
  for (const Row& row : rows) {
    if (row.index < 0) {
      ++faulty;
      std::printf("FAULT %s\n", row.faults.front().c_str());
      continue;
    }
    const ComputerMatchSetup s = SetupFor(o, row.index);
    if (row.ended) ++ended;
    frames += row.frames;
    longest = std::max(longest, row.frames);
    longestPoint = std::max(longestPoint, row.longestPoint);
    busy += row.seconds;
    if (!row.faults.empty()) {
      ++faulty;
      for (const std::string& f : row.faults)
        std::printf("FAULT match %d (%s): %s\n", row.index, testing_support::Describe(s).c_str(), f.c_str());
    }
    const int a = std::min(s.p1Level, 2), b = std::min(s.p2Level, 2);
    if (row.ended && row.winner != "draw") {
      ++decided;
      if (row.winner == "p1") ++p1Wins;
    }
    if (row.ended) {
      auto& sides = bySides[{a, b}];
      ++sides.second;
      if (row.winner == "p1") ++sides.first;
    }
    if (a == b || !row.ended) continue;
    auto& byMap = strongerByMap[s.map];
    ++byMap.second;
    if ((row.winner == "p1") == (a > b) && row.winner != "draw") ++byMap.first;
    ++played[a][b];
    ++played[b][a];
    if (row.winner == "p1") ++wins[a][b];
    else if (row.winner == "p2") ++wins[b][a];
    else ++draws[a][b], ++draws[b][a];
  }
  const int n = static_cast<int>(rows.size());
  std::printf("matches %d, ended %d, with faults %d\n", n, ended, faulty);
  std::printf("frames per match: mean %.0f, longest %ld (%.1f min of play)\n", n ? double(frames) / n : 0.0, longest,
              longest / 3600.0);
  std::printf("longest point: %ld frames (%.1f s of play)\n", longestPoint, longestPoint / 60.0);
  std::printf("simulated frames per second: %.0f per worker, %.0f over %d workers (wall %.1f s)\n",
              busy > 0 ? frames / busy : 0.0, wall > 0 ? frames / wall : 0.0, o.jobs, wall);
  for (auto& [a, row] : played)
    for (auto& [b, count] : row)
      if (a > b)
        std::printf("%s against %s: %d matches, %s wins %.1f%%, %s wins %.1f%%, draws %d\n", kLevelNames[a],
                    kLevelNames[b], count, kLevelNames[a], 100.0 * wins[a][b] / count, kLevelNames[b],
                    100.0 * wins[b][a] / count, draws[a][b]);
  if (decided > 0) std::printf("player one won %d of %d decided matches (%.1f%%)\n", p1Wins, decided, 100.0 * p1Wins / decided);
  for (auto& [levels, tally] : bySides)
    std::printf("  %s as player one, %s as player two: player one won %d of %d\n", kLevelNames[levels.first],
                kLevelNames[levels.second], tally.first, tally.second);
  // The same as a table to paste into the docs: a row for player one's level, a column for
  // player two's, each cell player one's share of the wins and the matches behind it.
  std::vector<int> levels;
  for (auto& [sides, tally] : bySides)
    for (int l : {sides.first, sides.second})
      if (std::find(levels.begin(), levels.end(), l) == levels.end()) levels.push_back(l);
  std::sort(levels.begin(), levels.end());
  std::printf("\n| player one \\ player two |");
  for (int b : levels) std::printf(" %s |", kLevelNames[b]);
  std::printf("\n|---|");
  for (size_t k = 0; k < levels.size(); ++k) std::printf("---|");
  for (int a : levels) {
    std::printf("\n| %s |", kLevelNames[a]);
    for (int b : levels) {
      const auto it = bySides.find({a, b});
      if (it == bySides.end() || it->second.second == 0)
        std::printf(" |");
      else
        std::printf(" %.1f %% of %d |", 100.0 * it->second.first / it->second.second, it->second.second);
    }
  }
  std::printf("\n\n");
  for (auto& [map, tally] : strongerByMap)
    std::printf("  court %d: the stronger level won %d of %d\n", map, tally.first, tally.second);
  return faulty > 0 ? 1 : 0;
}
