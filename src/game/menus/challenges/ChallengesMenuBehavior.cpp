/*
 * Turns stored progress into the look of each level button, and a press into the settings the next
 * scene reads. Start looks up the rows, binds the plates, calls SetButtons and then slides the
 * rows in. Each bound method passes one entry of Setups to Choose, which writes the store and
 * loads the next scene. _leaving takes the result of that load and turns away later presses. Rows
 * are held as ids and resolved again at each animation step, since the routine runs across frames.
 */
#include "game/menus/challenges/ChallengesMenuBehavior.h"

#include <cstdio>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/store/SettingsStore.h"
#include "game/menus/title/MenuScene.h"
#include "game/state/GenericHelpers.h"
#include "game/state/Keys.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/MenuLookup.h"
#include "game/ui/UiGeometry.h"

namespace game {
namespace {

// An object that was not found gives a default id, so a scene lacking a row does not stop Start.
engine::ObjectId IdOf(const engine::SceneObject* o) { return o ? o->Id() : engine::ObjectId{}; }

constexpr engine::Color kLockedTint{1, 1, 1, 0.5f};

// Scene names carry the level with two digits: 3 becomes "03", as in "Targets03Button".
std::string TwoDigitLevel(int level) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", level);
  return text;
}

// The progress of one row. A value the game never writes (a hand-edited or older store) is
// shown as a fresh row, with one line in the log; a key never written is simply fresh.
int ReadProgress(const engine::Services& svc, const std::string& key, int first, int last, int fresh) {
  // Without a store each row is shown as if nothing had been played.
  if (!svc.store) return fresh;
  const int value = svc.store->GetInt(key, fresh);
  // Both ends are allowed. The callers pass a fresh value inside the range, so a key never written
  // passes this test and logs nothing.
  if (value >= first && value <= last) return value;
  svc.Log("challenges menu: stored " + key + " = " + std::to_string(value) + " is not usable, using " +
          std::to_string(fresh));
  return fresh;
}

}  // namespace

// The order is part of the contract: the handlers at the end pick their entry by index, so a row
// inserted in the middle would shift the buttons after it. A tournament's opponent count goes with
// its digits, as 4 with "0112"; the other modes pass 0 and nullptr there to reach the map, player
// one and goal.
const std::array<ChallengeSetup, 13>& ChallengesMenuBehavior::Setups() {
  // the tournaments' maps and player one come from the screens that follow
  static const std::array<ChallengeSetup, 13> setups = {{
      {"Tournament01", GameMode::Tournament, 1, 3, "001"},
      {"Tournament02", GameMode::Tournament, 2, 4, "0112"},
      {"Tournament03", GameMode::Tournament, 3, 5, "11222"},
      {"Tournament04", GameMode::Tournament, 4, 5, "22222"},
      {"Target01", GameMode::Target, 1, 0, nullptr, 1, 2, 20},
      {"Target02", GameMode::Target, 2, 0, nullptr, 6, 4, 20},
      {"Target03", GameMode::Target, 3, 0, nullptr, 4, 6, 30},
      {"Catch01", GameMode::Catch, 1, 0, nullptr, 3, 1, 20},
      {"Catch02", GameMode::Catch, 2, 0, nullptr, 5, 3, 20},
      {"Catch03", GameMode::Catch, 3, 0, nullptr, 2, 5, 20},
      {"Breakout01", GameMode::Breakout, 1, 0, nullptr, 3, 2, 1},
      {"Breakout02", GameMode::Breakout, 2, 0, nullptr, 6, 4, 1},
      {"Breakout03", GameMode::Breakout, 3, 0, nullptr, 4, 5, 1},
  }};
  return setups;
}

