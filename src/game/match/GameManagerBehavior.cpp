#include "game/match/GameManagerBehavior.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "game/court/AI.h"
#include "game/court/BallBehavior.h"
#include "game/court/GoalBehavior.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/ChangingGoalsBehavior.h"
#include "game/match/ScoreBackgroundBehavior.h"
#include "game/match/ScoreContainerBehavior.h"
#include "game/state/CustomAudio.h"
#include "game/state/GenericHelpers.h"
#include "game/state/Keys.h"
#include "game/state/StoredSettings.h"

namespace game {

namespace {

// The court being played, from the scene's name ("Map04" -> 4); other scenes count as court 1.
int CourtOfScene(const std::string& sceneName) {
  if (sceneName.size() == 5 && sceneName.rfind("Map", 0) == 0 && std::isdigit(static_cast<unsigned char>(sceneName[3])) &&
      std::isdigit(static_cast<unsigned char>(sceneName[4])))
    return (sceneName[3] - '0') * 10 + (sceneName[4] - '0');
  return 1;
}

int StoredInt(const engine::Services& svc, const std::string& key, int fallback) {
  return svc.store ? svc.store->GetInt(key, fallback) : fallback;
}

void StoreInt(const engine::Services& svc, const std::string& key, int value) {
  if (svc.store) svc.store->SetInt(key, value);
}

// Saved counts from an older or edited store stay inside what the panels can show.
int Count(int v) { return std::clamp(v, 0, 99); }

const char* const kSoundFiles[] = {"CastSP.mp3",        "Catch.mp3",         "Dash.mp3",         "Goal.mp3",
                                   "Lift.mp3",          "QuickEffect.mp3",   "Throw.mp3",        "WallHit.mp3",
                                   "MenuBipSelect.mp3", "MenuBipConfirm.mp3", "MenuBipReturn.mp3", "MenuBipGoTo.mp3",
                                   "Point.mp3",         "Set.mp3",           "Slide.mp3"};

}  // namespace

engine::SceneObject* GameManagerBehavior::Obj(engine::ObjectId id) const {
  engine::SceneObject* o = GetScene().Get(id);
  return o && !o->IsDestroyed() ? o : nullptr;
}

engine::MusicSource* GameManagerBehavior::StageMusic() const { return Object().Get<engine::MusicSource>(); }

void GameManagerBehavior::ReadSettings() {
  const engine::Services& svc = Svc();
  _settings.mode = ReadGameMode(svc);
  _settings.opponent = ReadOpponent(svc);
  _settings.bounce = ReadBounce(svc);
  _settings.selectedMap = ReadSelectedMap(svc, IsHowToPlay ? 1 : CourtOfScene(GetScene().ActiveSceneName()));
}

void GameManagerBehavior::Start() {
  engine::Scene& scene = GetScene();
  const engine::Services& svc = Svc();
  // 1. the tutorial always plays on the first court
  if (IsHowToPlay) StoreInt(svc, keys::SelectedMap, 1);
  ReadSettings();
  // 2.
  if (svc.audio) _soundPool = svc.audio->CreatePool(16);
  // 3. the menus' backdrop has no place on the court
  if (!IsHowToPlay)
    if (engine::SceneObject* backdrop = scene.FindWithTag("MenuBackground")) scene.Destroy(backdrop);
  // 4.
  if (engine::MusicSource* music = StageMusic()) {
    if (!ReadSwitch(svc, keys::Music)) music->SetVolume(0);
    music->Play();
  }
  // 5.
  ScorePlayerOne = ScorePlayerTwo = SetPlayerOne = SetPlayerTwo = 0;
  _maxScore = ReadMaxScore(svc);
  _maxSets = ReadMaxSets(svc);
  _playerTwoXAxisUnder20 = 0.78f;
  _playerTwoXAxisOver20 = 1.2f;
  _playerTwoXAxisEquals1 = 0.39f;
  _playerName = "PlayerOne";
  // 6.
  auto find = [&scene](const char* name) {
    engine::SceneObject* o = scene.Find(name);
    return o ? o->Id() : engine::ObjectId{};
  };
  _scoreP1 = find("ScoreP1");
  _scoreP2 = find("ScoreP2");
  _scoreP1_1 = find("ScoreP1-1");
  _scoreP1_2 = find("ScoreP1-2");
  _scoreP2_1 = find("ScoreP2-1");
  _scoreP2_2 = find("ScoreP2-2");
  _setP1 = find("SetP1");
  _setP2 = find("SetP2");
  _setP1_1 = find("SetP1-1");
  _setP1_2 = find("SetP1-2");
  _setP2_1 = find("SetP2-1");
  _setP2_2 = find("SetP2-2");
  _winner = find("Winner");
  _loser = find("Loser");
  _draw01 = find("Draw01");
  _draw02 = find("Draw02");
  _gameEnd = false;
  // 7.
  LoadSounds();
  // 8.
  if (engine::SceneObject* p1 = CreateCharacter(CurrentPlayer::PlayerOne, 1)) _playerOne = p1->Id();
  // 9.
  const Opponent opponent = _settings.opponent;
  if (opponent != Opponent::Player) DestroyP2Objects();
  // 10.
  if (opponent == Opponent::Player || opponent == Opponent::AI) {
    if (engine::SceneObject* p2 = CreateCharacter(CurrentPlayer::PlayerTwo, 2)) _playerTwo = p2->Id();
  } else if (opponent == Opponent::Wall) {
    CreateWall();
  }
  // 11.
  IsPaused = false;
  // 12.
  const bool resumed = StoredInt(svc, keys::GameInProgress, 0) == 1;
  if (resumed) SetGameInProgressData();
  // 13.
  if (_settings.mode == GameMode::Duel || _settings.mode == GameMode::Tournament) {
    // a resumed match is served by the scheduled match check
    if (!IsHowToPlay && !resumed) {
      StoreInt(svc, keys::GameInProgress, 1);
      PlaceBall();
    }
  } else {
    StoreInt(svc, keys::GameInProgress, 0);
    StartChallenge();
  }
}

void GameManagerBehavior::LoadSounds() {
  const engine::Services& svc = Svc();
  _loadedSounds.clear();
  for (const char* file : kSoundFiles) _loadedSounds.push_back(svc.audio ? svc.audio->LoadSound(_soundPool, file) : 0);
  int* targets[] = {&CastSPAudioFileID,        &CatchAudioFileID,          &DashAudioFileID,
                    &GoalAudioFileID,          &LiftAudioFileID,           &QuickEffectAudioFileID,
                    &ThrowAudioFileID,         &WallHitAudioFileID,        &MenuBipSelectAudioFileID,
                    &MenuBipConfirmAudioFileID, &MenuBipReturnAudioFileID, &MenuBipGoToAudioFileID,
                    &_pointAudioFileID,        &_setAudioFileID,           &_slideAudioFileID};
  for (size_t i = 0; i < _loadedSounds.size(); ++i) *targets[i] = _loadedSounds[i];
}

void GameManagerBehavior::PlayMatchSound(MatchSound sound, float rate) const {
  int id = 0;
  switch (sound) {
    case MatchSound::CastSP: id = CastSPAudioFileID; break;
    case MatchSound::Catch: id = CatchAudioFileID; break;
    case MatchSound::Dash: id = DashAudioFileID; break;
    case MatchSound::Goal: id = GoalAudioFileID; break;
    case MatchSound::Lift: id = LiftAudioFileID; break;
    case MatchSound::QuickEffect: id = QuickEffectAudioFileID; break;
    case MatchSound::Throw: id = ThrowAudioFileID; break;
    case MatchSound::WallHit: id = WallHitAudioFileID; break;
  }
  if (id != 0) CustomAudio::PlayEffect(Svc(), id, rate);
}

void GameManagerBehavior::OnDestroy() {
  engine::AudioBackend* audio = Svc().audio;
  if (!audio) return;
  for (int id : _loadedSounds)
    if (id != 0) audio->UnloadSound(id);
  _loadedSounds.clear();
  if (_soundPool != 0) audio->ReleasePool(_soundPool);
  _soundPool = 0;
}

// Challenges: their own rules come later; the set-up here is what the court needs.
void GameManagerBehavior::StartChallenge() {
  engine::Scene& scene = GetScene();
  auto retag = [&scene](const char* name) {
    if (engine::SceneObject* goal = scene.Find(name)) goal->SetTag("MiddleWall");
  };
  switch (_settings.mode) {
    case GameMode::Target: _challengeScoreCount = -1; break;
    case GameMode::Catch:
      if (engine::SceneObject* launcher = scene.TryInstantiate("Prefabs/Launcher")) {
        engine::Vec3 p = launcher->Position();
        launcher->SetPosition({-5, p.y, p.z});
        launcher->SetName("Launcher");
        _launcher = launcher->Id();
      }
      retag("GoalTop01");
      retag("GoalTop02");
      retag("GoalTop03");
      _challengeScoreCount = -1;
      break;
    case GameMode::Breakout:
      _challengeScoreCount = -1;
      retag("GoalTop01");
      retag("GoalTop02");
      retag("GoalTop03");
      break;
    default: break;
  }
  if (engine::SceneObject* rules = scene.Find("NoPlayerBannerRules"))
    if (auto* label = rules->Get<engine::TextLabel>()) label->Text = "Goal :\n0/" + std::to_string(_maxScore);
}

engine::SceneObject* GameManagerBehavior::CreateCharacter(CurrentPlayer player, int playerNb) {
  engine::Scene& scene = GetScene();
  const int c = ReadCharacter(Svc(), playerNb);  // 1..6, a bad stored number is replaced
  if (engine::SceneObject* image = scene.Find("Player" + TwoDigits(playerNb) + "Image"))
    if (auto* s = image->Get<engine::SpriteRenderer>();
        s && c >= 0 && c < static_cast<int>(CharactersSprites.size()) && CharactersSprites[c])
      s->Sprite = CharactersSprites[c];

  const std::string path = "Prefabs/Player" + TwoDigits(c);
  engine::SceneObject* character = scene.TryInstantiate(path);
  if (!character) {
    Svc().Log("match: no character template " + path);
    return nullptr;
  }
  const float s = player == CurrentPlayer::PlayerTwo ? 1.0f : -1.0f;
  character->SetPosition({s * 0.075f, s * 1.805f, 0});
  if (player == CurrentPlayer::PlayerTwo) character->SetLocalEuler({0, 0, 180});
  character->SetName(ToString(player));
  if (auto* pb = character->Get<PlayerBehavior>()) pb->Player = player;
  if (auto* ai = character->Get<AI>()) {
    ai->Player = player;
    if (player == CurrentPlayer::PlayerTwo && _settings.opponent == Opponent::AI) ai->SetEnabled(true);
    // a harness run can hand player one of a duel to the computer as well
    const engine::LaunchOptions* launch = Svc().launch;
    const bool duel = _settings.opponent == Opponent::Player || _settings.opponent == Opponent::AI;
    if (player == CurrentPlayer::PlayerOne && duel && launch && launch->aiP1) {
      ai->DifficultyOverride = launch->aiP1Level;
      ai->SetEnabled(true);
      // nobody plays that side: its buttons and keys go, as player two's do against the computer
      for (const char* name : {"P1SPCoolDown", "LeftP1", "RightP1", "LiftP1", "ThrowP1", "SuperP1", "AiP1"})
        if (engine::SceneObject* o = scene.Find(name)) scene.Destroy(o);
    }
  }
  return character;
}

void GameManagerBehavior::DestroyP2Objects() {
  engine::Scene& scene = GetScene();
  for (const char* name : {"P2SPCoolDown", "LeftP2", "RightP2", "LiftP2", "ThrowP2", "SuperP2", "AiP2"})
    if (engine::SceneObject* o = scene.Find(name)) scene.Destroy(o);

  const Opponent opponent = _settings.opponent;
  if (opponent != Opponent::Player && opponent != Opponent::AI) {
    if (engine::SceneObject* shadow = scene.Find("ShadowP2")) scene.Destroy(shadow);
    std::string title;
    switch (opponent) {
      case Opponent::Wall: title = "TRAINING"; break;
      case Opponent::Target: title = "TARGET"; break;
      case Opponent::Catch: title = "CATCH"; break;
      case Opponent::Breakout: title = "BREAKOUT"; break;
      default: break;
    }
    if (IsHowToPlay) title = "\t\t\t\t\t\t\tHOW TO PLAY";
    if (engine::SceneObject* o = scene.Find("NoPlayerBannerTitle"))
      if (auto* label = o->Get<engine::TextLabel>()) label->Text = title;
    if (engine::SceneObject* image = scene.Find("Player02Image"))
      if (auto* s = image->Get<engine::SpriteRenderer>()) s->SetEnabled(false);
  }
  // the banner waits beside the court
  if (engine::SceneObject* banner = scene.Find("NoPlayerBanner")) {
    engine::Vec3 p = banner->Position();
    p.x += 5;
    banner->SetPosition(p);
  }
}

void GameManagerBehavior::CreateWall() {
  engine::Scene& scene = GetScene();
  const std::string path = "Prefabs/TrainingWall" + TwoDigits(_settings.selectedMap);
  engine::SceneObject* wall = scene.TryInstantiate(path);
  if (!wall) {
    Svc().Log("match: no training wall template " + path);
    return;
  }
  if (!IsHowToPlay) return;
  // the tutorial's wall is there but not seen
  if (auto* s = wall->Get<engine::SpriteRenderer>()) s->Tint = {1, 1, 1, 0};
  wall->SetPosition({0, 2.7f, 0});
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
  StartRoutine(InitiateGameInProgressGoals());
  DisplaySets();
  Invoke("DisplayScores", 1.75, &GameManagerBehavior::DisplayScores);
  ReportProgress();
  // A match saved in the seconds between a set's last point and its set check must
  // settle that set first, or play would go on past the winning score.
  if (std::max(ScorePlayerOne, ScorePlayerTwo) >= _maxScore)
    Invoke("CheckIfSet", 4, &GameManagerBehavior::CheckIfSet);
  else
    Invoke("CheckIfGame", 4, &GameManagerBehavior::CheckIfGame);
}

engine::Routine GameManagerBehavior::InitiateGameInProgressGoals() {
  co_await engine::Wait(3.5);
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 3; ++j) {
      co_await engine::Wait(0.05);
      if (StoredInt(Svc(), keys::FrozenGoalKey(j, i), 0) != 1) continue;
      // map 4 has no third goal: that key is skipped
      engine::SceneObject* goal = GetScene().Find(std::string("Goal") + (i == 1 ? "Bot" : "Top") + "0" + std::to_string(j));
      if (goal)
        if (auto* g = goal->Get<GoalBehavior>()) g->Freeze();
    }
  }
}

