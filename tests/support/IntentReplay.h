#pragma once
// A computer-against-computer match recorded as the wishes its characters acted on, and the
// same match played again from that record with both computers switched off.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "game/GameComponents.h"
#include "game/court/AI.h"
#include "game/court/IntentTrack.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "game/state/LaunchChoices.h"
#include "support/ComputerMatch.h"
#include "support/StateHash.h"

namespace testing_support {

struct IntentRun {
  game::IntentTrack track;      // what the characters acted on
  std::vector<uint64_t> hashes;  // the scene after every frame while the court is up
  int scoreP1 = -1, scoreP2 = -1, setsP1 = -1, setsP2 = -1;  // the last seen on the court
  bool ended = false;            // the match left its scene
  std::string winner;            // as the run's report gives it: p1, p2 or draw
  long frames = 0;
};

// The match of `s` as PlayComputerMatch sets it up. With `replay`, both computers are switched
// off as soon as the characters exist (before they start) and each frame's wishes come from
// the record instead.
inline IntentRun PlayIntents(const ComputerMatchSetup& s, const std::string& contentDir,
                             const game::IntentTrack* replay = nullptr) {
  IntentRun run;
  engine::EngineConfig config;
  config.contentDir = contentDir;
  config.seed = s.seed;
  config.log = [](const std::string&) {};
  game::SetComputerForPlayerOne(config.options, s.p1Level);
  std::unique_ptr<engine::Engine> e = engine::Engine::Create(config, game::RegisterGameComponents, nullptr);
  if (!e) return run;
  engine::SettingsStore& store = *e->Svc().store;
  store.SetInt("GameMode", 0);
  store.SetInt("Opponent", 1);
  store.SetInt("Difficulty", s.p2Level);
  store.SetInt("P1Character", s.p1Character);
  store.SetInt("P2Character", s.p2Character);
  store.SetInt("SelectedMap", s.map);
  store.SetInt("MaxScore", s.maxScore);
  store.SetInt("MaxSets", s.maxSets);
  e->LoadScene("Map0" + std::to_string(s.map));

  const game::CurrentPlayer sides[] = {game::CurrentPlayer::PlayerOne, game::CurrentPlayer::PlayerTwo};
  engine::Scene& scene = e->GetScene();
  auto character = [&scene](game::CurrentPlayer side) -> game::PlayerBehavior* {
    engine::SceneObject* o = scene.Find(game::ToString(side));
    return o ? o->Get<game::PlayerBehavior>() : nullptr;
  };
  const long bound = s.frameBound > 0 ? s.frameBound : FrameBound(s.maxScore, s.maxSets);
  bool switchedOff = false;
  for (; run.frames < bound && !e->Report().finished; ++run.frames) {
    const int64_t frame = e->Svc().clock->Frame();
    if (replay)
      for (game::CurrentPlayer side : sides)
        if (game::PlayerBehavior* p = character(side)) p->Intent = replay->At(side, frame);
    e->Frame();
    if (replay && !switchedOff && character(sides[0]) && character(sides[1])) {
      for (game::CurrentPlayer side : sides)
        if (auto* ai = scene.Find(game::ToString(side))->Get<game::AI>()) ai->SetEnabled(false);
      switchedOff = true;
    }
    for (game::CurrentPlayer side : sides)
      if (game::PlayerBehavior* p = character(side); p && p->ActedFrame() == frame)
        run.track.Record(side, frame, p->ActedIntent());
    const game::GameManagerBehavior* gm = nullptr;
    if (engine::SceneObject* o = scene.Find("$GameManager")) gm = o->Get<game::GameManagerBehavior>();
    if (!gm) continue;
    run.hashes.push_back(StateHash(scene));
    run.scoreP1 = gm->ScorePlayerOne, run.scoreP2 = gm->ScorePlayerTwo;
    run.setsP1 = gm->SetPlayerOne, run.setsP2 = gm->SetPlayerTwo;
  }
  run.ended = e->Report().finished;
  if (auto it = e->Report().values.find("winner"); it != e->Report().values.end()) run.winner = it->second;
  return run;
}

}  // namespace testing_support
