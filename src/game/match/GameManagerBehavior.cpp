/*
 * Sets a match up and serves its discs. Start turns the stored choices into settings and rules,
 * finds the panels and banners, loads the sounds, creates the characters or the wall and then
 * hands over to the rules. PlaceBall puts a new disc into play, gives it to the server named by
 * _playerName and clears the panels and banners of the last point. Scene objects are kept as ids
 * and looked up through Obj at each use, so one that has gone is skipped. OnDestroy gives the
 * sounds and their pool back.
 */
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
#include "game/match/MatchStore.h"
#include "game/match/rules/MatchRules.h"
#include "game/match/ScorePanelBehavior.h"
#include "game/state/CharactersData.h"
#include "game/state/CustomAudio.h"
#include "game/state/GenericHelpers.h"
#include "game/state/Keys.h"
#include "game/state/LaunchChoices.h"
#include "game/state/StoredSettings.h"

namespace game {

namespace {

// The court being played, from the scene's name ("Map04" -> 4); other scenes count as court 1.
int CourtOfScene(const std::string& sceneName) {
  // The length is tested first, so the two digit positions exist when they are read; "Map12" gives
  // 1 * 10 + 2 = 12. The casts matter because isdigit is undefined for negative char values.
  if (sceneName.size() == 5 && sceneName.rfind("Map", 0) == 0 && std::isdigit(static_cast<unsigned char>(sceneName[3])) &&
      std::isdigit(static_cast<unsigned char>(sceneName[4])))
    return (sceneName[3] - '0') * 10 + (sceneName[4] - '0');
  return 1;
}

// The order is fixed by LoadSounds, which hands the loaded ids out by position.
const char* const kSoundFiles[] = {"CastSP.mp3",        "Catch.mp3",         "Dash.mp3",         "Goal.mp3",
                                   "Lift.mp3",          "QuickEffect.mp3",   "Throw.mp3",        "WallHit.mp3",
                                   "MenuBipSelect.mp3", "MenuBipConfirm.mp3", "MenuBipReturn.mp3", "MenuBipGoTo.mp3",
                                   "Point.mp3",         "Set.mp3",           "Slide.mp3"};

}  // namespace

// The result is null once the object is gone, so callers test it at each use and do not keep the
// pointer.
engine::SceneObject* GameManagerBehavior::Obj(engine::ObjectId id) const {
  engine::SceneObject* o = GetScene().Live(id);
  return o;
}

engine::MusicSource* GameManagerBehavior::StageMusic() const { return Object().Get<engine::MusicSource>(); }

// The mode is read first because the choice of opponent depends on it. The tutorial's correction
// changes only _settings, not what is stored.
void GameManagerBehavior::ReadSettings() {
  const engine::Services& svc = Svc();
  _settings.mode = ReadGameMode(svc);
  _settings.opponent = OpponentForMode(svc, _settings.mode, ReadOpponent(svc));
  // the tutorial is played against the wall whatever was stored: player two's buttons would
  // cover its pages
  if (IsHowToPlay && (_settings.mode != GameMode::Duel || _settings.opponent != Opponent::Wall)) {
    svc.Log("match: the tutorial plays a duel against the wall, not what was stored");
    _settings.mode = GameMode::Duel;
    _settings.opponent = Opponent::Wall;
  }
  _settings.bounce = ReadBounce(svc);
  _settings.selectedMap = ReadSelectedMap(svc, IsHowToPlay ? 1 : CourtOfScene(GetScene().ActiveSceneName()));
  const bool challenge =
      _settings.mode == GameMode::Target || _settings.mode == GameMode::Catch || _settings.mode == GameMode::Breakout;
  if (challenge) _challengeLevel = ReadChallengeLevel(svc);
}

// The steps build on one another: the rules are made from the settings, the sounds load into the
// pool, and the characters need the opponent already settled. The rules begin last, when panels,
// sounds and characters are in place, and are told whether the store marks a match as in progress.
void GameManagerBehavior::Start() {
  engine::Scene& scene = GetScene();
  const engine::Services& svc = Svc();
  // 1. the tutorial always plays on the first court
  if (IsHowToPlay) StoreInt(svc, keys::SelectedMap, 1);
  ReadSettings();
  _rules = MakeMatchRules(_settings);
  // 2.
  if (svc.audio) _soundPool = svc.audio->CreatePool(16);
  // 3. the menus' backdrop has no place on the court
  if (!IsHowToPlay)
    if (engine::SceneObject* backdrop = scene.FindWithTag("MenuBackground")) scene.Destroy(backdrop);
  // 4.
  if (engine::MusicSource* music = StageMusic()) {
    // With music switched off the track still runs, at volume 0.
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
    // A scene without the named object leaves an empty id here and does not stop the start.
    engine::SceneObject* o = scene.Find(name);
    return o ? o->Id() : engine::ObjectId{};
  };
  _scorePanel[0] = find("ScoreP1");
  _scorePanel[1] = find("ScoreP2");
  _setPanel[0] = find("SetP1");
  _setPanel[1] = find("SetP2");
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
  // This also runs against the computer, whose character is created next: the buttons go, but the
  // shadow and the portrait stay for it.
  if (opponent != Opponent::Player) DestroyP2Objects();
  // 10.
  if (opponent == Opponent::Player || opponent == Opponent::AI) {
    if (engine::SceneObject* p2 = CreateCharacter(CurrentPlayer::PlayerTwo, 2)) _playerTwo = p2->Id();
  } else if (opponent == Opponent::Wall) {
    CreateWall();
  }
  // 11.
  IsPaused = false;
  // 12. and 13.
  _rules->Begin(*this, StoredInt(svc, keys::GameInProgress, 0) == 1);
}

// Without an audio backend each id becomes 0, which the play methods take as no sound.
void GameManagerBehavior::LoadSounds() {
  const engine::Services& svc = Svc();
  _loadedSounds.clear();
  for (const char* file : kSoundFiles) _loadedSounds.push_back(svc.audio ? svc.audio->LoadSound(_soundPool, file) : 0);
  // Each entry receives the id of the file at the same place in kSoundFiles: the fourth file,
  // Goal.mp3, fills GoalAudioFileID. Both lists hold 15 entries and must grow together, since the
  // loop runs over the loaded sounds and would write past the end of a shorter list.
  int* targets[] = {&CastSPAudioFileID,        &CatchAudioFileID,          &DashAudioFileID,
                    &GoalAudioFileID,          &LiftAudioFileID,           &QuickEffectAudioFileID,
                    &ThrowAudioFileID,         &WallHitAudioFileID,        &MenuBipSelectAudioFileID,
                    &MenuBipConfirmAudioFileID, &MenuBipReturnAudioFileID, &MenuBipGoToAudioFileID,
                    &_pointAudioFileID,        &_setAudioFileID,           &_slideAudioFileID};
  for (size_t i = 0; i < _loadedSounds.size(); ++i) *targets[i] = _loadedSounds[i];
}

// A sound that was not loaded keeps id 0 and is passed over in silence.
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
  // The sounds are unloaded before the pool they were loaded into is released. Emptying the list
  // and zeroing the pool id leaves a second call nothing to give back.
  for (int id : _loadedSounds)
    if (id != 0) audio->UnloadSound(id);
  _loadedSounds.clear();
  if (_soundPool != 0) audio->ReleasePool(_soundPool);
  _soundPool = 0;
}