bool GameManagerBehavior::BallAlreadyExists() const { return GetScene().FindWithTag("Disc") != nullptr; }

void GameManagerBehavior::PlaceBall() {
  if (BallAlreadyExists() || _gameEnd) return;
  engine::Scene& scene = GetScene();
  engine::SceneObject* server = scene.Find(_playerName);
  if (!server) {
    // the saved server may be a character this match does not have
    _playerName = "PlayerOne";
    server = scene.Find(_playerName);
  }
  if (Svc().store) Svc().store->SetString(keys::GameInProgressServingPlayerName, _playerName);
  PlayerBehavior* serverBehavior = server ? server->Get<PlayerBehavior>() : nullptr;
  if (serverBehavior) serverBehavior->IsEngaging = true;

  if (engine::SceneObject* disc = scene.TryInstantiate(Ball.path)) {
    disc->SetPosition({0, -4, 0});
    disc->SetName("Ball");
    if (serverBehavior) {
      serverBehavior->Ball = disc->Id();
      if (auto* b = disc->Get<BallBehavior>()) b->CurrentPlayer = serverBehavior->Player;
    }
  } else {
    Svc().Log("match: no disc template '" + Ball.path + "'");
  }

  for (engine::ObjectId id : {_scoreP1, _scoreP2, _setP1, _setP2, _winner, _loser}) PlayState(id, "StartingState");

  if (engine::SceneObject* p1 = Obj(_playerOne))
    if (auto* pb = p1->Get<PlayerBehavior>()) {
      pb->IsControlledByAI = false;
      pb->ConsecutiveHit = 0;
    }
  if (engine::SceneObject* p2 = Obj(_playerTwo))
    if (auto* pb = p2->Get<PlayerBehavior>()) pb->IsControlledByAI = false;
}

