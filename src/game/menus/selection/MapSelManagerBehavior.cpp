/*
 * Runs the map carousel: each arrow press steps the stored map number, slides the card and
 * rewrites both panels' texts. ChangeSelectedMap starts two routines side by side, Slide for the
 * movement and ChangeMapInfo for the contents, and their timing is linked. Slide keeps the buttons
 * off while the card moves. Confirm toggles a player's flag and, once enough are set, raises
 * _goingOn and schedules the match.
 */
#include "game/menus/selection/MapSelManagerBehavior.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/store/SettingsStore.h"
#include "game/menus/selection/MapSelButtonBehavior.h"
#include "game/menus/selection/SelectionHelpers.h"
#include "game/state/Keys.h"
#include "game/state/MapsData.h"
#include "game/state/StoredSettings.h"
#include "game/ui/ConfirmButtonContainer.h"

namespace game {

namespace {

engine::ObjectId IdOf(engine::Scene& scene, const std::string& name) {
  engine::SceneObject* o = scene.Find(name);
  return o ? o->Id() : engine::ObjectId{};
}

void WriteLabel(engine::Scene& scene, engine::ObjectId id, const std::string& text) {
  if (engine::SceneObject* o = scene.Live(id))
    if (auto* label = o->Get<engine::TextLabel>()) label->Text = text;
}

}  // namespace

void MapSelManagerBehavior::Start() {
  engine::Scene& scene = GetScene();
  _againstHuman = ReadOpponent(Svc()) == Opponent::Player;
  if (!_againstHuman)
    if (engine::SceneObject* panel = scene.Find("PLAYER TWO")) panel->SetActive(false);
  // player one alone gets a title where the other side's panel would be
  if (_againstHuman)
    if (engine::SceneObject* title = scene.Find("MapSelSoloTitle")) title->SetActive(false);
  selection::ArrangeFocus(scene, _againstHuman, false);
  OpenPanel(1);
  // Against a non-human opponent _p2 keeps its default ids, and the loops over both panels rely on
  // Live to pass over them.
  if (_againstHuman) OpenPanel(2);
  _mapTemplate = IdOf(scene, "MapTemplate");
  _mapTemplateContainer = IdOf(scene, "MapTemplateContainer");
  _backButtonContainer = IdOf(scene, "BackButtonContainer");
  // whatever was played last, the carousel opens on the first court
  if (Svc().store) Svc().store->SetInt(keys::SelectedMap, 1);
  StartRoutine(InitiateLeft(true));
  // Must show the same number as was just stored, because ChangeSelectedMap steps from the stored
  // value and not from the card on screen.
  StartRoutine(ChangeMapInfo(1));
  selection::PlayState(scene, _backButtonContainer, "StartRightToLeft");
}

void MapSelManagerBehavior::OpenPanel(int player) {
  engine::Scene& scene = GetScene();
  const std::string p = player == 1 ? "P1" : "P2";
  Panel& panel = player == 1 ? _p1 : _p2;
  panel.bannerMapName = IdOf(scene, p + "BannerMapName");
  panel.mapDescription = IdOf(scene, p + "MapDescription");
  panel.selectAndConfirmButton = IdOf(scene, p + "SelectAndConfirmButton");
  panel.mapName = IdOf(scene, p + "MapName");
  panel.info1 = IdOf(scene, p + "Info1");
  panel.info2 = IdOf(scene, p + "Info2");
  panel.info4 = IdOf(scene, p + "Info4");
  if (engine::SceneObject* row = scene.Live(panel.selectAndConfirmButton))
    if (auto* container = row->Get<ConfirmButtonContainer>()) container->SetChildrenGradiantOpacityToVisible();
  selection::PlayState(scene, panel.selectAndConfirmButton, "MapSelButtons");
}

// The highest map number, not the count: seven pictures give 6. An empty list gives 0, which
// leaves map 0 as the single stop.
int MapSelManagerBehavior::LastMap() const {
  return MapTemplates.empty() ? 0 : static_cast<int>(MapTemplates.size()) - 1;
}

// Wraps at both ends. With seven pictures, right from 6 gives 7 and so 0, and left from 0 gives -1
// and so 6. A stored number far above the range also comes back to 0.
void MapSelManagerBehavior::ChangeSelectedMap(Direction direction) {
  const int stored = Svc().store ? Svc().store->GetInt(keys::SelectedMap, 1) : 1;
  const bool back = direction == Direction::Left;
  int map = back ? stored - 1 : stored + 1;
  if (map > LastMap()) map = 0;
  if (map < 0) map = LastMap();  // a stored value below the carousel lands on the last card too
  StartRoutine(back ? InitiateLeft(false) : InitiateRight());
  StartRoutine(ChangeMapInfo(map));
  if (Svc().store) Svc().store->SetInt(keys::SelectedMap, map);

  // Both players confirm the same map, so a new one withdraws both confirmations.
  _p1Confirm = false;
  _p2Confirm = false;
  for (const char* name : {"P1-Confirm", "P2-Confirm"})
    if (engine::SceneObject* o = GetScene().Find(name))
      if (auto* button = o->Get<MapSelButtonBehavior>()) button->SetSpriteOff();
}

engine::Routine MapSelManagerBehavior::InitiateLeft(bool firstTime) {
  return Slide("StartCenterToRight", "StartLeftToRight", !firstTime);
}

engine::Routine MapSelManagerBehavior::InitiateRight() { return Slide("StartCenterToLeft", "StartRightToLeft", true); }

// The state names are held as plain pointers inside the routine, so callers must pass strings that
// outlive it, such as literals.
engine::Routine MapSelManagerBehavior::Slide(const char* copyState, const char* cardState, bool withCopy) {
  engine::Scene& scene = GetScene();
  // Off for the whole slide, so that an arrow tap cannot start a second one over it.
  DisableButtons();
  engine::ObjectId copy;
  if (engine::SceneObject* card = scene.Live(_mapTemplate); card && withCopy) {
    // the old card leaves while the new one comes in; the copy is taken before the new picture
    engine::SceneObject* leaving = scene.Copy(*card);
    leaving->SetName("MapTemplateLeaving");
    leaving->SetPosition(card->Position());
    leaving->SetEuler(card->Euler());
    copy = leaving->Id();
    selection::PlayState(scene, copy, copyState);
  }
  selection::PlayState(scene, _mapTemplate, cardState);
  for (const Panel* panel : {&_p1, &_p2}) {
    selection::PlayState(scene, panel->bannerMapName, "StartNameBanner");
    selection::PlayState(scene, panel->mapDescription, "StartLeftToRight");
  }
  co_await engine::Wait(0.5);
  // The id stays at its default when no copy was made, as on the first slide.
  if (engine::SceneObject* leaving = scene.Live(copy)) scene.Destroy(leaving);
  // once the match is on its way the buttons stay off
  if (!_goingOn) EnableButtons();
}

engine::Routine MapSelManagerBehavior::ChangeMapInfo(int map) {
  // This wait lets Slide copy the card while it still shows the old picture; without it the
  // leaving card could already carry the new one.
  co_await engine::Wait(0.1);
  engine::Scene& scene = GetScene();
  const MapsData::Map& row = MapsData::Get(map);
  for (const Panel* panel : {&_p1, &_p2}) {
    WriteLabel(scene, panel->mapName, row.Name);
    WriteLabel(scene, panel->info1, row.Country);
    WriteLabel(scene, panel->info2, row.City);
    WriteLabel(scene, panel->info4, "EFFECT: " + row.Effect);
  }
  // With no pictures LastMap() is still 0, so map 0 passes the range test; the separate empty()
  // test stops it from indexing an empty list.
  if (engine::SceneObject* picture = scene.Live(_mapTemplateContainer))
    if (auto* view = picture->Get<engine::SpriteRenderer>(); view && map >= 0 && map <= LastMap() && !MapTemplates.empty())
      view->Sprite = MapTemplates[static_cast<size_t>(map)];
}

void MapSelManagerBehavior::DisableButtons() { selection::SetButtonHitBoxes(GetScene(), false); }
void MapSelManagerBehavior::EnableButtons() { selection::SetButtonHitBoxes(GetScene(), true); }

void MapSelManagerBehavior::Confirm(int player) {
  bool& confirmed = player == 1 ? _p1Confirm : _p2Confirm;
  confirmed = !confirmed;
  // Two humans must both be confirmed at the same moment; otherwise player one alone decides.
  const bool ready = (_p1Confirm && _p2Confirm) || (!_againstHuman && _p1Confirm);
  if (!ready) return;
  // A Slide still in its half-second wait reads this flag when it wakes, and would otherwise
  // switch the buttons back on before the match loads.
  _goingOn = true;
  DisableButtons();
  Invoke("LoadGameScene", 0.5, &MapSelManagerBehavior::LoadGameScene);
}

void MapSelManagerBehavior::LoadGameScene() { selection::LoadIfPresent(*this, "GameLoadingScene"); }

}  // namespace game