// Shows the chosen character's portrait, then creates and places the character itself. A missing
// template returns null and the match goes on without that character, though its portrait has
// already been changed.
engine::SceneObject* GameManagerBehavior::CreateCharacter(CurrentPlayer player, int playerNb) {
  engine::Scene& scene = GetScene();
  const int c = ReadCharacter(Svc(), playerNb);  // 1..6, a bad stored number is replaced
  // The character number indexes the list directly, so number 6 needs a list of at least seven
  // entries. With a shorter list or an empty entry the scene's own picture stays.
  if (engine::SceneObject* image = scene.Find("Player" + TwoDigits(playerNb) + "Image"))
    if (auto* s = image->Get<engine::SpriteRenderer>();
        s && c >= 0 && c < static_cast<int>(CharactersSprites.size()) && CharactersSprites[c])
      s->Sprite = CharactersSprites[c];

  const std::string path = CharactersData::Template(c);
  engine::SceneObject* character = scene.TryInstantiate(path);
  if (!character) {
    Svc().Log("match: no character template " + path);
    return nullptr;
  }
  // The sign mirrors the two places through the centre of the court: player one stands at (-0.075,
  // -1.805), player two at (0.075, 1.805) and turned half round to face the other way.
  const float s = player == CurrentPlayer::PlayerTwo ? 1.0f : -1.0f;
  character->SetPosition({s * 0.075f, s * 1.805f, 0});
  if (player == CurrentPlayer::PlayerTwo) character->SetLocalEuler({0, 0, 180});
  // PlaceBall finds the server by this name, so it has to match what _playerName holds.
  character->SetName(ToString(player));
  if (auto* pb = character->Get<PlayerBehavior>()) pb->Player = player;
  if (auto* ai = character->Get<AI>()) {
    ai->Player = player;
    if (player == CurrentPlayer::PlayerTwo && _settings.opponent == Opponent::AI) ai->SetEnabled(true);
    // a harness run can hand player one of a duel or a challenge to the computer as well
    const ComputerForPlayerOne launch = ReadComputerForPlayerOne(Svc());
    // A match against the wall is left out even when the run asks for the computer.
    if (player == CurrentPlayer::PlayerOne && _settings.opponent != Opponent::Wall && launch.on) {
      ai->DifficultyOverride = launch.level;
      ai->SetEnabled(true);
      // nobody plays that side: its buttons and keys go, as player two's do against the computer
      for (const char* name : {"P1SPCoolDown", "LeftP1", "RightP1", "LiftP1", "ThrowP1", "SuperP1", "AiP1"})
        if (engine::SceneObject* o = scene.Find(name)) scene.Destroy(o);
    }
  }
  return character;
}