void GameManagerBehavior::NewBall(CurrentPlayer looser, int points, bool moreThanOneBall) {
  _winnerOnNewBall = looser == CurrentPlayer::PlayerOne ? CurrentPlayer::PlayerTwo : CurrentPlayer::PlayerOne;
  const GameMode mode = _settings.mode;
  if (mode == GameMode::Target || mode == GameMode::Catch || mode == GameMode::Breakout) {
    // the challenge rules come later: the next disc is served so that play goes on
    if (mode != GameMode::Catch) Invoke("PlaceBall", 0.5, &GameManagerBehavior::PlaceBall);
    return;
  }
  // the backfire goals of the fourth court change after every point, also in training
  if (_settings.selectedMap == 4)
    if (auto* goals = Object().Get<ChangingGoalsBehavior>()) goals->SomeoneScored(looser);
  if (_settings.opponent == Opponent::Wall) {
    Invoke("PlaceBall", 0.5, &GameManagerBehavior::PlaceBall);
    return;
  }
  _playerName = ToString(looser);  // the side that conceded serves next
  // saved with the point, so that a match resumed before the next serve has the right server
  if (Svc().store) Svc().store->SetString(keys::GameInProgressServingPlayerName, _playerName);
  if (looser == CurrentPlayer::PlayerOne) {
    ScorePlayerTwo = std::min(ScorePlayerTwo + points, 99);
    StoreInt(Svc(), keys::GameInProgressScoreP2, ScorePlayerTwo);
  } else {
    ScorePlayerOne = std::min(ScorePlayerOne + points, 99);
    StoreInt(Svc(), keys::GameInProgressScoreP1, ScorePlayerOne);
  }
  ReportProgress();
  if (moreThanOneBall) return;  // the last disc to end shows the panels
  const bool p1Lost = looser == CurrentPlayer::PlayerOne;
  MarkPanel(_scoreP1, 3, !p1Lost);
  MarkPanel(_scoreP2, 3, p1Lost);
  Invoke("DisplayScores", 0.5, &GameManagerBehavior::DisplayScores);
  Invoke("CheckIfSet", 3, &GameManagerBehavior::CheckIfSet);
}

