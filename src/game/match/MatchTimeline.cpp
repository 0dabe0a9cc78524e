// What happens between two serves, in the order the players see it: the score panels, the
// set check, the match check and the way off the court.
#include <algorithm>

#include "engine/audio/MusicSource.h"
#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "engine/store/SettingsStore.h"
#include "game/court/GoalBehavior.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/ChangingGoalsBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "game/match/MatchStore.h"
#include "game/match/ScorePanelBehavior.h"
#include "game/match/rules/MatchRules.h"
#include "game/state/Keys.h"
#include "game/state/StoredSettings.h"

namespace game {

namespace {

// The sets, then the points of the set that decided the match; a match resumed just before
// its match check no longer knows those points and shows the sets alone.
std::string FinalScoreLine(int sets1, int sets2, int points1, int points2) {
  std::string line = "SETS " + std::to_string(sets1) + " - " + std::to_string(sets2);
  if (points1 > 0 || points2 > 0) line += "   POINTS " + std::to_string(points1) + " - " + std::to_string(points2);
  return line;
}

// Between the result banners, one line for each side of the screen.
void ShowFinalScore(engine::Scene& scene, const std::string& line) {
  engine::SceneObject* board = scene.TryInstantiate("Prefabs/CelebrationScore");
  if (!board) return;
  for (size_t i = 0; i < board->ChildCount(); ++i)
    if (auto* label = board->Child(i)->Get<engine::TextLabel>()) label->Text = line;
}

}  // namespace

engine::Routine GameManagerBehavior::MatchTimeline(TimelineStep from) {
  if (from == TimelineStep::Resume) {
    DisplaySets();
    co_await engine::Wait(0.75);
    ChangeAllSets();
    co_await engine::Wait(1);
    DisplayScores();
    co_await engine::Wait(0.75);
    ChangeAllScores();
    co_await engine::Wait(1);
    // the goals that were frozen freeze again, one after another
    for (int side = 1; side <= 2; ++side) {
      for (int number = 1; number <= 3; ++number) {
        co_await engine::Wait(0.05);
        if (StoredInt(Svc(), keys::FrozenGoalKey(number, side), 0) != 1) continue;
        // the fourth court has no third goal: its key finds nothing
        const std::string name = std::string("Goal") + (side == 1 ? "Bot" : "Top") + TwoDigits(number);
        if (engine::SceneObject* goal = GetScene().Find(name))
          if (auto* g = goal->Get<GoalBehavior>()) g->Freeze();
      }
    }
    co_await engine::Wait(0.2);
    // saved between a set's last point and its set check: that set is settled first, or
    // play would go on past the winning score
    from = std::max(ScorePlayerOne, ScorePlayerTwo) >= _maxScore ? TimelineStep::SetCheck : TimelineStep::MatchCheck;
  }

  if (from == TimelineStep::PointEnd) {
    co_await engine::Wait(0.5);
    DisplayScores();
    co_await engine::Wait(0.75);
    ChangeAllScores();
    co_await engine::Wait(1.75);
    from = TimelineStep::SetCheck;
  }

  if (from == TimelineStep::SetCheck) {
    if (!CountSet()) {
      PlaceBall();
      co_return;
    }
    DisplaySets();
    co_await engine::Wait(0.75);
    ChangeAllSets();
    co_await engine::Wait(1.25);
    ResetPlayersIdle();
    co_await engine::Wait(1);
  }

  if (!CountMatch()) {
    PlaceBall();
    co_return;
  }
  ShowFinalScore(GetScene(), FinalScoreLine(SetPlayerOne, SetPlayerTwo, _lastSetScoreP1, _lastSetScoreP2));
  StartRoutine(DonutCelebration());
  co_await engine::Wait(5);
  EndGame();
}

void GameManagerBehavior::SetGameInProgressData() {
  const engine::Services& svc = Svc();
  ScorePlayerOne = Count(StoredInt(svc, keys::GameInProgressScoreP1, 0));
  ScorePlayerTwo = Count(StoredInt(svc, keys::GameInProgressScoreP2, 0));
  SetPlayerOne = Count(StoredInt(svc, keys::GameInProgressSetP1, 0));
  SetPlayerTwo = Count(StoredInt(svc, keys::GameInProgressSetP2, 0));
  _playerName = svc.store ? svc.store->GetString(keys::GameInProgressServingPlayerName, keys::DefaultServingPlayerName)
                          : keys::DefaultServingPlayerName;
  if (_playerName != "PlayerOne" && _playerName != "PlayerTwo") _playerName = "PlayerOne";
  ReportProgress();
  StartRoutine(MatchTimeline(TimelineStep::Resume));
}

void GameManagerBehavior::NewBall(CurrentPlayer looser, int points, bool moreThanOneBall) {
  _winnerOnNewBall = looser == CurrentPlayer::PlayerOne ? CurrentPlayer::PlayerTwo : CurrentPlayer::PlayerOne;
  if (_rules) _rules->DiscEnded(*this, looser, points, moreThanOneBall);
}

void GameManagerBehavior::ChangeGoalsAfterPoint(CurrentPlayer looser) {
  // the backfire goals of the fourth court change after every point, also in training
  if (_settings.selectedMap == 4)
    if (auto* goals = Object().Get<ChangingGoalsBehavior>()) goals->SomeoneScored(looser);
}

void GameManagerBehavior::CountPoint(CurrentPlayer looser, int points, bool moreThanOneBall) {
  _playerName = ToString(looser);  // the side that conceded serves next
  int& score = looser == CurrentPlayer::PlayerOne ? ScorePlayerTwo : ScorePlayerOne;
  score = std::min(score + points, 99);
  // the point and the next server are saved together: a match resumed before the next
  // serve has both or neither
  if (Svc().store)
    Svc().store->SetValues(
        {{looser == CurrentPlayer::PlayerOne ? keys::GameInProgressScoreP2 : keys::GameInProgressScoreP1, score},
         {keys::GameInProgressServingPlayerName, _playerName}});
  ReportProgress();
  if (moreThanOneBall) return;  // the last disc to end shows the panels
  const bool p1Lost = looser == CurrentPlayer::PlayerOne;
  if (ScorePanelBehavior* p = Panel(_scorePanel[0])) p->MarkPoint(!p1Lost);
  if (ScorePanelBehavior* p = Panel(_scorePanel[1])) p->MarkPoint(p1Lost);
  StartRoutine(MatchTimeline(TimelineStep::PointEnd));
}

void GameManagerBehavior::CheckIfSet() { StartRoutine(MatchTimeline(TimelineStep::SetCheck)); }

void GameManagerBehavior::CheckIfGame() { StartRoutine(MatchTimeline(TimelineStep::MatchCheck)); }

ScorePanelBehavior* GameManagerBehavior::Panel(engine::ObjectId id) const {
  engine::SceneObject* o = Obj(id);
  return o ? o->Get<ScorePanelBehavior>() : nullptr;
}

void GameManagerBehavior::DisplayScores() {
  PlayOwnSound(_slideAudioFileID);
  // the characters walk back to their lines while the panels are up
  for (engine::ObjectId id : {_playerOne, _playerTwo})
    if (engine::SceneObject* o = Obj(id))
      if (auto* pb = o->Get<PlayerBehavior>()) {
        if (pb->IsDashing) pb->EndDash();
        pb->Recenter();
      }
  for (engine::ObjectId id : _scorePanel)
    if (ScorePanelBehavior* p = Panel(id)) p->Show();
}

void GameManagerBehavior::ChangeAllScores() {
  if (ScorePlayerOne > 0 || ScorePlayerTwo > 0) PlayOwnSound(_pointAudioFileID);
  for (engine::ObjectId id : _scorePanel) {
    ScorePanelBehavior* p = Panel(id);
    if (!p) continue;
    if (ScorePlayerTwo > 0) p->PlaceSecondNumber(ScorePlayerTwo >= 20 ? _playerTwoXAxisOver20 : _playerTwoXAxisUnder20);
    p->StretchNumber(_winnerOnNewBall == CurrentPlayer::PlayerTwo);
    p->ShowNumbers(ScorePlayerOne, ScorePlayerTwo);
  }
}

std::string GameManagerBehavior::GetFormatedString(int score, char baseCharacter) {
  return ScorePanelBehavior::FormatNumber(score, baseCharacter);
}

bool GameManagerBehavior::CountSet() {
  const int p1 = ScorePlayerOne, p2 = ScorePlayerTwo, m = _maxScore;
  // a side at or past the mark and ahead takes the set; level past it, both do
  const bool p1Takes = p1 >= m && p1 >= p2;
  const bool p2Takes = p2 >= m && p2 >= p1;
  if (!p1Takes && !p2Takes) return false;
  if (p1Takes) ++SetPlayerOne;
  if (p2Takes) ++SetPlayerTwo;
  if (ScorePanelBehavior* p = Panel(_setPanel[0])) p->MarkPoint(p1Takes);
  if (ScorePanelBehavior* p = Panel(_setPanel[1])) p->MarkPoint(p2Takes);
  PlayOnCharacter(_playerOne, p1Takes ? "Victory" : "Defeat");
  PlayOnCharacter(_playerTwo, p2Takes ? "Victory" : "Defeat");
  SetPlayerOne = std::min(SetPlayerOne, 99);
  SetPlayerTwo = std::min(SetPlayerTwo, 99);
  // kept for the result report: the counts restart with the next set
  _lastSetScoreP1 = ScorePlayerOne;
  _lastSetScoreP2 = ScorePlayerTwo;
  ScorePlayerOne = ScorePlayerTwo = 0;
  // the set and the cleared score are saved together, or a kill between them would count
  // the set again when the match is resumed
  if (Svc().store)
    Svc().store->SetValues({{keys::GameInProgressSetP1, SetPlayerOne},
                            {keys::GameInProgressSetP2, SetPlayerTwo},
                            {keys::GameInProgressScoreP1, 0},
                            {keys::GameInProgressScoreP2, 0}});
  ReportProgress();
  if (SetPlayerTwo == 0)
    for (engine::ObjectId id : _scorePanel)
      if (ScorePanelBehavior* p = Panel(id)) p->PlaceSecondNumber(5.5f + _playerTwoXAxisUnder20);
  ChangeAllScores();
  return true;
}

void GameManagerBehavior::DisplaySets() {
  PlayOwnSound(_slideAudioFileID);
  for (engine::ObjectId id : _setPanel)
    if (ScorePanelBehavior* p = Panel(id)) p->Show();
}

void GameManagerBehavior::ChangeAllSets() {
  if (SetPlayerOne > 0 || SetPlayerTwo > 0) PlayOwnSound(_setAudioFileID);
  float d = _playerTwoXAxisUnder20;
  if (SetPlayerTwo == 1) d = _playerTwoXAxisEquals1;
  if (SetPlayerTwo >= 20) d = _playerTwoXAxisOver20;
  for (engine::ObjectId id : _setPanel) {
    ScorePanelBehavior* p = Panel(id);
    if (!p) continue;
    p->PlaceSecondNumber(d);
    p->StretchNumber(_winnerOnNewBall == CurrentPlayer::PlayerTwo);
    p->ShowNumbers(SetPlayerOne, SetPlayerTwo);
  }
}

void GameManagerBehavior::ResetPlayersIdle() {
  PlayOnCharacter(_playerOne, "Idle");
  PlayOnCharacter(_playerTwo, "Idle");
  // the cheer and the slump of the set's end squash the characters: play goes on upright
  for (engine::ObjectId id : {_playerOne, _playerTwo})
    if (engine::SceneObject* o = Obj(id))
      if (auto* pb = o->Get<PlayerBehavior>()) pb->ResetStretch();
}

bool GameManagerBehavior::CountMatch() {
  const int s1 = SetPlayerOne, s2 = SetPlayerTwo, n = _maxSets;
  _gameEnd = false;
  std::string music;
  if (s1 > s2 && s1 >= n) {
    TurnBanner(_winner, 0);
    TurnBanner(_loser, 180);
    PlayState(_winner, "DisplayFromBottom");
    PlayState(_loser, "DisplayFromTop");
    PlayOnCharacter(_playerOne, "Victory");
    PlayOnCharacter(_playerTwo, "Defeat");
    _isWinner = true;
    music = "MatchEndWin";
  } else if (s2 > s1 && s2 >= n) {
    TurnBanner(_winner, 180);
    TurnBanner(_loser, 0);
    PlayState(_winner, "DisplayFromTop");
    PlayState(_loser, "DisplayFromBottom");
    PlayOnCharacter(_playerOne, "Defeat");
    PlayOnCharacter(_playerTwo, "Victory");
    _isWinner = false;
    music = "MatchEndLoose";
  } else if (s1 == s2 && s1 >= n) {
    TurnBanner(_draw01, 180);
    TurnBanner(_draw02, 0);
    PlayState(_draw01, "DisplayFromTop");
    PlayState(_draw02, "DisplayFromBottom");
    PlayOnCharacter(_playerOne, "Defeat");
    PlayOnCharacter(_playerTwo, "Defeat");
    music = "MatchEndLoose";
  } else {
    return false;
  }
  _gameEnd = true;
  ReportResult(s1 > s2 ? "p1" : s2 > s1 ? "p2" : "draw");
  if (engine::MusicSource* source = StageMusic()) {
    source->SetLoop(false);
    source->Stop();
    source->SetClip("Musics/" + music);
    source->Play();
  }
  return true;
}

// The counts so far, for a run that stops before the match is decided.
void GameManagerBehavior::ReportProgress() const {
  engine::RunReport* report = Svc().report;
  if (!report || _gameEnd) return;
  report->values["score_p1"] = std::to_string(ScorePlayerOne);
  report->values["score_p2"] = std::to_string(ScorePlayerTwo);
  report->values["sets_p1"] = std::to_string(SetPlayerOne);
  report->values["sets_p2"] = std::to_string(SetPlayerTwo);
}

void GameManagerBehavior::ReportResult(const std::string& winner) const {
  engine::RunReport* report = Svc().report;
  if (!report) return;
  report->values["winner"] = winner;
  report->values["score_p1"] = std::to_string(_lastSetScoreP1);
  report->values["score_p2"] = std::to_string(_lastSetScoreP2);
  report->values["sets_p1"] = std::to_string(SetPlayerOne);
  report->values["sets_p2"] = std::to_string(SetPlayerTwo);
}

void GameManagerBehavior::LoadNextScene(const std::string& name) const {
  engine::Scene& scene = GetScene();
  // a match that cannot leave its court would wait there for ever: the content is faulty
  if (scene.Factory() && !scene.Factory()->HasScene(name))
    throw engine::ContentError("Scenes/" + name + ".yaml", 0, "the match leads to scene '" + name + "', which is missing");
  scene.LoadScene(name);
  // whoever runs the game learns that the match is over and its scene left
  if (Svc().report) Svc().report->finished = true;
}

void GameManagerBehavior::EndGame() {
  if (_rules && _rules->Finish(*this)) return;
  StoreInt(Svc(), keys::GameInProgress, 0);
  if (ReadSwitchOn(Svc(), keys::Ads)) {  // only a plain 1 asks for the recommendations
    LoadNextScene("AdScene");
    return;
  }
  LoadNextScene(_rules ? _rules->NextScene() : "CharSelScene");
}

}  // namespace game
