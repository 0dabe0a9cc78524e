/*
 * Wires up the title screen and answers its presses. Start resolves the rows to ids, gives buttons
 * their delegates, reads whether a match can be resumed and starts the routine that slides the
 * rows in. A press then either leads to another scene, with settings written first for a new game,
 * or opens a popup through OpenTitlePopup, after which the caller binds the popup's own buttons.
 * PopupReturn closes it. Update uses _isDisplayingPopup to decide what the back key means, so that
 * flag has to follow the popup's opening and closing.
 */
#include "game/menus/title/TitleManagerBehavior.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/input/InputState.h"
#include "engine/store/SettingsStore.h"
#include "game/menus/title/MenuScene.h"
#include "game/state/Enums.h"
#include "game/state/GenericHelpers.h"
#include "game/state/Keys.h"
#include "game/state/StoredSettings.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/MenuLookup.h"

namespace game {
namespace {

constexpr const char* kSlideIn = "LeftOut-RightMiddle";

engine::ObjectId IdOf(const engine::SceneObject* o) { return o ? o->Id() : engine::ObjectId{}; }

// The button of a row that carries its press on its second child, the first being the
// row's shadow on the ground.
GenericMenuButtonBehavior* SecondChildButton(engine::SceneObject* row) {
  // Child(1) is asked for only when the row has at least two children. A missing row, child or
  // component gives null, and the caller then binds nothing.
  engine::SceneObject* child = row && row->ChildCount() > 1 ? row->Child(1) : nullptr;
  return child ? child->Get<GenericMenuButtonBehavior>() : nullptr;
}

}  // namespace

engine::SceneObject* TitleManagerBehavior::Live(engine::ObjectId id) const { return GetScene().Live(id); }

engine::SceneObject* TitleManagerBehavior::Popup() const { return Live(_tmpPopup); }

GenericMenuManagerBehavior* TitleManagerBehavior::Manager() const { return FindMenuManager(GetScene()); }

void TitleManagerBehavior::Start() {
  engine::Scene& scene = GetScene();
  _duelButton = IdOf(scene.Find("DuelButton"));
  _challengesButton = IdOf(scene.Find("ChallengesButton"));
  _howToPlayButton = IdOf(scene.Find("HowToPlayButton"));
  _dashesText = IdOf(scene.Find("DashesText"));
  _optionsButton = IdOf(scene.Find("OptionsButton"));
  _aboutButton = IdOf(scene.Find("AboutButton"));
  _loadButton = IdOf(scene.Find("LoadButton"));
  _isDisplayingPopup = false;
  _titleClick = 0;

  // The lambdas hold a bare pointer to this component, so they may be called only while it exists.
  // The challenges, options and about rows get no delegate here; their ids serve only the
  // slide-in.
  if (auto* b = SecondChildButton(Live(_duelButton))) b->buttonDelegate = [this] { GoToDuel(); };
  if (auto* b = SecondChildButton(Live(_howToPlayButton))) b->buttonDelegate = [this] { GoToHowToPlay(); };
  if (auto* b = SecondChildButton(Live(_loadButton))) b->buttonDelegate = [this] { LoadGameInProgress(); };
  BindButton(scene, "GameName", [this] { IncrementTitleClick(); });

  SetText(scene, "VersionWatermark", Svc().device ? Svc().device->Version() : std::string());

  // Without a saved match the resume button is not there at all, so neither a finger nor
  // the key focus can reach it.
  _hasSavedMatch = ReadGameInProgress();
  if (engine::SceneObject* load = Live(_loadButton); load && !_hasSavedMatch) load->SetActive(false);
  StartRoutine(InitiateLeft());
}

// Anything other than 0 or 1 is logged and treated as no match, as is a missing store, so the
// resume button appears only for an exact 1.
bool TitleManagerBehavior::ReadGameInProgress() const {
  if (!Svc().store) return false;
  const int value = Svc().store->GetInt(keys::GameInProgress, 0);
  if (value != 0 && value != 1)
    Svc().Log("title: stored GameInProgress = " + std::to_string(value) + " is not usable, no match to resume");
  return value == 1;
}

// The rows start one after another, 0.05 apart: the first at 0, the sixth no sooner than 0.25, and
// the resume row no sooner than 0.30. Ids are used because an object may be gone by the time the
// routine wakes.
engine::Routine TitleManagerBehavior::InitiateLeft() {
  const std::array<engine::ObjectId, 6> rows = {_duelButton,  _challengesButton, _howToPlayButton,
                                                _dashesText,  _optionsButton,    _aboutButton};
  for (engine::ObjectId row : rows) {
    PlayAnimation(row, kSlideIn);
    co_await engine::Wait(0.05);
  }
  if (_hasSavedMatch) PlayAnimation(_loadButton, kSlideIn);
}

void TitleManagerBehavior::PlayAnimation(engine::ObjectId id, const std::string& state) const {
  if (engine::SceneObject* o = Live(id))
    if (auto* anim = o->Get<engine::Animator>()) anim->Play(state);
}

// One release does one thing: with a popup open it closes it, and only the next release asks about
// leaving.
void TitleManagerBehavior::Update() {
  if (!BackReleased(*this)) return;
  if (!_isDisplayingPopup) {
    DisplayPopupQuit();
    return;
  }
  if (GenericMenuManagerBehavior* m = Manager()) m->PlaySound(m->MenuBipGoToAudioFileID);
  PopupReturn();
}

// Puts the match settings back to their defaults before a new game. LoadGameInProgress must not
// call this, since it would discard the very match being resumed.
void TitleManagerBehavior::ResetSettings() {
  engine::SettingsStore* store = Svc().store;
  if (!store) return;
  GenericHelpers::ResetGameInProgress(*store);
  store->SetInt(keys::P1Character, 1);
  store->SetInt(keys::P2Character, 1);
  store->SetInt(keys::Opponent, static_cast<int>(Opponent::Player));
  store->SetInt(keys::Difficulty, static_cast<int>(Difficulty::Easy));
  store->SetInt(keys::Bounce, static_cast<int>(Bounce::Normal));
  store->SetInt(keys::MaxScore, 12);
  store->SetInt(keys::MaxSets, 2);
}

void TitleManagerBehavior::GoToDuel() {
  ResetSettings();
  LoadMenuScene(*this, "DuelMenu");
}

void TitleManagerBehavior::GoToHowToPlay() {
  ResetSettings();
  // These writes must follow ResetSettings, which has just set some of the same keys; in the other
  // order the opponent would end up as Player and the character as 1.
  if (engine::SettingsStore* store = Svc().store) {
    store->SetInt(keys::GameMode, static_cast<int>(GameMode::Duel));
    store->SetInt(keys::Opponent, static_cast<int>(Opponent::Wall));
    store->SetInt(keys::Bounce, static_cast<int>(Bounce::Normal));
    store->SetInt(keys::P1Character, 2);
    store->SetInt(keys::SelectedMap, -1);  // the tutorial's own court
  }
  LoadMenuScene(*this, "GameLoadingScene");
}

void TitleManagerBehavior::LoadGameInProgress() {
  // a tournament match goes back through its ladder, which knows the opponent
  const bool tournament = ReadGameMode(Svc()) == GameMode::Tournament;
  LoadMenuScene(*this, tournament ? "TournamentMatch" : "GameLoadingScene");
}

// Counts since Start and tests for 5 first. Taps 5, 10 and so on up to 40 ask about erasing; tap
// 42 leaves a remainder of 2 and reaches the unlock. At 210, a multiple of both, the erase
// question wins.
void TitleManagerBehavior::IncrementTitleClick() {
  ++_titleClick;
  if (_titleClick % 5 == 0) {
    DisplayPopupEraseData();
    return;
  }
  if (_titleClick % kUnlockClicks != 0) return;
  if (engine::SettingsStore* store = Svc().store) {
    store->SetInt(keys::Targets, 4);
    store->SetInt(keys::Catch, 4);
    store->SetInt(keys::Breakout, 4);
    store->SetInt(keys::Tournament, 0);
  }
  DisplayPopupCheat();
}

engine::SceneObject* TitleManagerBehavior::OpenTitlePopup(const engine::TemplateRef& popup, const std::string& title,
                                                          const std::string& text) {
  engine::Scene& scene = GetScene();
  // Checked before anything changes, so a missing template leaves the flag down and the back key
  // working as if nothing had been asked.
  if (!popup || (scene.Factory() && !scene.Factory()->HasTemplate(popup.path))) {
    Svc().Log("title: popup template '" + popup.path + "' is missing");
    return nullptr;
  }
  _isDisplayingPopup = true;
  if (GenericMenuManagerBehavior* m = Manager()) m->PlaySound(m->MenuBipReturnAudioFileID);
  engine::SceneObject* shown = OpenPopup(scene, popup);
  _tmpPopup = IdOf(shown);
  // The texts and the background are looked up by name in the scene, so this has to wait until the
  // popup has been created.
  SetText(scene, "PopupTitle", title);
  SetText(scene, "PopupText", text);
  BindButton(scene, "PopupBackground", [this] { PopupReturn(); });
  return shown;
}

void TitleManagerBehavior::DisplayPopupQuit() {
  // On null the method stops, so the button names are never bound without a popup of this screen
  // behind them.
  if (!OpenTitlePopup(PopupYesNo, "LEAVING GAME", "DO YOU WANT TO LEAVE THE GAME?")) return;
  BindButton(GetScene(), "Button01Background", [this] { Quit(); });
  BindButton(GetScene(), "Button02Background", [this] { PopupReturn(); });
}

void TitleManagerBehavior::DisplayPopupEraseData() {
  if (!OpenTitlePopup(PopupYesNo, "Watchout", "DO YOU WANT TO ERASE YOUR PROGRESSION?")) return;
  BindButton(GetScene(), "Button01Background", [this] { DeleteSettingsAndPopupReturn(); });
  BindButton(GetScene(), "Button02Background", [this] { PopupReturn(); });
}

void TitleManagerBehavior::DisplayPopupCheat() {
  if (!OpenTitlePopup(PopupSingle, "HEHE BOY", "Give your meat a good old rub!")) return;
  BindButton(GetScene(), "Button01Background", [this] { PopupReturn(); });
}

// The id and the flag are cleared even when the popup object is already gone, so the back key
// cannot stay stuck on closing something that no longer exists.
void TitleManagerBehavior::PopupReturn() {
  if (engine::SceneObject* popup = Live(_tmpPopup)) GetScene().Destroy(popup);
  _tmpPopup = {};
  _isDisplayingPopup = false;
}

void TitleManagerBehavior::Quit() {
  if (Svc().device) Svc().device->Quit();
}

void TitleManagerBehavior::DeleteSettingsAndPopupReturn() {
  if (engine::SettingsStore* store = Svc().store) {
    // This removes the FirstTime mark as well, and the splash screen reads a missing mark as 1,
    // hence the write that follows.
    store->DeleteAll();
    store->SetInt(keys::FirstTime, 0);  // the splash screen must not wipe it all again
  }
  // the saved match went with the rest: nothing is left to resume
  _hasSavedMatch = false;
  // The cleared flag also stops InitiateLeft, if it is still running, from playing the slide on
  // this row.
  if (engine::SceneObject* load = Live(_loadButton)) load->SetActive(false);
  PopupReturn();
}

}  // namespace game