void GameManagerBehavior::PlayOwnSound(int id) const {
  if (id != 0) CustomAudio::PlayEffect(Svc(), id, 1);
}

void GameManagerBehavior::PlayState(engine::ObjectId target, const std::string& state) const {
  if (engine::SceneObject* o = Obj(target))
    if (auto* a = o->Get<engine::Animator>()) a->Play(state);
}

void GameManagerBehavior::PlayOnCharacter(engine::ObjectId character, const std::string& state) const {
  if (engine::SceneObject* o = Obj(character))
    if (auto* a = o->Get<engine::Animator>()) {
      a->SetEnabled(true);
      a->Play(state);
    }
}

void GameManagerBehavior::MarkPanel(engine::ObjectId panel, size_t backgroundIndex, bool win) const {
  engine::SceneObject* o = Obj(panel);
  engine::SceneObject* background = o ? o->Child(backgroundIndex) : nullptr;
  auto* b = background ? background->Get<ScoreBackgroundBehavior>() : nullptr;
  if (!b) return;
  if (win)
    b->Win();
  else
    b->Loose();
}

void GameManagerBehavior::SetWorldX(engine::ObjectId target, float x) const {
  if (engine::SceneObject* o = Obj(target)) {
    engine::Vec3 p = o->Position();
    p.x = x;
    o->SetPosition(p);
  }
}

