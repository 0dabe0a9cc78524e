#pragma once
// One challenge run with the computer as player one, headless and in this process: it plays
// until the run ends (or the count reaches a cap, so a side that never fails still stops) and
// reports the count reached. Shared by the challenge tests and the balance bench.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/GameComponents.h"
#include "game/match/GameManagerBehavior.h"
#include "game/state/LaunchChoices.h"

namespace testing_support {

// A challenge as the challenges menu sets it up: kind (2 target, 3 catch, 4 breakout) and level.
struct ChallengeLevel {
  int kind = 2, level = 1;
  int map = 1, character = 1, maxScore = 20;
};

inline ChallengeLevel StockChallenge(int kind, int level) {
  static const ChallengeLevel table[] = {
      {2, 1, 1, 2, 20}, {2, 2, 6, 4, 20}, {2, 3, 4, 6, 30},  // targets
      {3, 1, 3, 1, 20}, {3, 2, 5, 3, 20}, {3, 3, 2, 5, 20},  // catch
      {4, 1, 3, 2, 1},  {4, 2, 6, 4, 1},  {4, 3, 4, 5, 1},   // breakout
  };
  for (const ChallengeLevel& c : table)
    if (c.kind == kind && c.level == level) return c;
  return table[0];
}

inline const char* KindName(int kind) { return kind == 2 ? "target" : kind == 3 ? "catch" : "breakout"; }

struct ChallengeRunSetup {
  uint64_t seed = 1;
  ChallengeLevel challenge;
  int computer = 2;        // player one's computer: 0 easy, 1 normal, 2 hard
  int firstWall = 1;       // the breakout layout the run starts on
  int countCap = 1000;     // the run stops once the count gets here
  long frameBound = 60L * 60 * 20;  // and after twenty minutes of play
};

struct ChallengeRunResult {
  bool ended = false;    // the run failed or was won and stopped by itself
  bool victory = false;
  int count = 0;         // successes when it stopped
  long frames = 0;
  double seconds = 0;
  std::vector<std::string> log;
};

inline ChallengeRunResult PlayChallengeRun(const ChallengeRunSetup& s, const std::string& contentDir) {
  ChallengeRunResult r;
  engine::EngineConfig config;
  config.contentDir = contentDir;
  config.seed = s.seed;
  config.log = [&r](const std::string& line) { r.log.push_back(line); };
  game::SetComputerForPlayerOne(config.options, s.computer);
  std::string error;
  std::unique_ptr<engine::Engine> e = engine::Engine::Create(config, game::RegisterGameComponents, &error);
  if (!e) {
    r.log.push_back("engine did not start: " + error);
    return r;
  }
  const ChallengeLevel& c = s.challenge;
  engine::SettingsStore& store = *e->Svc().store;
  store.SetInt("GameMode", c.kind);
  store.SetInt("Opponent", c.kind + 1);
  store.SetInt("CurrentChallengeDifficulty", c.level);
  store.SetInt("SelectedMap", c.map);
  store.SetInt("P1Character", c.character);
  store.SetInt("MaxScore", c.maxScore);
  store.SetInt("CurrentBreakout", s.firstWall);
  e->LoadScene("Map0" + std::to_string(c.map));
  engine::Scene& scene = e->GetScene();
  const auto start = std::chrono::steady_clock::now();
  for (long frame = 0; frame < s.frameBound; ++frame) {
    e->Frame();
    r.frames = frame + 1;
    const game::GameManagerBehavior* gm = nullptr;
    if (engine::SceneObject* o = scene.Find("$GameManager")) gm = o->Get<game::GameManagerBehavior>();
    if (!gm) continue;
    r.count = gm->ChallengeScoreCount();
    if (gm->GameEnded()) {
      r.ended = true;
      r.victory = gm->IsWinner();
      break;
    }
    if (r.count >= s.countCap) break;
  }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

}  // namespace testing_support