void ChallengesMenuBehavior::Start() {
  engine::Scene& scene = GetScene();
  _tournamentTitle = IdOf(scene.Find("Tournament"));
  _targetsTitle = IdOf(scene.Find("Targets"));
  _catchTitle = IdOf(scene.Find("Catch"));
  _breakoutTitle = IdOf(scene.Find("Breakout"));
  _tournamentButtons = IdOf(scene.Find("TournamentButtons"));
  _targetsButtons = IdOf(scene.Find("TargetsButtons"));
  _catchButtons = IdOf(scene.Find("CatchButtons"));
  _breakoutButtons = IdOf(scene.Find("BreakoutButtons"));

  // The names must match the scene's objects, where the row is "Targets" although the methods say
  // Target.
  const std::array<std::pair<const char*, void (ChallengesMenuBehavior::*)()>, 13> bindings = {{
      {"Tournament01ButtonBackground", &ChallengesMenuBehavior::Tournament01},
      {"Tournament02ButtonBackground", &ChallengesMenuBehavior::Tournament02},
      {"Tournament03ButtonBackground", &ChallengesMenuBehavior::Tournament03},
      {"Tournament04ButtonBackground", &ChallengesMenuBehavior::Tournament04},
      {"Targets01ButtonBackground", &ChallengesMenuBehavior::Target01},
      {"Targets02ButtonBackground", &ChallengesMenuBehavior::Target02},
      {"Targets03ButtonBackground", &ChallengesMenuBehavior::Target03},
      {"Catch01ButtonBackground", &ChallengesMenuBehavior::Catch01},
      {"Catch02ButtonBackground", &ChallengesMenuBehavior::Catch02},
      {"Catch03ButtonBackground", &ChallengesMenuBehavior::Catch03},
      {"Breakout01ButtonBackground", &ChallengesMenuBehavior::Breakout01},
      {"Breakout02ButtonBackground", &ChallengesMenuBehavior::Breakout02},
      {"Breakout03ButtonBackground", &ChallengesMenuBehavior::Breakout03},
  }};
  for (const auto& binding : bindings) {
    const auto op = binding.second;  // a plain copy: not every compiler captures a structured binding
    BindButton(scene, binding.first, [this, op] { (this->*op)(); });
  }

  // The looks are settled before the rows start to move in.
  SetButtons();
  StartRoutine(InitiateLeft());
}

void ChallengesMenuBehavior::SetButtons() {
  // These three rows store the next level to beat, from 1 to 4, where 4 means that all three are
  // beaten.
  const int targets = ReadProgress(Svc(), keys::Targets, 1, kChallengeLevels + 1, 1);
  const int catches = ReadProgress(Svc(), keys::Catch, 1, kChallengeLevels + 1, 1);
  const int breakout = ReadProgress(Svc(), keys::Breakout, 1, kChallengeLevels + 1, 1);
  // 5: the last tournament won as well
  const int tournament = ReadProgress(Svc(), keys::Tournament, 0, kTournamentLevels + 1, 0);
  // Same order as _challengesNames, because the loop below pairs the two by index.
  _challengesProgression = {targets, catches, breakout, tournament};

  // A tournament level opens once that level is beaten in all three other rows; the last one
  // waits for the third tournament as well.
  _localTournamentProgression = 0;
  // With targets 3, catches 2 and breakout 4, only k = 1 is below all of them, so one tournament
  // is open and the later ones stay locked unless already cleared.
  for (int k = 1; k <= kChallengeLevels; ++k)
    if (k < targets && k < catches && k < breakout) ++_localTournamentProgression;
  // Only the value 4 adds one here. At 5 the last tournament needs no opening, since it is below
  // the progress and counts as cleared.
  if (tournament == kTournamentLevels) ++_localTournamentProgression;

  engine::Scene& scene = GetScene();
  for (size_t i = 0; i < _challengesNames.size(); ++i) {
    const bool isTournament = _challengesNames[i] == "Tournament";
    const int progress = _challengesProgression[i];
    // Four names are tried in each row, and one the scene does not have is skipped. Two children
    // are required because the label is read as child 0 and the plate as child 1.
    for (int c = 1; c <= kTournamentLevels; ++c) {
      engine::SceneObject* button = scene.Find(_challengesNames[i] + TwoDigitLevel(c) + "Button");
      if (!button || button->ChildCount() < 2) continue;
      // Cleared is tested before locked, so a beaten level is never dimmed. A targets progress of
      // 2 clears level 1, locks level 3 and leaves level 2 untouched: an open level keeps the look
      // it already has.
      if (c < progress)
        ShowCleared(*button);
      else if (c > (isTournament ? _localTournamentProgression : progress))
        Lock(*button);
    }
  }
}

// The picture sits on the second child; a plate without a menu button is left as it is.
void ChallengesMenuBehavior::ShowCleared(engine::SceneObject& button) {
  engine::SceneObject* plate = button.Child(1);
  GenericMenuButtonBehavior* menuButton = plate ? plate->Get<GenericMenuButtonBehavior>() : nullptr;
  if (!menuButton) return;
  menuButton->SwitchSprite();
  // a press that a second finger takes over puts the off picture back: keep it the cleared one
  menuButton->SpriteOff = menuButton->SpriteOn;
}

void ChallengesMenuBehavior::Lock(engine::SceneObject& button) const {
  if (engine::SceneObject* label = button.Child(0))
    if (auto* text = label->Get<engine::TextLabel>()) text->Tint = kLockedTint;
  engine::SceneObject* plate = button.Child(1);
  if (!plate) return;
  if (auto* view = plate->Get<engine::SpriteRenderer>()) {
    if (LockedSprite) view->Sprite = LockedSprite;
    view->Tint = kLockedTint;
  }
  // Only the boxes are switched off, not the plate's object, so the dimmed picture stays in view.
  SetBoxesEnabled(*plate, false);
}