void GameManagerBehavior::StretchNumber(engine::ObjectId number) const {
  if (engine::SceneObject* o = Obj(number))
    if (auto* c = o->Get<ScoreContainerBehavior>()) c->Stretch();
}

void GameManagerBehavior::TurnBanner(engine::ObjectId banner, float degrees) const {
  if (engine::SceneObject* o = Obj(banner)) o->SetLocalEuler({0, 0, degrees});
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
  PlayState(_scoreP1, "DisplayScore01");
  PlayState(_scoreP2, "DisplayScore02");
  Invoke("ChangeAllScores", 0.75, &GameManagerBehavior::ChangeAllScores);
}

void GameManagerBehavior::ChangeAllScores() {
  if (ScorePlayerOne > 0 || ScorePlayerTwo > 0) PlayOwnSound(_pointAudioFileID);
  if (ScorePlayerTwo > 0) {
    const float d = ScorePlayerTwo >= 20 ? _playerTwoXAxisOver20 : _playerTwoXAxisUnder20;
    SetWorldX(_scoreP1_2, d);
    SetWorldX(_scoreP2_2, -d);
  }
  if (_winnerOnNewBall == CurrentPlayer::PlayerTwo) {
    StretchNumber(_scoreP1_2);
    StretchNumber(_scoreP2_2);
  } else {
    StretchNumber(_scoreP1_1);
    StretchNumber(_scoreP2_1);
  }
  ChangeScore(ScorePlayerOne, Obj(_scoreP1_1));
  ChangeScore(ScorePlayerTwo, Obj(_scoreP1_2));
  ChangeScore(ScorePlayerOne, Obj(_scoreP2_1));
  ChangeScore(ScorePlayerTwo, Obj(_scoreP2_2));
}

