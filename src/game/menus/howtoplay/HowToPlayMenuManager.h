#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "game/menus/howtoplay/TutorialData.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace game {

class GameManagerBehavior;

// The tutorial's page panel over a live court against the wall: the page buttons turn the
// pages, a disc joins the play once the fifth page is reached, and the page after the last
// one is the title. The pages name the controls the player last used.
class HowToPlayMenuManager : public engine::ComponentOf<HowToPlayMenuManager> {
 public:
  static constexpr const char* kTypeName = "HowToPlayMenuManager";
  // The first page that plays with a disc, counted from 0.
  static constexpr int kFirstPageWithDisc = 4;

  void Start() override;
  void Update() override;

  void NextTutorialIteration();
  void PreviousTutorialIteration();
  void ChangeTutorialIteration();

  int TutorialIteration() const { return _tutorialIteration; }
  TutorialData::Controls Controls() const { return _controls; }

 private:
  engine::SceneObject* Live(engine::ObjectId id) const;
  engine::TextLabel* Label(engine::ObjectId id) const;
  GameManagerBehavior* Match() const;
  void ShowTexts();
  void FollowDevice();
  void PressPageButton(engine::ObjectId button);
  void EnablePageButtons(bool on);

  engine::ObjectId _tutorialNext;
  engine::ObjectId _tutorialPrevious;
  engine::ObjectId _tutorialPreviousButton;
  engine::ObjectId _tutorialTitle;
  engine::ObjectId _tutorialContent;
  engine::ObjectId _tutorialPage;
  engine::ObjectId _nextHint;
  engine::ObjectId _previousHint;
  int _tutorialIteration = 0;
  engine::Color _transparentColor{1, 1, 1, 0};
  engine::Color _fullColor{1, 1, 1, 1};
  TutorialData::Controls _controls = TutorialData::Controls::Touch;
  bool _buttonsOn = true;
  bool _leaving = false;
};

}  // namespace game
