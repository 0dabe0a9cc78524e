#pragma once
#include <initializer_list>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "engine/time/Routine.h"
#include "game/state/Enums.h"

namespace engine {
class SceneObject;
}

namespace game {

class GenericMenuManagerBehavior;

// The duel setup menu: who plays the top half (a friend, the computer at a level, or the
// training wall with its kind of bounce), the points of a set and the sets of the match.
// Nothing is stored before Confirm.
class DuelMenuBehavior : public engine::ComponentOf<DuelMenuBehavior> {
 public:
  static constexpr const char* kTypeName = "DuelMenuBehavior";
  static constexpr int kMaxNumber = 99;

  engine::TemplateRef PopupNumbers;

  void Start() override;
  void Update() override;

  void SetOpponentPlayer();
  void SetOpponentAI();
  void SetAIEasy();
  void SetAINormal();
  void SetAIHard();
  void SetOpponentWall();
  void SetWallNormalBounce();
  void SetWallRandomBounce();
  void DecrementScore();
  void IncrementScore();
  void DecrementSets();
  void IncrementSets();
  void DisplayPopupNumbersScore();
  void PopupNumbersScoreReturn();
  void DisplayPopupNumbersSets();
  void PopupNumbersSetsReturn();
  void Confirm();

  // 0 keeps `initial` (a set to no points makes no game); anything else is capped at 99.
  static int CheckScoreSets(int number, int initial);
  void ActivateScoreSets(bool action);
  void ActivateChildren(engine::SceneObject* parent, bool action);

  Opponent CurrentOpponent() const { return _opponent; }
  Difficulty CurrentDifficulty() const { return _difficulty; }
  Bounce CurrentBounce() const { return _bounce; }
  int NbScore() const { return _nbScore; }
  int NbSets() const { return _nbSets; }
  bool IsTraining() const { return _isTraining; }
  bool IsDisplayingPopupScore() const { return _isDisplayingPopupScore; }
  bool IsDisplayingPopupSets() const { return _isDisplayingPopupSets; }
  engine::SceneObject* Popup() const;

 private:
  engine::Routine InitiateLeft();
  engine::SceneObject* Live(engine::ObjectId id) const;
  void PlayAnimation(engine::ObjectId id, const std::string& state) const;
  // Lights exactly the listed two-state buttons and darkens the other ones.
  void LightChoices(std::initializer_list<const char*> on);
  void ShowNumbers();
  // Opens the pad titled `title` with `onClose` on its closing buttons.
  void OpenNumbers(bool& flag, const std::string& title, void (DuelMenuBehavior::*onClose)());
  // The pad's number applied to `value`, the pad gone.
  void CloseNumbers(bool& flag, int& value);
  GenericMenuManagerBehavior* Manager() const;

  engine::ObjectId _opponentTitle;
  engine::ObjectId _scoreTitle;
  engine::ObjectId _setsTitle;
  engine::ObjectId _opponentButtons;
  engine::ObjectId _scoreButtons;
  engine::ObjectId _setsButtons;
  engine::ObjectId _confirmButton;
  engine::ObjectId _trainingNote;  // shown in place of the points and sets rows; may be absent
  engine::ObjectId _tmpPopup;
  Opponent _opponent = Opponent::Player;
  Difficulty _difficulty = Difficulty::Easy;
  Bounce _bounce = Bounce::Normal;
  bool _isDisplayingPopupScore = false;
  bool _isDisplayingPopupSets = false;
  bool _isTraining = false;
  int _nbScore = 12;
  int _nbSets = 2;
};

}  // namespace game