void GameManagerBehavior::ChangeScore(int score, engine::SceneObject* scoreObject) {
  if (!scoreObject) return;
  static const char kBases[] = {'0', 'A', 'K', 'a', 'k'};
  for (size_t i = 0; i < 5; ++i)
    if (engine::SceneObject* child = scoreObject->Child(i))
      if (auto* label = child->Get<engine::TextLabel>()) label->Text = GetFormatedString(score, kBases[i]);
}

std::string GameManagerBehavior::GetFormatedString(int score, char baseCharacter) {
  // digits from the least significant end; the loop stops once one digit is left
  std::string digits;
  int rest = score;
  while (rest > 9 || rest < -9) {
    const int d = rest % 10;
    digits.insert(digits.begin(), static_cast<char>(baseCharacter + (d < 0 ? -d : d)));
    rest /= 10;
  }
  digits.insert(digits.begin(), static_cast<char>(baseCharacter + (rest < 0 ? -rest : rest)));
  return digits;
}

void GameManagerBehavior::CheckIfSet() {
  const int p1 = ScorePlayerOne, p2 = ScorePlayerTwo, m = _maxScore;
  bool set = false;
  if (p1 > p2 && p1 >= m) {
    ++SetPlayerOne;
    MarkPanel(_setP1, 4, true);
    MarkPanel(_setP2, 4, false);
    PlayOnCharacter(_playerOne, "Victory");
    PlayOnCharacter(_playerTwo, "Defeat");
    set = true;
  } else if (p2 > p1 && p2 >= m) {
    ++SetPlayerTwo;
    MarkPanel(_setP1, 4, false);
    MarkPanel(_setP2, 4, true);
    PlayOnCharacter(_playerTwo, "Victory");
    PlayOnCharacter(_playerOne, "Defeat");
    set = true;
  } else if (p1 == p2 && p1 >= m) {
    ++SetPlayerOne;
    ++SetPlayerTwo;
    MarkPanel(_setP1, 4, true);
    MarkPanel(_setP2, 4, true);
    PlayOnCharacter(_playerOne, "Victory");
    PlayOnCharacter(_playerTwo, "Victory");
    set = true;
  }
  SetPlayerOne = std::min(SetPlayerOne, 99);
  SetPlayerTwo = std::min(SetPlayerTwo, 99);
  if (!set) {
    PlaceBall();
    return;
  }
  // kept for the result report: the counts restart with the next set
  _lastSetScoreP1 = ScorePlayerOne;
  _lastSetScoreP2 = ScorePlayerTwo;
  StoreInt(Svc(), keys::GameInProgressSetP1, SetPlayerOne);
  StoreInt(Svc(), keys::GameInProgressSetP2, SetPlayerTwo);
  ScorePlayerOne = ScorePlayerTwo = 0;
  StoreInt(Svc(), keys::GameInProgressScoreP1, 0);
  StoreInt(Svc(), keys::GameInProgressScoreP2, 0);
  ReportProgress();
  if (SetPlayerTwo == 0) {
    SetWorldX(_scoreP1_2, 5.5f + _playerTwoXAxisUnder20);
    SetWorldX(_scoreP2_2, -5.5f - _playerTwoXAxisUnder20);
  }
  ChangeAllScores();
  DisplaySets();
  Invoke("ResetPlayersIdle", 2, &GameManagerBehavior::ResetPlayersIdle);
  Invoke("CheckIfGame", 3, &GameManagerBehavior::CheckIfGame);
}

