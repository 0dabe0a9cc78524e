/*
 * Turns the tutorial's pages and keeps the panel's texts in step with the page index and the
 * device last used. Start caches the ids of the panel's objects and shows the first page. After
 * that, page buttons and page keys both end in NextTutorialIteration or PreviousTutorialIteration,
 * which move the index and call ChangeTutorialIteration to redraw and, from the fifth page on,
 * make sure a disc is in play. Update also rewords the current page when the device changes and
 * holds the paging back while the match is paused. Once _leaving is set, paging and updates stop
 * for good.
 */
#include "game/menus/howtoplay/HowToPlayMenuManager.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/court/Colliders.h"
#include "game/match/GameManagerBehavior.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/MenuLookup.h"

namespace game {

namespace {

engine::ObjectId IdOf(engine::Scene& scene, const char* name) {
  engine::SceneObject* o = scene.Find(name);
  return o ? o->Id() : engine::ObjectId{};
}

// No device yet, or a value outside the list, keeps the current controls, so the wording does not
// jump back to a default.
TutorialData::Controls ControlsOf(engine::InputState::Device device, TutorialData::Controls current) {
  switch (device) {
    case engine::InputState::Device::Touch: return TutorialData::Controls::Touch;
    case engine::InputState::Device::Keyboard: return TutorialData::Controls::Keys;
    case engine::InputState::Device::Pad: return TutorialData::Controls::Pad;
    case engine::InputState::Device::None: break;
  }
  return current;
}

}  // namespace

engine::SceneObject* HowToPlayMenuManager::Live(engine::ObjectId id) const { return GetScene().Live(id); }

// The id is resolved again at each use, so a label that was destroyed or never found gives null
// and its text is simply skipped.
engine::TextLabel* HowToPlayMenuManager::Label(engine::ObjectId id) const {
  engine::SceneObject* o = Live(id);
  return o ? o->Get<engine::TextLabel>() : nullptr;
}

GameManagerBehavior* HowToPlayMenuManager::Match() const {
  engine::SceneObject* o = GetScene().Find("$GameManager");
  return o ? o->Get<GameManagerBehavior>() : nullptr;
}

void HowToPlayMenuManager::Start() {
  engine::Scene& scene = GetScene();
  // the wall plays no goals of its own
  for (const char* goal : {"GoalTop01", "GoalTop02", "GoalTop03"})
    if (engine::SceneObject* o = scene.Find(goal)) o->SetActive(false);

  // These ids must be set before ChangeTutorialIteration at the end, which writes the first page
  // through them. A name that is not found leaves an empty id.
  _tutorialNext = IdOf(scene, "TutorialNext");
  _tutorialPrevious = IdOf(scene, "TutorialPrevious");
  _tutorialPreviousButton = IdOf(scene, "TutorialPreviousButton");
  _tutorialTitle = IdOf(scene, "TutorialTitle");
  _tutorialContent = IdOf(scene, "TutorialContent");
  _tutorialPage = IdOf(scene, "TutorialPage");
  _nextHint = IdOf(scene, "TutorialNextHint");
  _previousHint = IdOf(scene, "TutorialPreviousHint");
  _tutorialIteration = 0;
  _transparentColor = {1, 1, 1, 0};
  _fullColor = {1, 1, 1, 1};
  _leaving = false;
  // Read before the first page is drawn, so that page already names the right controls. Without an
  // input service the member keeps its initial Touch.
  if (Svc().input) _controls = ControlsOf(Svc().input->LastDevice(), TutorialData::Controls::Touch);

  for (const char* name : {"TutorialNext", "TutorialPrevious"})
    if (!FindButton(scene, name)) Svc().Log("tutorial: no page button " + std::string(name));
  BindButton(scene, "TutorialNext", [this] { NextTutorialIteration(); });
  BindButton(scene, "TutorialPrevious", [this] { PreviousTutorialIteration(); });

  ChangeTutorialIteration();
}

void HowToPlayMenuManager::Update() {
  if (_leaving) return;
  const GameManagerBehavior* match = Match();
  // With no match controller in the scene the panel counts as not paused and the pages keep
  // working.
  const bool paused = match && match->MatchPaused();
  // the pause popup lies over the panel: its answers, not the pages, take the touches
  EnablePageButtons(!paused);
  // Runs before the pause check, so the wording follows a device change even behind the pause
  // popup, while the page keys below are ignored until play resumes.
  FollowDevice();
  if (paused || !Svc().input) return;
  const engine::InputState& in = *Svc().input;
  if (in.ButtonDown("PageNext"))
    PressPageButton(_tutorialNext);
  else if (in.ButtonDown("PagePrevious"))
    PressPageButton(_tutorialPrevious);
}

void HowToPlayMenuManager::FollowDevice() {
  if (!Svc().input) return;
  const TutorialData::Controls now = ControlsOf(Svc().input->LastDevice(), _controls);
  // The texts are rewritten only on a real change of controls, not on every frame.
  if (now == _controls) return;
  _controls = now;
  ShowTexts();
}

// A page key works the button itself, so a key and a touch can never turn pages differently.
void HowToPlayMenuManager::PressPageButton(engine::ObjectId button) {
  engine::SceneObject* o = Live(button);
  if (auto* b = o ? o->Get<GenericMenuButtonBehavior>() : nullptr) b->DoAction();
}

void HowToPlayMenuManager::EnablePageButtons(bool on) {
  // Called every frame, so the colliders are touched only when the state flips. _buttonsOn starts
  // true, which assumes the page buttons begin with their colliders enabled.
  if (on == _buttonsOn) return;
  _buttonsOn = on;
  for (engine::ObjectId id : {_tutorialNext, _tutorialPrevious})
    if (engine::SceneObject* o = Live(id)) SetCollidersEnabled(*o, on);
}

// Redraws the panel for the current index, then serves a disc if the page needs one. Pages 0 to 3
// return early. From page 4 on, the search for "Ball" keeps a second disc from being served at
// each turn, and also means a disc that has gone is replaced at the next turn. Going back below
// page 4 does not remove a disc already in play.
void HowToPlayMenuManager::ChangeTutorialIteration() {
  ShowTexts();
  if (_tutorialIteration < kFirstPageWithDisc) return;
  if (GetScene().Find("Ball")) return;
  if (GameManagerBehavior* match = Match())
    match->PlaceBall();
  else
    Svc().Log("tutorial: no match controller to serve the disc");
}

// Writes everything that depends on the page index or the controls, so it can be called alone when
// just the device changes, without the disc check. With 17 pages, index 0 shows "1/17" and index
// 16 shows "17/17" with "X" on the next button.
void HowToPlayMenuManager::ShowTexts() {
  const bool first = _tutorialIteration == 0;
  const bool last = _tutorialIteration == TutorialData::Count() - 1;
  // the first page keeps its previous button touchable, only out of sight
  const engine::Color previousColor = first ? _transparentColor : _fullColor;
  if (engine::TextLabel* label = Label(_tutorialPrevious)) label->Tint = previousColor;
  if (engine::SceneObject* o = Live(_tutorialPreviousButton))
    if (auto* sprite = o->Get<engine::SpriteRenderer>()) sprite->Tint = previousColor;
  if (engine::TextLabel* label = Label(_tutorialNext)) label->Text = last ? "X" : ">";

  const TutorialData::Tutorial page = TutorialData::Page(_tutorialIteration, _controls);
  if (engine::TextLabel* label = Label(_tutorialTitle)) label->Text = page.Title;
  if (engine::TextLabel* label = Label(_tutorialContent)) label->Text = page.Content;
  if (engine::TextLabel* label = Label(_tutorialPage))
    label->Text = std::to_string(_tutorialIteration + 1) + "/" + std::to_string(TutorialData::Count());

  // the page keys are shown only to a player who has them in hand
  const char* nextHint = "";
  const char* previousHint = "";
  if (_controls == TutorialData::Controls::Keys) {
    nextHint = "ENTER";
    previousHint = "BACKSPACE";
  } else if (_controls == TutorialData::Controls::Pad) {
    nextHint = "RB";
    previousHint = "LB";
  }
  if (engine::TextLabel* label = Label(_nextHint)) label->Text = nextHint;
  if (engine::TextLabel* label = Label(_previousHint)) {
    label->Text = previousHint;
    // The hint fades together with its button, so the first page does not advertise a key that
    // does nothing there.
    label->Tint = previousColor;
  }
}

void HowToPlayMenuManager::NextTutorialIteration() {
  if (_leaving) return;
  // From index 15 this moves to 16, the last page; from 16 the test fails and the code below
  // leaves for the title.
  if (_tutorialIteration + 1 < TutorialData::Count()) {
    ++_tutorialIteration;
    ChangeTutorialIteration();
    return;
  }
  engine::Scene& scene = GetScene();
  // Checked before anything is torn down: if the title cannot be loaded, _leaving stays false, the
  // backdrop stays and the last page remains usable. Without a factory the check is skipped and
  // the load is attempted.
  if (scene.Factory() && !scene.Factory()->HasScene("TitleScene")) {
    Svc().Log("tutorial: scene 'TitleScene' is missing");
    return;
  }
  _leaving = true;
  // the tutorial kept the menus' backdrop; the title brings its own
  if (engine::SceneObject* backdrop = scene.FindWithTag("MenuBackground")) scene.Destroy(backdrop);
  scene.LoadScene("TitleScene");
}

void HowToPlayMenuManager::PreviousTutorialIteration() {
  // The hidden previous button can still be pressed on the first page, so index 0 is refused here
  // to keep the index from going negative.
  if (_leaving || _tutorialIteration == 0) return;
  --_tutorialIteration;
  ChangeTutorialIteration();
}

}  // namespace game
