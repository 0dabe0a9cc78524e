#include "game/menus/about/AdSceneManagerBehavior.h"

#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/store/SettingsStore.h"
#include "game/menus/about/AdsData.h"
#include "game/menus/about/MenuTouchHelpers.h"
#include "game/state/Keys.h"
#include "game/state/StoredSettings.h"
#include "game/ui/MenuLookup.h"

namespace game {
namespace {

engine::ObjectId IdOf(const engine::SceneObject* o) { return o ? o->Id() : engine::ObjectId{}; }

// Each game's two pictures live in one sprite file named after the game's folder.
std::string PictureFile(const AdsData::GameAd& ad) {
  std::string folder = AdsData::PictureFolder(ad);
  folder.pop_back();
  return "Sprites/" + folder + ".yaml";
}

}  // namespace

void AdSceneManagerBehavior::Start() {
  engine::Scene& scene = GetScene();
  _gameIcon = IdOf(scene.Find("GameIcon"));
  _gameName = IdOf(scene.Find("GameName"));
  _gameImage = IdOf(scene.Find("GameImage"));
  _gameDescription = IdOf(scene.Find("GameDescriptionText"));
  _leaveButton = IdOf(scene.Find("LeaveButton"));
  // every game is checked on every visit, so a missing picture shows up on the first one
  if (const engine::RenderSystem* render = Svc().render)
    for (const AdsData::GameAd& ad : AdsData::GameAds())
      for (const std::string& sprite : {AdsData::IconSprite(ad), AdsData::ImageSprite(ad)})
        if (render->Sprites().Id(sprite) < 0)
          throw engine::ContentError(PictureFile(ad), 0, "the suggested game '" + ad.Name + "' needs the picture '" +
                                                             sprite + "', which is missing");
  BindButton(scene, "LeaveButtonBackground", [this] { ExitAds(); });
  BindButton(scene, "GameCardBackground", [this] { OpenCustomUrl(); });
  BindButton(scene, "NextGameBackground", [this] { SetAd(); });
  StartRoutine(InitiateLeft());
  SetAd();
}

engine::Routine AdSceneManagerBehavior::InitiateLeft() {
  // the way out comes late, so the game is seen before it can be skipped
  co_await engine::Wait(1.5);
  PlayState(*this, _leaveButton, "LeftOut-RightMiddle");
}

void AdSceneManagerBehavior::SetAd() {
  const auto& ads = AdsData::GameAds();
  const int count = static_cast<int>(ads.size());
  engine::SettingsStore* store = Svc().store;
  _adId = store ? store->GetInt(keys::CurrentAd, 0) : 0;
  if (_adId < 0 || _adId >= count) {
    Svc().Log("suggested games: stored " + std::string(keys::CurrentAd) + " = " + std::to_string(_adId) +
              " is not one of the " + std::to_string(count) + " games, showing the first");
    _adId = 0;
  }
  if (store) store->SetInt(keys::CurrentAd, _adId + 1 < count ? _adId + 1 : 0);

  const AdsData::GameAd& ad = ads[static_cast<size_t>(_adId)];
  ShowPicture(_gameIcon, AdsData::IconSprite(ad));
  ShowPicture(_gameImage, AdsData::ImageSprite(ad));
  engine::Scene& scene = GetScene();
  for (auto [id, text] : {std::pair{_gameName, &ad.Name}, {_gameDescription, &ad.Description}})
    if (engine::SceneObject* o = scene.Live(id))
      if (auto* label = o->Get<engine::TextLabel>()) label->Text = *text;
  SetText(scene, "GameNameShadow", ad.Name);
  SetText(scene, "GameDescriptionTextShadow", ad.Description);
}

void AdSceneManagerBehavior::ShowPicture(engine::ObjectId id, const std::string& sprite) {
  engine::SceneObject* o = GetScene().Live(id);
  auto* view = o ? o->Get<engine::SpriteRenderer>() : nullptr;
  if (!view) return;
  view->Sprite = engine::SpriteRef{Svc().render ? Svc().render->Sprites().Id(sprite) : -1, sprite};
}

void AdSceneManagerBehavior::OpenCustomUrl() const {
  if (engine::Device* device = Svc().device) device->OpenURL(AdsData::Link(AdsData::GameAds()[static_cast<size_t>(_adId)]));
}

std::string AdSceneManagerBehavior::ExitScene() const {
  // the same way on as a match end that skips this screen
  return ReadGameMode(Svc()) == GameMode::Duel ? "CharSelScene" : "ChallengesMenu";
}

void AdSceneManagerBehavior::ExitAds() {
  if (_leaving) return;
  _leaving = true;  // once: a second press in the same frame would load the next scene twice
  const std::string next = ExitScene();
  engine::Scene& scene = GetScene();
  if (scene.Factory() && !scene.Factory()->HasScene(next)) {
    Svc().Log("suggested games: scene '" + next + "' is missing");
    return;
  }
  scene.LoadScene(next);
}

void AdSceneManagerBehavior::Update() {
  const engine::InputState* input = Svc().input;
  if (!input) return;
  // the back key leaves as the leave button does: there is no screen behind this one
  if (input->BackUp() || input->ButtonUp("MenuBack") || input->ButtonUp("MenuBackP2")) {
    ExitAds();
    return;
  }
  const auto touch = NewTouchOffButtons(*this);
  if (!touch) return;
  if (touch->y > kGameAreaBottomY)
    OpenCustomUrl();
  else if (touch->x > kNextAreaLeftX)
    SetAd();
}

}  // namespace game
