/*
 * Runs the character screen: lays out player two's side for the stored opponent, then turns button
 * presses into stored choices and confirmations until the next scene loads. Start settles the
 * flags first, and OpenPanel then gathers a panel's object ids and selects the stored character. A
 * choice goes through ChangeSelectedCharacter, which stores it at once and withdraws that player's
 * confirmation; Confirm toggles the confirmation and, when enough are in, schedules LoadGameScene.
 * The routines hold object ids rather than pointers, because they wait between steps and an object
 * may be gone by then.
 */
#include "game/menus/selection/CharSelManagerBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Random.h"
#include "game/court/Colliders.h"
#include "game/court/PunchlineBehavior.h"
#include "game/menus/selection/CharSelButtonBehavior.h"
#include "game/menus/selection/SelectionHelpers.h"
#include "game/state/CharactersData.h"
#include "game/state/Keys.h"
#include "game/state/PunchlinesData.h"
#include "game/state/StoredSettings.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/MenuLookup.h"

namespace game {

namespace {

std::string Side(int player) { return player == 1 ? "P1" : "P2"; }

// A name that is not in the scene gives a default id; later uses go through scene.Live and skip a
// null result.
engine::ObjectId IdOf(engine::Scene& scene, const std::string& name) {
  engine::SceneObject* o = scene.Find(name);
  return o ? o->Id() : engine::ObjectId{};
}

}  // namespace

void CharSelManagerBehavior::Start() {
  _isTournament = ReadGameMode(Svc()) == GameMode::Tournament;
  _opponent = ReadOpponent(Svc());
  if (_opponent != Opponent::Player && _opponent != Opponent::AI && _opponent != Opponent::Wall) {
    // a challenge's opponent never picks a character here: the screen lays itself out for two
    Svc().Log("CharSelManagerBehavior: stored Opponent = " + std::to_string(static_cast<int>(_opponent)) +
              " has no layout here, laid out for two players");
    _opponent = Opponent::Player;
  }
  // Must come before the focus and the panels: it sets _playerTwoChooses and _isAgainstAI, which
  // the next steps read.
  LayOutPlayerTwo();
  // against the computer player one's keys reach both panels
  selection::ArrangeFocus(GetScene(), _playerTwoChooses && !_isAgainstAI, _playerTwoChooses && _isAgainstAI);
  OpenPanel(1);
  if (_playerTwoChooses) OpenPanel(2);
}

void CharSelManagerBehavior::LayOutPlayerTwo() {
  engine::Scene& scene = GetScene();
  engine::SceneObject* panel = scene.Find("PLAYER TWO");
  // A tournament takes the wall's layout yet also counts as against the computer, so both flags
  // can hold at once. Player two then has no panel to open, but Confirm still asks for a second
  // intro line.
  const bool againstWall = _isTournament || _opponent == Opponent::Wall;
  _isAgainstAI = _isTournament || _opponent == Opponent::AI;
  _playerTwoChooses = !againstWall;
  // The flags are already set here, so a scene without this panel still gets the right focus and
  // confirmation rules.
  if (!panel) return;

  // The last child is the one kept: of four children, 0 to 2 go off and 3 stays. Comparing i + 1
  // also copes with a panel without children, where a count minus one would wrap around.
  if (againstWall) {
    // only the stand-in for the wall (or the tournament ladder) stays
    for (size_t i = 0; i + 1 < panel->ChildCount(); ++i)
      if (engine::SceneObject* child = panel->Child(i)) child->SetActive(false);
    selection::PlayState(scene, IdOf(scene, "P2Wall"), "MapSelDescLeftToRight");
    if (_isTournament) {
      engine::SceneObject* sprite = scene.Find("P2WallSprite");
      auto* view = sprite ? sprite->Get<engine::SpriteRenderer>() : nullptr;
      if (view && GameModeSprites.size() > 1) view->Sprite = GameModeSprites[1];
      if (auto* label = scene.Find("P2WallText") ? scene.Find("P2WallText")->Get<engine::TextLabel>() : nullptr)
        label->Text = "TOURNAMENT";
    }
    return;
  }
  if (_opponent != Opponent::AI) return;

  // player one picks the computer's character too: the panel turns to face them
  engine::Vec3 euler = panel->LocalEuler();
  // The half turn is added to the panel's present angle, so a panel standing at 180 ends at 360,
  // which is upright.
  euler.z += 180;
  panel->SetLocalEuler(euler);
  panel->SetLocalPosition({0, 3.618f, 0});
  // Children are reached by position: 0 then 1 for the name label, 7 then 0 for the confirm
  // button. Reordering the panel's children in the scene breaks this.
  if (engine::SceneObject* banner = panel->Child(0))
    if (engine::SceneObject* name = banner->Child(1))
      if (auto* label = name->Get<engine::TextLabel>()) label->Text = "AI";
  if (engine::SceneObject* confirmRow = panel->Child(7))
    if (engine::SceneObject* confirm = confirmRow->Child(0)) {
      if (auto* view = confirm->Get<engine::SpriteRenderer>()) view->SetEnabled(false);
      // player one's confirmation stands for both: the hidden button must not answer either
      SetCollidersEnabled(*confirm, false);
      for (size_t i = 0; i < confirm->ChildCount(); ++i)
        if (engine::SceneObject* part = confirm->Child(i)) part->SetActive(false);
    }
  if (engine::SceneObject* separator = scene.Find("MenuSeparator")) separator->SetLocalPosition({0, -0.05f, 0});
}

// 0 is a valid stored value and means a random character. A value outside 0 to kPlayableCount,
// such as -1, is logged and replaced by 1; without a store the answer is 1 too.
int CharSelManagerBehavior::StoredCharacter(int player) const {
  const std::string key = keys::CharacterKey(player);
  const int stored = Svc().store ? Svc().store->GetInt(key, 1) : 1;
  if (stored >= 0 && stored <= CharactersData::kPlayableCount) return stored;
  Svc().Log("CharSelManagerBehavior: stored " + key + " = " + std::to_string(stored) + " is not a character, using 1");
  return 1;
}

void CharSelManagerBehavior::OpenPanel(int player) {
  engine::Scene& scene = GetScene();
  const std::string p = Side(player);
  Panel& panel = PanelOf(player);
  panel.bannerPlayerName = IdOf(scene, p + "BannerPlayerName");
  panel.lightCharacters = IdOf(scene, p + "LightCharacters");
  panel.mediumCharacters = IdOf(scene, p + "MediumCharacters");
  panel.heavyCharacters = IdOf(scene, p + "HeavyCharacters");
  panel.characterImage = IdOf(scene, p + "CharacterImage");
  panel.bannerCharacterName = IdOf(scene, p + "BannerCharacterName");
  panel.skill = IdOf(scene, p + "Skill");
  panel.confirmButton = IdOf(scene, p + "ConfirmButton");
  panel.characterName = IdOf(scene, p + "CharacterName");
  panel.characterSkill = IdOf(scene, p + "CharacterSkill");
  panel.characterSprite = IdOf(scene, p + "CharacterSprite");

  StartRoutine(InitiateLeft(panel.bannerPlayerName, panel.lightCharacters, panel.mediumCharacters,
                            panel.heavyCharacters));
  StartRightItems(player);
  (player == 1 ? _p1Confirm : _p2Confirm) = false;
  // _lastCharacter still holds -1 at this point, so the stored character never looks like a second
  // press of the same one. A stored 3 therefore stays 3 and its button lights up.
  ChangeSelectedCharacter(player, StoredCharacter(player));
}

void CharSelManagerBehavior::StartRightItems(int player) {
  Panel& panel = PanelOf(player);
  StartRoutine(InitiateRight(panel.characterImage, panel.bannerCharacterName, panel.skill, panel.confirmButton));
}

// Starts the four slides 0.1 s apart, so the last begins about 0.3 s after the first. PlayState
// looks each id up again, so an object that vanished during a wait is skipped.
engine::Routine CharSelManagerBehavior::InitiateLeft(engine::ObjectId a, engine::ObjectId b, engine::ObjectId c,
                                                     engine::ObjectId d) {
  engine::Scene& scene = GetScene();
  selection::PlayState(scene, a, "CharSelLeftToRight");
  co_await engine::Wait(0.1);
  selection::PlayState(scene, b, "CharSelLeftToRight");
  co_await engine::Wait(0.1);
  selection::PlayState(scene, c, "CharSelLeftToRight");
  co_await engine::Wait(0.1);
  selection::PlayState(scene, d, "CharSelLeftToRight");
}

// Runs again at every character change, not just on opening, because ChangeSelectedCharacter also
// calls StartRightItems. In a tournament the way back is therefore written each time.
engine::Routine CharSelManagerBehavior::InitiateRight(engine::ObjectId a, engine::ObjectId b, engine::ObjectId c,
                                                      engine::ObjectId d) {
  engine::Scene& scene = GetScene();
  for (engine::ObjectId id : {a, b, c, d}) selection::PlayState(scene, id, "Empty");
  co_await engine::Wait(0.1);
  // the menu manager that survived from the challenges menu takes the way back there
  if (_isTournament)
    if (GenericMenuManagerBehavior* menu = FindMenuManager(scene)) menu->BackSceneName = "ChallengesMenu";
}

// Pressing 3 twice stores 3 and then 0, which leaves no character lit; a third press compares 3
// with 0 and chooses 3 again. The choice is stored before any confirmation, and Intro reads it
// back from the store.
void CharSelManagerBehavior::ChangeSelectedCharacter(int player, int character) {
  const int index = player == 1 ? 0 : 1;
  const int previous = _lastCharacter[index];
  if (character == previous) character = 0;  // the chosen one again: leave it to chance
  if (Svc().store) Svc().store->SetInt(keys::CharacterKey(player), character);

  (player == 1 ? _p1Confirm : _p2Confirm) = false;
  StartRightItems(player);
  StartRoutine(ChangeCharacterInfo(player == 1 ? CurrentPlayer::PlayerOne : CurrentPlayer::PlayerTwo, character));

  const std::string p = Side(player);
  ShowButton(p + "-Confirm", false);
  // -1 (nothing chosen yet) and 0 (random) have no button, hence the range tests. Going from 3 to
  // 5, player one's "P1-3" goes off and "P1-5" on. This needs the old number, so _lastCharacter is
  // updated last.
  if (previous >= 1 && previous <= CharactersData::kPlayableCount) ShowButton(p + "-" + std::to_string(previous), false);
  if (character >= 1 && character <= CharactersData::kPlayableCount) ShowButton(p + "-" + std::to_string(character), true);
  _lastCharacter[index] = character;
}

void CharSelManagerBehavior::ShowButton(const std::string& name, bool on) {
  engine::SceneObject* o = GetScene().Find(name);
  auto* button = o ? o->Get<CharSelButtonBehavior>() : nullptr;
  if (!button) return;
  if (on)
    button->SetSpriteOn();
  else
    button->SetSpriteOff();
}

// The character number is copied into the routine, so two quick changes each write their own row
// after the wait. The texts are written even when CharactersSprites has no entry for the number;
// just the portrait is skipped.
engine::Routine CharSelManagerBehavior::ChangeCharacterInfo(CurrentPlayer player, int character) {
  co_await engine::Wait(0.1);
  engine::Scene& scene = GetScene();
  const Panel& panel = player == CurrentPlayer::PlayerOne ? _p1 : _p2;
  const CharactersData::Character& row = CharactersData::Get(character);
  if (engine::SceneObject* o = scene.Live(panel.characterName))
    if (auto* label = o->Get<engine::TextLabel>()) label->Text = row.Name;
  if (engine::SceneObject* o = scene.Live(panel.characterSkill))
    if (auto* label = o->Get<engine::TextLabel>()) label->Text = row.Skill;
  if (engine::SceneObject* o = scene.Live(panel.characterSprite))
    if (auto* view = o->Get<engine::SpriteRenderer>();
        view && character >= 0 && static_cast<size_t>(character) < CharactersSprites.size())
      view->Sprite = CharactersSprites[static_cast<size_t>(character)];
}

void CharSelManagerBehavior::Confirm(int player) {
  bool& confirmed = player == 1 ? _p1Confirm : _p2Confirm;
  confirmed = !confirmed;
  // The intro line comes only when a confirmation is given, not when it is withdrawn.
  if (confirmed) {
    Intro(player);
    if (player == 1 && _isAgainstAI) Intro(2);
  }
  // Two human players must both stand confirmed: if player one confirms and then presses again
  // before player two, the screen keeps waiting. With the opponent stored as AI or Wall, player
  // one's confirmation is enough.
  const bool ready = (_p1Confirm && _p2Confirm) || (_opponent != Opponent::Player && _p1Confirm);
  if (!ready) return;
  // Another Confirm during the one-second delay would toggle the flag back, yet LoadGameScene does
  // not look at the flags; the hit boxes go off to keep such presses out.
  selection::SetButtonHitBoxes(GetScene(), false);
  Invoke("LoadGameScene", 1.0, &CharSelManagerBehavior::LoadGameScene);
}

void CharSelManagerBehavior::Intro(int player) {
  engine::Scene& scene = GetScene();
  engine::SceneObject* name = scene.Find(Side(player) + "CharacterName");
  if (!name) return;
  const engine::Vec3 at = name->Position();
  engine::SceneObject* line = scene.TryInstantiate("Prefabs/Punchline", at, name->Euler());
  if (!line) return;
  if (engine::SceneObject* canvas = scene.Find("Canvas")) line->SetParent(canvas);
  // The sign mirrors the offset for the side the line faces. Against the computer both lines use
  // player one's direction, matching the panel turned in LayOutPlayerTwo.
  const float e = player == 1 || _isAgainstAI ? -1.f : 1.f;
  // These fixed offsets serve when there is no random source, and are the middle of the random
  // ranges. For e = -1 that is -0.75 within -1 to -0.5 across, and 0.5 within 0 to 1 up.
  float dx = 0.75f * e, dy = -0.5f * e;
  if (engine::Random* random = Svc().random) {
    // float draws need their bounds in order whichever side the panel faces
    dx = e < 0 ? random->Range(e, 0.5f * e) : random->Range(0.5f * e, e);
    dy = e < 0 ? random->Range(0.f, -e) : random->Range(-e, 0.f);
  }
  // Placed after SetParent, so the final position does not depend on what the change of parent
  // does to it.
  line->SetPosition({at.x + dx, at.y + dy, at.z});
  engine::SceneObject* text = line->Child(0);
  auto* punchline = text ? text->Get<PunchlineBehavior>() : nullptr;
  const int character = Svc().store ? Svc().store->GetInt(keys::CharacterKey(player), 1) : 1;
  if (punchline && Svc().random) punchline->Text = PunchlinesData::RandomIntro(character, *Svc().random);
}

// A tournament goes straight to its match; the other modes go on to choose a map.
void CharSelManagerBehavior::LoadGameScene() {
  selection::LoadIfPresent(*this, _isTournament ? "TournamentMatch" : "MapSelScene");
}

}  // namespace game