// Titles and button groups start one after another. Eight entries have seven waits of 0.05 between
// them, so the last starts 0.35 after the first.
engine::Routine ChallengesMenuBehavior::InitiateLeft() {
  const std::array<std::pair<engine::ObjectId, const char*>, 8> rows = {{
      {_tournamentTitle, "CharSelLeftToRight"},
      {_tournamentButtons, "LeftOut-RightMiddle"},
      {_targetsTitle, "CharSelLeftToRight"},
      {_targetsButtons, "LeftOut-RightMiddle"},
      {_catchTitle, "CharSelLeftToRight"},
      {_catchButtons, "LeftOut-RightMiddle"},
      {_breakoutTitle, "CharSelLeftToRight"},
      {_breakoutButtons, "LeftOut-RightMiddle"},
  }};
  for (size_t i = 0; i < rows.size(); ++i) {
    PlayAnimation(rows[i].first, rows[i].second);
    if (i + 1 < rows.size()) co_await engine::Wait(0.05);
  }
}

// The id is resolved at the moment of playing: a row that is gone by then, or has no animator, is
// passed over and the others still come in.
void ChallengesMenuBehavior::PlayAnimation(engine::ObjectId id, const std::string& state) const {
  if (engine::SceneObject* o = GetScene().Live(id))
    if (auto* anim = o->Get<engine::Animator>()) anim->Play(state);
}

void ChallengesMenuBehavior::Choose(const ChallengeSetup& setup) {
  if (_leaving) return;  // two presses in one frame: the first one chosen plays
  if (engine::SettingsStore* store = Svc().store) {
    // The reset has to come first; after the writes it could clear what this choice has just
    // stored.
    GenericHelpers::ResetGameInProgress(*store);
    store->SetInt(keys::CurrentChallengeDifficulty, setup.level);
    store->SetInt(keys::GameMode, static_cast<int>(setup.mode));
    if (setup.mode == GameMode::Tournament) {
      store->SetInt(keys::Opponent, static_cast<int>(Opponent::AI));
      store->SetInt(keys::NbOpponents, setup.nbOpponents);
      store->SetInt(keys::TournamentOpponent, 0);
      // A tournament's points and sets are fixed here; the entry's own maxScore is read only for
      // the other modes.
      store->SetInt(keys::MaxScore, 12);
      store->SetInt(keys::MaxSets, 2);
      store->SetString(keys::TournamentDifficulties, setup.difficulties);
    } else {
      // each challenge's opponent shares its number with the mode's name
      const Opponent opponent = setup.mode == GameMode::Target  ? Opponent::Target
                                : setup.mode == GameMode::Catch ? Opponent::Catch
                                                                : Opponent::Breakout;
      store->SetInt(keys::Opponent, static_cast<int>(opponent));
      store->SetInt(keys::SelectedMap, setup.selectedMap);
      store->SetInt(keys::P1Character, setup.p1Character);
      store->SetInt(keys::MaxScore, setup.maxScore);
    }
  }
  // The scene is loaded even without a store. If the load reports failure, _leaving stays false
  // and another level can still be chosen.
  if (setup.mode == GameMode::Tournament)
    _leaving = LoadMenuScene(*this, "CharSelScene");
  else
    LoadGameScene();
}

void ChallengesMenuBehavior::LoadGameScene() { _leaving = LoadMenuScene(*this, "GameLoadingScene"); }

// The index is the entry's place in Setups(): 0 to 3 tournaments, 4 to 6 targets, 7 to 9 catch, 10
// to 12 breakout.
void ChallengesMenuBehavior::Tournament01() { Choose(Setups()[0]); }
void ChallengesMenuBehavior::Tournament02() { Choose(Setups()[1]); }
void ChallengesMenuBehavior::Tournament03() { Choose(Setups()[2]); }
void ChallengesMenuBehavior::Tournament04() { Choose(Setups()[3]); }
void ChallengesMenuBehavior::Target01() { Choose(Setups()[4]); }
void ChallengesMenuBehavior::Target02() { Choose(Setups()[5]); }
void ChallengesMenuBehavior::Target03() { Choose(Setups()[6]); }
void ChallengesMenuBehavior::Catch01() { Choose(Setups()[7]); }
void ChallengesMenuBehavior::Catch02() { Choose(Setups()[8]); }
void ChallengesMenuBehavior::Catch03() { Choose(Setups()[9]); }
void ChallengesMenuBehavior::Breakout01() { Choose(Setups()[10]); }
void ChallengesMenuBehavior::Breakout02() { Choose(Setups()[11]); }
void ChallengesMenuBehavior::Breakout03() { Choose(Setups()[12]); }

}  // namespace game
