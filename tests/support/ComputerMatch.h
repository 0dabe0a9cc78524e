#pragma once
// One whole match between two computer players, headless and in this process, watched frame
// by frame for the faults a long run can show: counts out of range, a disc left in play after
// the match end, a match that never ends, anything logged. Shared by the soak test and the
// match bench.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Random.h"
#include "game/GameComponents.h"
#include "game/match/GameManagerBehavior.h"
#include "game/state/LaunchChoices.h"

namespace testing_support {

struct ComputerMatchSetup {
  uint64_t seed = 1;
  int map = 1;                       // 1..6
  int p1Character = 1, p2Character = 2;
  int p1Level = 0, p2Level = 2;      // 0 easy, 1 normal, 2 hard
  int maxScore = 12, maxSets = 2;
  long frameBound = 0;               // 0: FrameBound(maxScore, maxSets)
};

struct ComputerMatchResult {
  bool decided = false;   // a winner was named
  bool ended = false;     // and the match left its scene
  long frames = 0;        // frames until the winner was named
  std::string winner;     // p1, p2, draw
  int scoreP1 = 0, scoreP2 = 0, setsP1 = 0, setsP2 = 0;
  long longestPoint = 0;  // most frames between two changes of the score (or the start)
  double seconds = 0;     // wall time of the frames
  std::vector<std::string> faults;
};

// The longest a match may take. A set is at most 2 MaxScore - 1 points and a match at most
// 2 MaxSets - 1 sets. The longest point seen between two computer players in 7,500 matches
// (bench_ai_matches) lasted 112 s of play: a rally can go on while both sides catch, since the
// disc stops speeding up at 6.15. The bound allows 3 minutes a point, plus the 5 s of the
// match end, so only a match that has stopped making points runs into it.
inline long FrameBound(int maxScore, int maxSets) {
  const long points = (2L * maxScore - 1) * (2L * maxSets - 1);
  return points * 180 * 60 + 5 * 60 + 600;
}

// A random setup over every court, character, pairing and length that the soak uses.
inline ComputerMatchSetup RandomSetup(uint64_t seed, engine::Random& r) {
  ComputerMatchSetup s;
  s.seed = seed;
  s.map = r.Range(1, 7);
  s.p1Character = r.Range(1, 7);
  s.p2Character = r.Range(1, 7);
  s.p1Level = r.Range(0, 3);
  s.p2Level = r.Range(0, 4);  // 3 is no difficulty of its own: it plays as hard
  s.maxScore = r.Range(1, 16);
  s.maxSets = r.Range(1, 4);
  return s;
}

inline std::string Describe(const ComputerMatchSetup& s) {
  return "seed " + std::to_string(s.seed) + " map " + std::to_string(s.map) + " characters " +
         std::to_string(s.p1Character) + "/" + std::to_string(s.p2Character) + " levels " +
         std::to_string(s.p1Level) + "/" + std::to_string(s.p2Level) + " MaxScore " +
         std::to_string(s.maxScore) + " MaxSets " + std::to_string(s.maxSets);
}

inline ComputerMatchResult PlayComputerMatch(const ComputerMatchSetup& s, const std::string& contentDir) {
  ComputerMatchResult r;
  std::vector<std::string> log;
  engine::EngineConfig config;
  config.contentDir = contentDir;
  config.seed = s.seed;
  config.log = [&log](const std::string& line) { log.push_back(line); };
  game::SetComputerForPlayerOne(config.options, s.p1Level);
  std::string error;
  std::unique_ptr<engine::Engine> e = engine::Engine::Create(config, game::RegisterGameComponents, &error);
  if (!e) {
    r.faults.push_back("engine did not start: " + error);
    return r;
  }
  engine::SettingsStore& store = *e->Svc().store;
  store.SetInt("GameMode", 0);
  store.SetInt("Opponent", 1);
  store.SetInt("Difficulty", s.p2Level);
  store.SetInt("P1Character", s.p1Character);
  store.SetInt("P2Character", s.p2Character);
  store.SetInt("SelectedMap", s.map);
  store.SetInt("MaxScore", s.maxScore);
  store.SetInt("MaxSets", s.maxSets);
  const std::string court = "Map0" + std::to_string(s.map);
  e->LoadScene(court);

  const long bound = s.frameBound > 0 ? s.frameBound : FrameBound(s.maxScore, s.maxSets);
  engine::RunReport& report = e->Report();
  engine::Scene& scene = e->GetScene();
  const auto start = std::chrono::steady_clock::now();
  long frame = 0, pointStart = 0;
  int lastTotal = 0;
  for (; frame < bound && !report.finished; ++frame) {
    e->Frame();
    if (report.finished) break;
    const game::GameManagerBehavior* gm = nullptr;
    if (engine::SceneObject* o = scene.Find("$GameManager")) gm = o->Get<game::GameManagerBehavior>();
    if (!gm) continue;
    const int total = gm->ScorePlayerOne + gm->ScorePlayerTwo + gm->SetPlayerOne + gm->SetPlayerTwo;
    if (total != lastTotal || gm->GameEnded()) {
      if (!r.decided) r.longestPoint = std::max(r.longestPoint, frame - pointStart);
      pointStart = frame;
      lastTotal = total;
    }
    for (int v : {gm->ScorePlayerOne, gm->ScorePlayerTwo, gm->SetPlayerOne, gm->SetPlayerTwo})
      if (v < 0 || v > 99) {
        r.faults.push_back("a count of " + std::to_string(v) + " at frame " + std::to_string(frame));
        frame = bound;
        break;
      }
    if (gm->GameEnded()) {
      if (!r.decided) {
        r.decided = true;
        r.frames = frame + 1;
      }
      // the disc that ended the match is no longer found in the frame it ended
      if (!scene.FindAllWithTag("Disc").empty()) {
        r.faults.push_back("a disc in play after the match end, frame " + std::to_string(frame));
        break;
      }
    }
  }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.ended = report.finished;
  if (!r.decided) r.frames = frame;
  if (!r.ended) r.faults.push_back("no end within " + std::to_string(bound) + " frames");
  auto value = [&report](const char* key) {
    auto it = report.values.find(key);
    return it == report.values.end() ? std::string() : it->second;
  };
  r.winner = value("winner");
  auto number = [&value](const char* key) {
    const std::string v = value(key);
    return v.empty() ? 0 : std::stoi(v);
  };
  r.scoreP1 = number("score_p1");
  r.scoreP2 = number("score_p2");
  r.setsP1 = number("sets_p1");
  r.setsP2 = number("sets_p2");
  if (r.ended && r.winner.empty()) r.faults.push_back("the match ended without a winner");
  for (const std::string& line : log)
    if (line.rfind("settings: ", 0) != 0) r.faults.push_back("logged: " + line);
  return r;
}

}  // namespace testing_support
