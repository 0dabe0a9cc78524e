// The controller's side of the three challenges: the count of successes and its banner, the
// bag of positions, the progress keys and how a run ends. Each challenge's own steps (where
// its targets, launches and walls come from) are in its rules.
#include <algorithm>
#include <string>

#include "engine/audio/MusicSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "engine/time/Random.h"
#include "game/court/PlayerBehavior.h"
#include "game/court/PunchlineBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "game/match/MatchStore.h"
#include "game/match/rules/ChallengeRules.h"
#include "game/state/Keys.h"

namespace game {

namespace {

ChallengeRules* ChallengeOf(const std::shared_ptr<MatchRules>& rules) {
  return dynamic_cast<ChallengeRules*>(rules.get());
}

const char* ProgressKey(GameMode mode) {
  switch (mode) {
    case GameMode::Target: return keys::Targets;
    case GameMode::Catch: return keys::Catch;
    case GameMode::Breakout: return keys::Breakout;
    default: return nullptr;
  }
}

}  // namespace

float GameManagerBehavior::DrawTargetPosition() {
  if (_targetPosBag.empty()) _targetPosBag.assign(std::begin(kChallengePositions), std::end(kChallengePositions));
  const int size = static_cast<int>(_targetPosBag.size());
  int i = Svc().random ? Svc().random->Range(0, size) : 0;
  // across a refill the last position could come straight back: the next one is taken instead
  if (_targetPosBag[static_cast<size_t>(i)] == _lastTargetPos) i = i + 1 == size ? 0 : i + 1;
  const float x = _targetPosBag[static_cast<size_t>(i)];
  _lastTargetPos = x;
  _targetPosBag.erase(_targetPosBag.begin() + i);
  return x;
}

void GameManagerBehavior::UpdateChallengeBanner() const {
  // before the run's opening call the count stands at -1: the player sees nothing done yet
  const std::string count = std::to_string(std::max(_challengeScoreCount, 0));
  // the count so far, for a run that is stopped before it ends
  if (engine::RunReport* report = Svc().report; report && !_gameEnd) {
    report->values["score_p1"] = count;
    report->values["goal"] = std::to_string(_maxScore);
  }
  if (engine::SceneObject* rules = GetScene().Find("NoPlayerBannerRules"))
    if (auto* label = rules->Get<engine::TextLabel>()) label->Text = "Goal :\n" + count + "/" + std::to_string(_maxScore);
}

void GameManagerBehavior::NewBallChallenge(bool isGoal) {
  if (isGoal) {
    ChallengeEnd(_challengeScoreCount >= _maxScore);
    return;
  }
  if (_settings.mode != GameMode::Target) return;
  ++_challengeScoreCount;
  UpdateChallengeProgression();
  UpdateChallengeBanner();
  PopChallengeScore();
  Invoke("PlaceBall", 0.1, &GameManagerBehavior::PlaceBall);
}

void GameManagerBehavior::NewTarget() {
  if (ChallengeRules* c = ChallengeOf(_rules)) c->NewTarget(*this);
}

void GameManagerBehavior::NewLaunch() {
  if (_gameEnd) return;  // the run is over: nothing more comes out of the launcher
  if (ChallengeRules* c = ChallengeOf(_rules)) c->NewLaunch(*this);
}

void GameManagerBehavior::NewBreakout() {
  if (ChallengeRules* c = ChallengeOf(_rules)) c->NewBreakout(*this);
}

void GameManagerBehavior::PopChallengeScore() {
  engine::Scene& scene = GetScene();
  engine::SceneObject* p1 = Obj(_playerOne);
  if (!p1) return;
  engine::SceneObject* pop = scene.TryInstantiate("Prefabs/Punchline");
  if (!pop) return;
  if (engine::SceneObject* canvas = scene.Find("Canvas")) pop->SetParent(canvas);
  pop->SetPosition(p1->Position());
  const auto& children = pop->Children();
  if (children.empty()) return;
  if (engine::SceneObject* line = scene.Live(children.front()))
    if (auto* text = line->Get<PunchlineBehavior>()) text->Text = std::to_string(_challengeScoreCount);
}

void GameManagerBehavior::UpdateChallengeProgression() {
  if (_challengeScoreCount < _maxScore) return;
  const char* key = ProgressKey(_settings.mode);
  if (!key) return;
  // replaying a level below the one reached never lowers or raises anything
  const int reached = StoredInt(Svc(), key, 1);
  if (_challengeLevel >= reached) StoreInt(Svc(), key, _challengeLevel + 1);
}

void GameManagerBehavior::ChallengeEnd(bool victory) {
  if (_gameEnd) return;
  _gameEnd = true;
  if (engine::SceneObject* p1 = Obj(_playerOne))
    if (auto* pb = p1->Get<PlayerBehavior>()) {
      pb->IsControlledByAI = true;
      pb->ControlledAction = ControlledAction::None;
    }
  const engine::ObjectId banner = victory ? _winner : _loser;
  TurnBanner(banner, 0);
  PlayState(banner, "DisplayFromBottom");
  PlayOnCharacter(_playerOne, victory ? "Victory" : "Defeat");
  ReportChallengeResult(victory);
  if (victory) {
    _isWinner = true;
    StartRoutine(DonutCelebration());
    Invoke("EndGame", 5, &GameManagerBehavior::EndGame);
  } else {
    Invoke("ResetScene", 4, &GameManagerBehavior::ResetScene);
  }
  if (engine::MusicSource* source = StageMusic()) {
    source->SetLoop(false);
    source->Stop();
    source->SetClip(std::string("Musics/") + (victory ? "MatchEndWin" : "MatchEndLoose"));
    source->Play();
  }
}

// A lost run starts over; whoever runs the game learns that this one is over.
void GameManagerBehavior::ResetScene() {
  if (Svc().report) Svc().report->finished = true;
  GetScene().ReloadScene();
}

void GameManagerBehavior::ReportChallengeResult(bool victory) const {
  engine::RunReport* report = Svc().report;
  if (!report) return;
  report->values["winner"] = victory ? "p1" : "p2";
  report->values["score_p1"] = std::to_string(_challengeScoreCount);
  report->values["goal"] = std::to_string(_maxScore);
}

}  // namespace game