void GameManagerBehavior::DisplaySets() {
  PlayOwnSound(_slideAudioFileID);
  PlayState(_setP1, "DisplayScore01");
  PlayState(_setP2, "DisplayScore02");
  Invoke("ChangeAllSets", 0.75, &GameManagerBehavior::ChangeAllSets);
}

void GameManagerBehavior::ChangeAllSets() {
  if (SetPlayerOne > 0 || SetPlayerTwo > 0) PlayOwnSound(_setAudioFileID);
  float d = _playerTwoXAxisUnder20;
  if (SetPlayerTwo == 1) d = _playerTwoXAxisEquals1;
  if (SetPlayerTwo >= 20) d = _playerTwoXAxisOver20;
  SetWorldX(_setP1_2, d);
  SetWorldX(_setP2_2, -d);
  if (_winnerOnNewBall == CurrentPlayer::PlayerTwo) {
    StretchNumber(_setP1_2);
    StretchNumber(_setP2_2);
  } else {
    StretchNumber(_setP1_1);
    StretchNumber(_setP2_1);
  }
  ChangeScore(SetPlayerOne, Obj(_setP1_1));
  ChangeScore(SetPlayerTwo, Obj(_setP1_2));
  ChangeScore(SetPlayerOne, Obj(_setP2_1));
  ChangeScore(SetPlayerTwo, Obj(_setP2_2));
}

void GameManagerBehavior::ResetPlayersIdle() {
  PlayOnCharacter(_playerOne, "Idle");
  PlayOnCharacter(_playerTwo, "Idle");
}

void GameManagerBehavior::CheckIfGame() {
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
    PlaceBall();
    return;
  }
  _gameEnd = true;
  ReportResult(s1 > s2 ? "p1" : s2 > s1 ? "p2" : "draw");
  if (engine::MusicSource* source = StageMusic()) {
    source->SetLoop(false);
    source->Stop();
    source->SetClip("Musics/" + music);
    source->Play();
  }
  Invoke("EndGame", 5, &GameManagerBehavior::EndGame);
  StartRoutine(DonutCelebration());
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

bool GameManagerBehavior::LoadNextScene(const std::string& name) const {
  engine::Scene& scene = GetScene();
  if (scene.Factory() && !scene.Factory()->HasScene(name)) {
    Svc().Log("match: scene '" + name + "' is not there yet, staying on the court");
    return false;
  }
  scene.LoadScene(name);
  // whoever runs the game learns that the match is over and its scene left
  if (Svc().report) Svc().report->finished = true;
  return true;
}

void GameManagerBehavior::EndGame() {
  engine::SettingsStore* store = Svc().store;
  // challenge progress comes with the challenges
  if (store && _settings.mode == GameMode::Tournament && _isWinner) {
    const int k = store->GetInt(keys::TournamentOpponent, 0);
    if (k + 1 <= store->GetInt(keys::NbOpponents, 0)) {
      GenericHelpers::ResetGameInProgress(*store);
      store->SetInt(keys::TournamentOpponent, k + 1);
      LoadNextScene("TournamentMatch");
      return;
    }
    const int level = store->GetInt(keys::CurrentChallengeDifficulty, 0);
    if (level >= store->GetInt(keys::Tournament, 0)) store->SetInt(keys::Tournament, level + 1);
  }
  StoreInt(Svc(), keys::GameInProgress, 0);
  if (ReadSwitch(Svc(), keys::Ads)) {
    LoadNextScene("AdScene");
    return;
  }
  const GameMode mode = _settings.mode;
  const bool challenge = mode == GameMode::Target || mode == GameMode::Catch || mode == GameMode::Breakout ||
                         mode == GameMode::Tournament;
  LoadNextScene(challenge ? "ChallengesMenu" : "CharSelScene");
}

void GameManagerBehavior::OnBackButtonPressed() {
  if (_gameEnd) return;
  // the pause popup comes later; the pause itself stops the court's clock
  IsPaused = !IsPaused;
  if (Svc().clock) Svc().clock->SetTimeScale(IsPaused ? 0 : 1);
}

}  // namespace game
