#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "engine/time/Routine.h"
#include "game/state/MatchHost.h"
#include "game/state/Enums.h"

namespace engine {
class MusicSource;
class SceneObject;
}  // namespace engine

namespace game {

class MatchRules;
class ScorePanelBehavior;

// The match controller on "$GameManager": sets the court up, serves, counts points and
// sets, shows the panels and ends the match.
class GameManagerBehavior : public engine::ComponentOf<GameManagerBehavior>, public MatchHost {
 public:
  static constexpr const char* kTypeName = "GameManagerBehavior";

  engine::TemplateRef Ball;
  float DistanceWall = 1.65f;
  bool IsPaused = false;
  int ScorePlayerOne = 0;
  int ScorePlayerTwo = 0;
  int SetPlayerOne = 0;
  int SetPlayerTwo = 0;
  engine::TemplateRef PopupPause;
  std::vector<engine::SpriteRef> CharactersSprites;
  bool IsHowToPlay = false;

  // Sound identifiers that other components play.
  int CastSPAudioFileID = 0;
  int CatchAudioFileID = 0;
  int DashAudioFileID = 0;
  int GoalAudioFileID = 0;
  int LiftAudioFileID = 0;
  int QuickEffectAudioFileID = 0;
  int ThrowAudioFileID = 0;
  int WallHitAudioFileID = 0;
  int MenuBipSelectAudioFileID = 0;
  int MenuBipConfirmAudioFileID = 0;
  int MenuBipReturnAudioFileID = 0;
  int MenuBipGoToAudioFileID = 0;

  void Start() override;
  void OnDestroy() override;

  // The court's music source, on this object; null when the scene has none.
  engine::MusicSource* StageMusic() const;

  // Set-up steps.
  engine::SceneObject* CreateCharacter(CurrentPlayer player, int playerNb);
  void DestroyP2Objects();
  void CreateWall();
  void SetGameInProgressData();

  // Serve and end of a point.
  void PlaceBall();
  bool BallAlreadyExists() const;
  // A disc has ended: its rules decide what that means.
  void NewBall(CurrentPlayer looser, int points, bool moreThanOneBall) override;
  // What the rules of a duel build a point from: the count and its timeline, and the
  // fourth court's goals that change with every point.
  void CountPoint(CurrentPlayer looser, int points, bool moreThanOneBall);
  void ChangeGoalsAfterPoint(CurrentPlayer looser);

  // Points, sets and the end of the match. CheckIfSet and CheckIfGame run the rest of
  // the match's timeline from that step on.
  void DisplayScores();
  void ChangeAllScores();
  static std::string GetFormatedString(int score, char baseCharacter);
  void CheckIfSet();
  void DisplaySets();
  void ChangeAllSets();
  void ResetPlayersIdle();
  void CheckIfGame();
  void EndGame();
  // Leaves the court for `name`; a scene that is missing is a content fault (ContentError).
  void LoadNextScene(const std::string& name) const;
  engine::Routine DonutCelebration();  // the winner's ring, laid piece by piece

  // The pause: the court-covering button and the back key toggle it; the popup's buttons
  // resume or leave the match.
  void Update() override;
  void OnBackButtonPressed() override;
  void DisplayPopupPause();
  void PopupPauseReturn();
  void GoBackVersusMenu();
  void GoBackChallengesMenu();
  void GoBackTitleScreen();

  // Challenges (ChallengeFlow.cpp): the count, the banner, the position bag and the end of a
  // run are the controller's; what each challenge does with them is in its rules.
  void NewBallChallenge(bool isGoal) override;
  void NewTarget() override;
  void NewLaunch() override;
  void NewBreakout() override;
  void PopChallengeScore();
  void ChallengeEnd(bool victory);
  void UpdateChallengeProgression();
  void ResetScene();
  // The next x from the bag of five: each once before any comes again, never twice in a row.
  float DrawTargetPosition();
  void UpdateChallengeBanner() const;
  int ChallengeScoreCount() const { return _challengeScoreCount; }
  void SetChallengeScoreCount(int count) { _challengeScoreCount = count; }
  int ChallengeLevel() const { return _challengeLevel; }  // 1..3
  engine::ObjectId Launcher() const { return _launcher; }
  void SetLauncher(engine::ObjectId launcher) { _launcher = launcher; }
  engine::ObjectId PlayerOneId() const { return _playerOne; }

  void PlayMatchSound(MatchSound sound, float rate) const override;
  bool MatchPaused() const override { return IsPaused; }
  float SideLimit() const override { return DistanceWall; }
  bool InTutorial() const override { return IsHowToPlay; }
  const MatchSettings& Settings() const override { return _settings; }
  bool GameEnded() const { return _gameEnd; }
  bool IsWinner() const { return _isWinner; }
  const std::string& ServingPlayerName() const { return _playerName; }
  int MaxScore() const { return _maxScore; }
  int MaxSets() const { return _maxSets; }

 private:
  // Where the timeline between two serves is entered.
  enum class TimelineStep { Resume, PointEnd, SetCheck, MatchCheck };
  engine::Routine MatchTimeline(TimelineStep from);
  // The set and match decisions: true when one was taken, with its counts, poses and banners.
  bool CountSet();
  bool CountMatch();
  ScorePanelBehavior* Panel(engine::ObjectId id) const;

  // Time runs again and the scene changes, the saved match dropped or kept; false, with a
  // line in the log, when the scene is missing.
  bool LeaveMatchTo(const std::string& name, bool dropSavedMatch);
  void SetTimeScale(double scale) const;
  void ReadSettings();
  void LoadSounds();
  void PlayOwnSound(int id) const;
  void PlayState(engine::ObjectId target, const std::string& state) const;
  void PlayOnCharacter(engine::ObjectId character, const std::string& state) const;
  void TurnBanner(engine::ObjectId banner, float degrees) const;
  void ReportResult(const std::string& winner) const;
  void ReportProgress() const;
  void ReportChallengeResult(bool victory) const;
  engine::SceneObject* Obj(engine::ObjectId id) const;

  MatchSettings _settings;
  std::shared_ptr<MatchRules> _rules;  // shared: a template's copy has none until it starts
  std::string _playerName = "PlayerOne";
  engine::ObjectId _scorePanel[2], _setPanel[2];  // player one's side, player two's
  engine::ObjectId _winner, _loser, _draw01, _draw02;
  engine::ObjectId _playerOne, _playerTwo;
  engine::ObjectId _tmpPopup;
  int _challengeScoreCount = -1;
  int _challengeLevel = 1;
  std::vector<float> _targetPosBag;
  float _lastTargetPos = -5;
  engine::ObjectId _launcher;
  bool _gameEnd = false;
  bool _isWinner = false;
  int _maxScore = 12;
  int _maxSets = 2;
  int _lastSetScoreP1 = 0;  // points of the last set played, for the result report
  int _lastSetScoreP2 = 0;
  float _playerTwoXAxisUnder20 = 0.78f;
  float _playerTwoXAxisOver20 = 1.2f;
  float _playerTwoXAxisEquals1 = 0.39f;
  int _pointAudioFileID = 0;
  int _setAudioFileID = 0;
  int _slideAudioFileID = 0;
  CurrentPlayer _winnerOnNewBall = CurrentPlayer::PlayerOne;

  int _soundPool = 0;
  std::vector<int> _loadedSounds;  // in load order, unloaded in the same order
};

}  // namespace game