// Clears away what only a human player two would use. When there is no second character at all,
// the shadow and portrait go too and the banner gets the mode's title.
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
    // The tutorial's opponent is the wall, so this replaces the "TRAINING" chosen just above.
    if (IsHowToPlay) title = "\t\t\t\t\t\t\tHOW TO PLAY";
    if (engine::SceneObject* o = scene.Find("NoPlayerBannerTitle"))
      if (auto* label = o->Get<engine::TextLabel>()) label->Text = title;
    if (engine::SceneObject* image = scene.Find("Player02Image"))
      if (auto* s = image->Get<engine::SpriteRenderer>()) s->SetEnabled(false);
  }
  // the banner waits beside the court
  if (engine::SceneObject* banner = scene.Find("NoPlayerBanner")) {
    engine::Vec3 p = banner->Position();
    // The shift is relative to where the banner stands, so calling this twice would move it 10 to
    // the side.
    p.x += 5;
    banner->SetPosition(p);
  }
}

// The wall's template follows the court: court 4 takes "Prefabs/TrainingWall04". Outside the
// tutorial the wall stays where its template puts it.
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

bool GameManagerBehavior::BallAlreadyExists() const { return GetScene().FindWithTag("Disc") != nullptr; }

void GameManagerBehavior::PlaceBall() {
  // Keeps to one disc at a time. The end of the run is tested here as well because the call can be
  // scheduled ahead, as NewBallChallenge does, and the match may end in between.
  if (BallAlreadyExists() || _gameEnd) return;
  engine::Scene& scene = GetScene();
  engine::SceneObject* server = scene.Find(_playerName);
  if (!server) {
    // the saved server may be a character this match does not have
    _playerName = "PlayerOne";
    server = scene.Find(_playerName);
  }
  // Stored after the fallback, so a saved "PlayerTwo" that this match lacks is overwritten with
  // "PlayerOne".
  if (Svc().store) Svc().store->SetString(keys::GameInProgressServingPlayerName, _playerName);
  PlayerBehavior* serverBehavior = server ? server->Get<PlayerBehavior>() : nullptr;
  if (serverBehavior) serverBehavior->IsEngaging = true;

  if (engine::SceneObject* disc = scene.TryInstantiate(Ball.path)) {
    disc->SetPosition({0, -4, 0});
    disc->SetName("Ball");
    // The link is made both ways: the server learns which disc to serve, and the disc learns whose
    // it is. Without a server the disc is still made, but belongs to nobody.
    if (serverBehavior) {
      serverBehavior->Ball = disc->Id();
      if (auto* b = disc->Get<BallBehavior>()) b->CurrentPlayer = serverBehavior->Player;
    }
  } else {
    Svc().Log("match: no disc template '" + Ball.path + "'");
  }

  for (engine::ObjectId id : {_scorePanel[0], _scorePanel[1], _setPanel[0], _setPanel[1]})
    if (ScorePanelBehavior* p = Panel(id)) p->Hide();
  for (engine::ObjectId id : {_winner, _loser}) PlayState(id, "StartingState");

  // Takes back the computer control that the end of a point or run may have set, as ChallengeEnd
  // does. The row of hits is cleared for player one only.
  if (engine::SceneObject* p1 = Obj(_playerOne))
    if (auto* pb = p1->Get<PlayerBehavior>()) {
      pb->IsControlledByAI = false;
      pb->ConsecutiveHit = 0;
    }
  if (engine::SceneObject* p2 = Obj(_playerTwo))
    if (auto* pb = p2->Get<PlayerBehavior>()) pb->IsControlledByAI = false;
}

// Plays at the normal rate of 1, for sounds outside the MatchSound list, such as the point and set
// sounds.
void GameManagerBehavior::PlayOwnSound(int id) const {
  if (id != 0) CustomAudio::PlayEffect(Svc(), id, 1);
}

// An object that is gone or has no animator is skipped, so a scene may lack a banner.
void GameManagerBehavior::PlayState(engine::ObjectId target, const std::string& state) const {
  if (engine::SceneObject* o = Obj(target))
    if (auto* a = o->Get<engine::Animator>()) a->Play(state);
}

void GameManagerBehavior::PlayOnCharacter(engine::ObjectId character, const std::string& state) const {
  if (engine::SceneObject* o = Obj(character))
    if (auto* a = o->Get<engine::Animator>()) {
      // Unlike PlayState, this switches the animator on first, so the state also plays on a
      // character whose animator was off.
      a->SetEnabled(true);
      a->Play(state);
    }
}

// The angle replaces the old rotation and is not added to it, so 0 brings a turned banner upright
// again.
void GameManagerBehavior::TurnBanner(engine::ObjectId banner, float degrees) const {
  if (engine::SceneObject* o = Obj(banner)) o->SetLocalEuler({0, 0, degrees});
}

}  // namespace game
