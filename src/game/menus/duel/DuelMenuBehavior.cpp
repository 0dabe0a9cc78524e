/*
 * Sets up a duel: the opponent, the AI's level or the wall's bounce, and the points and sets, all
 * held in members until Confirm writes them to the store. Start reads the stored values, binds the
 * buttons and then runs the handler of the stored choice, so opening the menu takes the same path
 * as a press. The handlers relight the choices and show or hide the number rows. A number pad can
 * replace either number, and the two popup flags tell Update what Back has to do.
 */
#include "game/menus/duel/DuelMenuBehavior.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/store/SettingsStore.h"
#include "game/menus/duel/PopupNumbersBehavior.h"
#include "game/menus/title/MenuScene.h"
#include "game/state/Keys.h"
#include "game/state/MatchHost.h"
#include "game/state/StoredSettings.h"
#include "game/ui/ConfirmButtonContainer.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/MenuLookup.h"

namespace game {
namespace {

// Objects are remembered by id; one that was not found gives a default id, so Start needs no test
// after each lookup.
engine::ObjectId IdOf(const engine::SceneObject* o) { return o ? o->Id() : engine::ObjectId{}; }

// The choices that are lit or dark: an opponent, then its level or its kind of bounce.
constexpr std::array<const char*, 8> kChoiceButtons = {
    "PlayerBackground", "AIBackground",           "EasyBackground",         "NormalBackground",
    "HardBackground",   "WallBackground",         "NormalBouncesBackground", "RandomBouncesBackground"};

// Whatever is neither Easy nor Normal counts as Hard, so the caller gets a button name for any
// value.
const char* DifficultyButton(Difficulty d) {
  switch (d) {
    case Difficulty::Easy: return "EasyBackground";
    case Difficulty::Normal: return "NormalBackground";
    default: return "HardBackground";
  }
}

const char* BounceButton(Bounce b) {
  return b == Bounce::Random ? "RandomBouncesBackground" : "NormalBouncesBackground";
}

}  // namespace

// Ids become pointers only at the moment of use, because the popup is destroyed while this menu
// lives on; callers test the result for null.
engine::SceneObject* DuelMenuBehavior::Live(engine::ObjectId id) const { return GetScene().Live(id); }

engine::SceneObject* DuelMenuBehavior::Popup() const { return Live(_tmpPopup); }

GenericMenuManagerBehavior* DuelMenuBehavior::Manager() const { return FindMenuManager(GetScene()); }

void DuelMenuBehavior::Start() {
  engine::Scene& scene = GetScene();
  _opponentTitle = IdOf(scene.Find("Opponent"));
  _scoreTitle = IdOf(scene.Find("Score"));
  _setsTitle = IdOf(scene.Find("Sets"));
  _opponentButtons = IdOf(scene.Find("OpponentButtons"));
  _scoreButtons = IdOf(scene.Find("ScoreButtons"));
  _setsButtons = IdOf(scene.Find("SetsButtons"));
  _confirmButton = IdOf(scene.Find("ConfirmButton"));
  _trainingNote = IdOf(scene.Find("TrainingNote"));

  // The checked readers log a value the menu cannot show and fall back to a safe one.
  const Opponent opponent = ReadOpponent(Svc());
  // Level, bounce and numbers are read before any handler runs, since the handlers light the
  // buttons from the first two and print the others. The opponent stays local: the handler chosen
  // below sets the member.
  _difficulty = ReadDifficulty(Svc());
  _bounce = ReadBounce(Svc());
  _nbScore = ReadMaxScore(Svc());
  _nbSets = ReadMaxSets(Svc());

  const std::array<std::pair<const char*, void (DuelMenuBehavior::*)()>, 15> bindings = {{
      {"PlayerBackground", &DuelMenuBehavior::SetOpponentPlayer},
      {"AIBackground", &DuelMenuBehavior::SetOpponentAI},
      {"EasyBackground", &DuelMenuBehavior::SetAIEasy},
      {"NormalBackground", &DuelMenuBehavior::SetAINormal},
      {"HardBackground", &DuelMenuBehavior::SetAIHard},
      {"WallBackground", &DuelMenuBehavior::SetOpponentWall},
      {"NormalBouncesBackground", &DuelMenuBehavior::SetWallNormalBounce},
      {"RandomBouncesBackground", &DuelMenuBehavior::SetWallRandomBounce},
      {"ScoreMinusBackground", &DuelMenuBehavior::DecrementScore},
      {"ScoreNbBackground", &DuelMenuBehavior::DisplayPopupNumbersScore},
      {"ScorePlusBackground", &DuelMenuBehavior::IncrementScore},
      {"SetsMinusBackground", &DuelMenuBehavior::DecrementSets},
      {"SetsNbBackground", &DuelMenuBehavior::DisplayPopupNumbersSets},
      {"SetsPlusBackground", &DuelMenuBehavior::IncrementSets},
      {"ConfirmBackground", &DuelMenuBehavior::Confirm},
  }};
  for (const auto& binding : bindings) {
    const auto op = binding.second;  // a plain copy: not every compiler captures a structured binding
    BindButton(scene, binding.first, [this, op] { (this->*op)(); });
  }

  // Fills the labels before a choice is applied, since a start on the wall hides the rows without
  // printing the numbers.
  ShowNumbers();

  // A stored AI opponent at Easy runs SetAIEasy, which lights "AIBackground" and "EasyBackground"
  // and shows the points and sets.
  if (opponent == Opponent::Player) {
    SetOpponentPlayer();
  } else if (opponent == Opponent::AI) {
    if (_difficulty == Difficulty::Normal)
      SetAINormal();
    else if (_difficulty == Difficulty::Easy)
      SetAIEasy();
    else
      SetAIHard();
  } else {
    // the wall, or a challenge's set-up left in the store: training is the nearest duel
    if (_bounce != Bounce::Normal)
      SetWallRandomBounce();
    else
      SetWallNormalBounce();
    _isTraining = true;
  }

  _tmpPopup = {};
  _isDisplayingPopupScore = false;
  _isDisplayingPopupSets = false;
  StartRoutine(InitiateLeft());
}

// Back undoes the innermost step: an open pad is closed first and its number taken over, and only
// without a pad does the menu give way to the title.
void DuelMenuBehavior::Update() {
  if (!BackReleased(*this)) return;
  if (_isDisplayingPopupScore)
    PopupNumbersScoreReturn();
  else if (_isDisplayingPopupSets)
    PopupNumbersSetsReturn();
  else
    LoadMenuScene(*this, "TitleScene");  // leaving stores nothing
}

// The wait follows the last row too, so with seven rows the confirm button comes in 0.35 after the
// first title.
engine::Routine DuelMenuBehavior::InitiateLeft() {
  const std::array<std::pair<engine::ObjectId, const char*>, 7> rows = {{
      {_opponentTitle, "CharSelLeftToRight"},
      {_opponentButtons, "LeftOut-RightMiddle"},
      {_scoreTitle, "CharSelLeftToRight"},
      {_scoreButtons, "LeftOut-RightMiddle"},
      {_trainingNote, "CharSelLeftToRight"},
      {_setsTitle, "CharSelLeftToRight"},
      {_setsButtons, "LeftOut-RightMiddle"},
  }};
  for (const auto& [row, state] : rows) {
    PlayAnimation(row, state);
    co_await engine::Wait(0.05);
  }
  // Looked up again after the waits, because the button may be gone by then.
  if (engine::SceneObject* confirm = Live(_confirmButton)) {
    if (auto* container = confirm->Get<ConfirmButtonContainer>()) container->SetChildrenGradiantOpacityToVisible();
    PlayAnimation(_confirmButton, "MapSelButtons");
  }
}

void DuelMenuBehavior::PlayAnimation(engine::ObjectId id, const std::string& state) const {
  if (engine::SceneObject* o = Live(id))
    if (auto* anim = o->Get<engine::Animator>()) anim->Play(state);
}

// Rewrites all eight choices on each call: those listed are lit, the rest go dark. No handler
// therefore needs to know what was chosen before; the AI at Normal lights two and darkens six.
void DuelMenuBehavior::LightChoices(std::initializer_list<const char*> on) {
  engine::Scene& scene = GetScene();
  for (const char* name : kChoiceButtons) {
    GenericMenuButtonBehavior* button = FindButton(scene, name);
    if (!button) continue;
    // Compared as text, because two equal literals need not share one address.
    const bool lit = std::any_of(on.begin(), on.end(), [name](const char* n) { return std::string(n) == name; });
    if (lit)
      button->SetSpriteOn();
    else
      button->SetSpriteOff();
  }
}

// The level and the bounce are left alone, so going back to the AI or the wall brings up the one
// chosen last.
void DuelMenuBehavior::SetOpponentPlayer() {
  _opponent = Opponent::Player;
  LightChoices({"PlayerBackground"});
  ActivateScoreSets(true);
}

void DuelMenuBehavior::SetOpponentAI() {
  // Needs _difficulty to be set already: the three level handlers store theirs first and then come
  // here. A press on a level thus also picks the AI.
  _opponent = Opponent::AI;
  LightChoices({"AIBackground", DifficultyButton(_difficulty)});
  ActivateScoreSets(true);
}

void DuelMenuBehavior::SetAIEasy() {
  _difficulty = Difficulty::Easy;
  SetOpponentAI();
}

void DuelMenuBehavior::SetAINormal() {
  _difficulty = Difficulty::Normal;
  SetOpponentAI();
}

void DuelMenuBehavior::SetAIHard() {
  _difficulty = Difficulty::Hard;
  SetOpponentAI();
}

void DuelMenuBehavior::SetOpponentWall() {
  // Works like the AI's handler, with the bounce in place of the level, but hides the points and
  // sets.
  _opponent = Opponent::Wall;
  LightChoices({"WallBackground", BounceButton(_bounce)});
  ActivateScoreSets(false);
}

void DuelMenuBehavior::SetWallNormalBounce() {
  _bounce = Bounce::Normal;
  SetOpponentWall();
}

void DuelMenuBehavior::SetWallRandomBounce() {
  _bounce = Bounce::Random;
  SetOpponentWall();
}

// The number rows and the training note are opposites: showing one hides the other. The numbers
// themselves are kept while hidden, and Confirm still stores them.
void DuelMenuBehavior::ActivateScoreSets(bool action) {
  _isTraining = !action;
  for (engine::ObjectId id : {_scoreTitle, _scoreButtons, _setsTitle, _setsButtons}) ActivateChildren(Live(id), action);
  // the wall plays for no score: a line in the rows' place says so instead of a hole
  ActivateChildren(Live(_trainingNote), !action);
  if (action) ShowNumbers();  // the labels could not be reached while they were hidden
}

// Only the direct children are switched; the row object, on which the slide-in animation is
// played, keeps its own state. A missing row is ignored.
void DuelMenuBehavior::ActivateChildren(engine::SceneObject* parent, bool action) {
  if (!parent) return;
  for (size_t i = 0; i < parent->ChildCount(); ++i)
    if (engine::SceneObject* child = parent->Child(i)) child->SetActive(action);
}

// Zero means "no usable number" and keeps the old value; larger numbers are capped at kMaxNumber.
// Minus at 1 asks for 0 and so stays at 1, and plus at the maximum stays there.
int DuelMenuBehavior::CheckScoreSets(int number, int initial) {
  if (number == 0) return initial;
  return std::min(number, kMaxNumber);
}

// Both labels are written on each change, so callers need not say which number moved.
void DuelMenuBehavior::ShowNumbers() {
  SetText(GetScene(), "ScoreNbText", TwoDigits(_nbScore));
  SetText(GetScene(), "SetsNbText", TwoDigits(_nbSets));
}

void DuelMenuBehavior::DecrementScore() {
  _nbScore = CheckScoreSets(_nbScore - 1, _nbScore);
  ShowNumbers();
}

void DuelMenuBehavior::IncrementScore() {
  _nbScore = CheckScoreSets(_nbScore + 1, _nbScore);
  ShowNumbers();
}

void DuelMenuBehavior::DecrementSets() {
  _nbSets = CheckScoreSets(_nbSets - 1, _nbSets);
  ShowNumbers();
}

void DuelMenuBehavior::IncrementSets() {
  _nbSets = CheckScoreSets(_nbSets + 1, _nbSets);
  ShowNumbers();
}

// Shared by points and sets: the flag tells which pad is open, and onClose is bound to both the
// back button and the popup's background, so either closes it the same way.
void DuelMenuBehavior::OpenNumbers(bool& flag, const std::string& title, void (DuelMenuBehavior::*onClose)()) {
  if (_isDisplayingPopupScore || _isDisplayingPopupSets) return;  // one pad at a time
  engine::Scene& scene = GetScene();
  // Checked before the flag is raised. A flag raised without a pad would make the next Back close
  // nothing instead of leaving the menu, and would block both number buttons until then.
  if (!PopupNumbers || (scene.Factory() && !scene.Factory()->HasTemplate(PopupNumbers.path))) {
    Svc().Log("duel menu: number pad template '" + PopupNumbers.path + "' is missing");
    return;
  }
  flag = true;
  if (GenericMenuManagerBehavior* m = Manager()) m->PlaySound(m->MenuBipReturnAudioFileID);
  // The pad has to be in the scene before the title is set and its buttons are bound, since these
  // are found by name.
  _tmpPopup = IdOf(OpenPopup(scene, PopupNumbers));
  SetText(scene, "PopupTitle", title);
  BindButton(scene, "ButtonBackBackground", [this, onClose] { (this->*onClose)(); });
  BindButton(scene, "PopupBackground", [this, onClose] { (this->*onClose)(); });
}

// Flag and value come by reference, so the same steps serve points and sets.
void DuelMenuBehavior::CloseNumbers(bool& flag, int& value) {
  engine::SceneObject* popup = Live(_tmpPopup);
  const PopupNumbersBehavior* pad = popup ? popup->Get<PopupNumbersBehavior>() : nullptr;
  // Read before the popup is destroyed, as the number lives on it. A pad left at 0, or a popup
  // already gone, keeps the old value: 12 stays 12.
  value = CheckScoreSets(pad ? pad->Number : 0, value);
  ShowNumbers();
  if (popup) GetScene().Destroy(popup);
  // Id and flag are cleared even if the popup was gone, so the next pad can open.
  _tmpPopup = {};
  flag = false;
}

void DuelMenuBehavior::DisplayPopupNumbersScore() {
  OpenNumbers(_isDisplayingPopupScore, "SCORE", &DuelMenuBehavior::PopupNumbersScoreReturn);
}

// Runs from the pad's own buttons and from Back in Update, so each way out keeps the number
// entered.
void DuelMenuBehavior::PopupNumbersScoreReturn() { CloseNumbers(_isDisplayingPopupScore, _nbScore); }

void DuelMenuBehavior::DisplayPopupNumbersSets() {
  OpenNumbers(_isDisplayingPopupSets, "SETS", &DuelMenuBehavior::PopupNumbersSetsReturn);
}

void DuelMenuBehavior::PopupNumbersSetsReturn() { CloseNumbers(_isDisplayingPopupSets, _nbSets); }

void DuelMenuBehavior::Confirm() {
  // all six every time: a training wall still leaves usable points and sets behind
  if (engine::SettingsStore* store = Svc().store) {
    // The choices reach the store only here; leaving by Back drops them.
    store->SetInt(keys::GameMode, static_cast<int>(GameMode::Duel));
    store->SetInt(keys::Opponent, static_cast<int>(_opponent));
    store->SetInt(keys::Difficulty, static_cast<int>(_difficulty));
    store->SetInt(keys::Bounce, static_cast<int>(_bounce));
    store->SetInt(keys::MaxScore, _nbScore);
    store->SetInt(keys::MaxSets, _nbSets);
  }
  // Comes after the writes, so the next screen finds this duel's values; without a store it is
  // loaded all the same.
  LoadMenuScene(*this, "CharSelScene");
}

}  // namespace game
