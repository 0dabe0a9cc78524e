/*
 * Settles the map and both characters, dresses the loading screen with them, then hands over to
 * the court on two timers. Start runs the whole sequence: the menus are closed, the scene objects
 * looked up, the map settled, then player one's character and last player two's, which depends on
 * player one's. Random picks are written to the settings store, and the timed steps read them back
 * from there, so the store is what ties the screen shown to the court opened. Scene objects are
 * held as ids and resolved at each use, and absent ones are skipped.
 */
#include "game/match/loading/GameLoadingManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Random.h"
#include "game/state/CharactersData.h"
#include "game/state/Enums.h"
#include "game/state/Keys.h"
#include "game/state/MapsData.h"
#include "game/state/MatchHost.h"
#include "game/state/StoredSettings.h"

namespace game {

namespace {

// With no store the fallback is the answer, so callers need no check of their own.
int Stored(const engine::Services& svc, const std::string& key, int fallback) {
  return svc.store ? svc.store->GetInt(key, fallback) : fallback;
}

void Store(const engine::Services& svc, const std::string& key, int value) {
  if (svc.store) svc.store->SetInt(key, value);
}

void SetText(engine::SceneObject* o, const std::string& text) {
  if (!o) return;
  if (auto* label = o->Get<engine::TextLabel>()) label->Text = text;
}

// Searches depth first: a child's own name is compared before its subtree is entered, and the
// first match in child order wins. The root itself is never compared, and a null root simply finds
// nothing.
engine::SceneObject* FindBelow(engine::SceneObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (size_t i = 0; i < root->ChildCount(); ++i) {
    engine::SceneObject* child = root->Child(i);
    if (!child) continue;
    if (child->Name() == name) return child;
    if (engine::SceneObject* deeper = FindBelow(child, name)) return deeper;
  }
  return nullptr;
}

// The angle is set, not added, so a second call leaves the object at 180 degrees instead of
// turning it back.
void Turn(engine::SceneObject* o) {
  if (o) o->SetLocalEuler({0, 0, 180});
}

// The top ribbon's word.
const char* OpponentTitle(Opponent opponent) {
  switch (opponent) {
    case Opponent::Player: return "PLAYER 2";
    case Opponent::AI: return "COMPUTER";
    case Opponent::Wall: return "TRAINING";
    default: return "CHALLENGE";
  }
}

// The title on the card that stands in for a character.
const char* StandInTitle(Opponent opponent) {
  switch (opponent) {
    case Opponent::Target: return "TARGET";
    case Opponent::Catch: return "CATCH";
    case Opponent::Breakout: return "BREAKOUT";
    default: return "THE WALL";
  }
}

}  // namespace

// Resolving the id at each use avoids keeping a pointer to an object that may have been destroyed
// since Start; callers check the result for null.
engine::SceneObject* GameLoadingManager::Obj(engine::ObjectId id) const { return GetScene().Live(id); }

engine::MusicSource* GameLoadingManager::StageMusic() const { return Object().Get<engine::MusicSource>(); }

void GameLoadingManager::Start() {
  engine::Scene& scene = GetScene();
  const engine::Services& svc = Svc();
  CloseTheMenus();

  // A name that is not in the scene gives a default id, so the lookups below need no checks and
  // the test is left to the point of use.
  auto find = [&scene](const char* name) {
    engine::SceneObject* o = scene.Find(name);
    return o ? o->Id() : engine::ObjectId{};
  };
  _p1BannerPlayerName = find("P1BannerPlayerName");
  _p1PlayerInfo = find("P1PlayerInfo");
  _p1LoadingContainer = find("P1LoadingContainer");
  _p1CharacterSprite = find("P1CharacterSprite");
  _p2BannerPlayerName = find("P2BannerPlayerName");
  _p2PlayerInfo = find("P2PlayerInfo");
  _p2LoadingContainer = find("P2LoadingContainer");
  _p2CharacterSprite = find("P2CharacterSprite");
  _mapTemplateContainer = find("MapTemplateContainer");

  // From here on m is either -1 for the tutorial or a court number: CheckMap has already replaced
  // a 0 by a drawn court and stored it.
  const int m = CheckMap(StoredMap());
  if (m == -1) {
    // the tutorial has no court card to show
    for (engine::SceneObject* o : {Obj(_mapTemplateContainer), scene.Find("MapTemplateBackground")})
      if (auto* s = o ? o->Get<engine::SpriteRenderer>() : nullptr) s->Tint = {1, 1, 1, 0};
  } else {
    ShowSprite(_mapTemplateContainer, MapTemplates, m);
  }
  ShowCourtName(m);
  if (engine::SceneObject* card = scene.Find("MapCard"))
    if (auto* a = card->Get<engine::Animator>()) a->Play("MapCardIn");

  // the coming court's tune, quiet when the player switched music off
  if (engine::MusicSource* music = StageMusic()) {
    // The clip has to be chosen before Play. The tutorial has no numbered tune, so its source
    // keeps the clip it already has.
    if (m >= 1) music->SetClip("Musics/Map" + TwoDigits(m));
    // Music switched off only sets the volume to 0; the tune is still started.
    if (!ReadSwitch(svc, keys::Music)) music->SetVolume(0);
    music->Play();
  }

  // Player one has nobody to avoid, hence -1. The result is passed on below, so that a drawn
  // player two can be moved off the same character.
  const int c1 = CheckCharacter(1, StoredCharacter(1), -1);
  ShowSprite(_p1CharacterSprite, CharactersSprites, c1);
  ShowPlayerInfo(_p1PlayerInfo, c1);
  const int c2 = CheckCharacter(2, StoredCharacter(2), c1);
  ShowSprite(_p2CharacterSprite, CharactersSprites, c2);
  ShowOpponentSide(m, c2);

  // Both timers start now: the pictures get their turn at 0.8 seconds and the court loads at 2.5,
  // which leaves 1.7 seconds between the two.
  Invoke("ReadyGameScene", kReadySeconds, &GameLoadingManager::ReadyGameScene);
  Invoke("LoadGameScene", kShowSeconds, &GameLoadingManager::LoadGameScene);
}

void GameLoadingManager::CloseTheMenus() {
  engine::Scene& scene = GetScene();
  // the menu backdrop stays for the tutorial court, which keeps it, but falls silent now
  if (engine::SceneObject* backdrop = scene.FindWithTag("MenuBackground")) {
    if (auto* music = backdrop->Get<engine::MusicSource>()) music->Stop();
    for (size_t i = 0; i < backdrop->ChildCount(); ++i)
      if (engine::SceneObject* child = backdrop->Child(i))
        if (auto* music = child->Get<engine::MusicSource>()) music->Stop();
  }
  // the menu manager goes with its sounds: the match loads its own
  if (engine::SceneObject* menus = scene.Find("$GenericMenuManager")) scene.Destroy(menus);
}

int GameLoadingManager::StoredMap() {
  const engine::Services& svc = Svc();
  const int stored = Stored(svc, keys::SelectedMap, 0);
  // Both special numbers pass: -1 is the tutorial and 0 asks for a random court, which CheckMap
  // draws later. A number outside the range is replaced in the store as well, because GameScene
  // reads the map from there again.
  if (stored >= -1 && stored <= MapsData::kPlayableCount) return stored;
  svc.Log("loading: stored SelectedMap = " + std::to_string(stored) + " is not a court, playing court 1");
  Store(svc, keys::SelectedMap, 1);
  return 1;
}

int GameLoadingManager::StoredCharacter(int player) {
  const engine::Services& svc = Svc();
  const std::string key = keys::CharacterKey(player);
  const int stored = Stored(svc, key, 0);
  // Here 0 is the lowest number let through, as the request for a random character; unlike the map
  // there is no -1.
  if (stored >= 0 && stored <= CharactersData::kPlayableCount) return stored;
  svc.Log("loading: stored " + key + " = " + std::to_string(stored) + " is not a character, playing character 1");
  Store(svc, key, 1);
  return 1;
}

int GameLoadingManager::CheckMap(int mapNumber) {
  if (mapNumber != 0) return mapNumber;
  // the cards bound the draw; a court without a scene is never drawn
  int last = static_cast<int>(MapTemplates.size()) - 1;
  // Index 0 is the random card, so six cards give a last court of 5. An empty list gives -1 and a
  // lone random card 0; both fall back to the playable count, as does a list longer than that
  // count.
  if (last > MapsData::kPlayableCount || last < 1) last = MapsData::kPlayableCount;
  const int drawn = Svc().random ? Svc().random->Range(1, last + 1) : 1;
  // Without this write GameScene would still find the 0 of the random choice and not the court
  // shown on the card.
  Store(Svc(), keys::SelectedMap, drawn);
  return drawn;
}

int GameLoadingManager::CheckCharacter(int player, int characterNumber, int p1Character) {
  if (characterNumber != 0) return characterNumber;
  const int count = CharactersData::kPlayableCount;
  int drawn = Svc().random ? Svc().random->Range(1, count + 1) : 1;
  // A clash moves on to the next number and wraps at the end, which needs no second draw: with ten
  // characters, a clash on 4 gives 5 and a clash on 10 gives 1.
  if (p1Character != -1 && drawn == p1Character) drawn = p1Character + 1 > count ? 1 : p1Character + 1;
  Store(Svc(), keys::CharacterKey(player), drawn);
  return drawn;
}

// Reads the store and not a member, so the answer is right only after Start has settled the map.
std::string GameLoadingManager::GameScene() const {
  const int m = Stored(Svc(), keys::SelectedMap, 1);
  return m == -1 ? "HowToPlayMenu" : "Map" + TwoDigits(m);
}

std::vector<std::string> GameLoadingManager::GameSceneTexts() const {
  const engine::Scene& scene = GetScene();
  if (!scene.Factory()) return {};
  // the characters as drawn and stored by Start; a side with no character just readies one more
  std::vector<std::string> characters;
  for (int player : {1, 2}) {
    // The fallback 0 lies outside the range tested next, so a side with nothing stored adds no
    // template.
    const int c = Stored(Svc(), keys::CharacterKey(player), 0);
    if (c >= 1 && c <= CharactersData::kPlayableCount) characters.push_back(CharactersData::Template(c));
  }
  return scene.Factory()->SceneTexts(GameScene(), characters);
}

void GameLoadingManager::ReadyGameScene() {
  // where pictures are drawn when first shown (a browser), the court's come in ready; the
  // texts are looked through only then
  engine::RenderSystem* render = Svc().render;
  if (render && render->PicturesWaiting()) render->DrawAheadFirst(GetScene(), GameSceneTexts());
}

void GameLoadingManager::LoadGameScene() {
  engine::Scene& scene = GetScene();
  const std::string next = GameScene();
  // A missing scene is logged and the loading screen stays up. Without a factory there is nothing
  // to ask, and the load is tried directly.
  if (scene.Factory() && !scene.Factory()->HasScene(next)) {
    Svc().Log("loading: scene '" + next + "' is missing");
    return;
  }
  scene.LoadScene(next);
}

void GameLoadingManager::ShowSprite(engine::ObjectId target, const std::vector<engine::SpriteRef>& sprites,
                                    int index) const {
  engine::SceneObject* o = Obj(target);
  auto* s = o ? o->Get<engine::SpriteRenderer>() : nullptr;
  // An index outside the list or an unset picture leaves the sprite that is already on the object,
  // so a short list never blanks a card.
  if (!s || index < 0 || index >= static_cast<int>(sprites.size()) || !sprites[index]) return;
  s->Sprite = sprites[index];
}

void GameLoadingManager::ShowPlayerInfo(engine::ObjectId info, int characterNumber) const {
  const CharactersData::Character& c = CharactersData::Get(characterNumber);
  engine::SceneObject* root = Obj(info);
  SetText(FindBelow(root, "CharacterName"), c.Name);
  SetText(FindBelow(root, "CharacterSkill"), c.Skill);
}

void GameLoadingManager::ShowCourtName(int mapNumber) const {
  engine::Scene& scene = GetScene();
  // The tutorial is tested first so that -1 is never used to look up a court.
  const std::string name = mapNumber == -1 ? "HOW TO PLAY" : MapsData::Get(mapNumber).Name;
  SetText(scene.Find("MapName"), name);
  SetText(scene.Find("MapNameP2"), name);
  // A real court is finished here; the lines below only rearrange the band for the tutorial.
  if (mapNumber != -1) return;
  // no card: the words take the middle of the band
  if (engine::SceneObject* label = scene.Find("MapName")) label->SetLocalPosition({0, 0, 0});
  for (const char* vs : {"VsLeft", "VsRight"})
    if (auto* label = scene.Find(vs) ? scene.Find(vs)->Get<engine::TextLabel>() : nullptr) label->SetEnabled(false);
}

// Fills the top half in two passes: first the animations, pictures and words for whoever or
// whatever plays there, then, unless it is a second human, the turns that make that side readable
// from the bottom.
void GameLoadingManager::ShowOpponentSide(int mapNumber, int c2) {
  engine::Scene& scene = GetScene();
  const engine::Services& svc = Svc();
  const Opponent opponent = ReadOpponent(svc);
  const GameMode mode = ReadGameMode(svc);
  // Only these two opponents have a portrait and a character's description; the others are shown
  // by the wall card.
  const bool character = opponent == Opponent::Player || opponent == Opponent::AI;

  for (engine::ObjectId id : {_p1LoadingContainer, _p2LoadingContainer}) PlayState(id, "MapSelButtons");
  for (engine::ObjectId id : {_p1BannerPlayerName, _p2BannerPlayerName}) PlayState(id, "CharSelLeftToRight");
  PlayState(_p1PlayerInfo, "MapSelDescLeftToRight");
  engine::SceneObject* wall = scene.Find("P2Wall");
  if (character) {
    PlayState(_p2PlayerInfo, "MapSelDescLeftToRight");
    ShowPlayerInfo(_p2PlayerInfo, c2);
  } else if (wall) {
    if (auto* a = wall->Get<engine::Animator>()) a->Play("MapSelDescLeftToRight");
  }

  // The picture follows the game mode while the title below follows the opponent, so the two
  // stored settings have to agree for the card to make sense. Picture 0 skips the sprite change.
  int picture = 0;  // the training wall's, already on the scene
  if (mode == GameMode::Target) picture = 1;
  if (mode == GameMode::Catch) picture = 2;
  if (mode == GameMode::Breakout) picture = 3;
  if (picture != 0)
    if (engine::SceneObject* s = scene.Find("P2WallSprite")) ShowSprite(s->Id(), GameModeSprites, picture);
  if (wall) {
    SetText(FindBelow(wall, "P2WallTitle"), mapNumber == -1 ? "HOW TO PLAY" : StandInTitle(opponent));
    std::string rule;
    // The bounce is named only for real training, not for the tutorial. The challenges show their
    // level in the same place, and in the remaining cases the line is cleared.
    if (opponent == Opponent::Wall && mapNumber != -1)
      rule = ReadBounce(svc) == Bounce::Random ? "RANDOM BOUNCE" : "NORMAL BOUNCE";
    if (!character && opponent != Opponent::Wall)
      rule = "LEVEL " + std::to_string(Stored(svc, keys::CurrentChallengeDifficulty, 1));
    SetText(FindBelow(wall, "P2WallRules"), rule);
  }
  // with no character up there, the wall's picture takes the portrait's place
  if (!character)
    if (engine::SceneObject* portrait = Obj(_p2CharacterSprite))
      if (auto* s = portrait->Get<engine::SpriteRenderer>()) s->SetEnabled(false);

  if (engine::SceneObject* banner = Obj(_p2BannerPlayerName)) {
    SetText(banner->Child(1), OpponentTitle(opponent));
    // Overwrites the title set just above, since the opponent alone does not tell the tutorial
    // from training.
    if (mapNumber == -1 && !character) SetText(banner->Child(1), "TUTORIAL");
  }
  // With two humans the top side keeps the scene's own orientation, facing the player up there.
  // Anything added below this return applies only when nobody sits at the top.
  if (opponent == Opponent::Player) return;
  // no second human at the top: that side reads from the bottom, like player one's
  if (engine::SceneObject* banner = Obj(_p2BannerPlayerName))
    if (engine::SceneObject* text = banner->Child(1)) {
      Turn(text);
      if (auto* label = text->Get<engine::TextLabel>()) {
        // Turning the label half a circle also swaps its sides, so the alignment is set anew after
        // the turn.
        label->Alignment = engine::TextLabel::Align::Right;
        label->VerticalAlignment = engine::TextLabel::VAlign::Middle;
      }
    }
  Turn(Obj(_p2LoadingContainer));
  Turn(Obj(_p2PlayerInfo));
  Turn(wall);
  if (engine::SceneObject* vs = scene.Find("VsRight")) vs->SetLocalEuler({0, 0, 0});
  // only a second human needs the court's name the other way up
  if (engine::SceneObject* name = scene.Find("MapNameP2"))
    if (auto* label = name->Get<engine::TextLabel>()) label->SetEnabled(false);
}

void GameLoadingManager::PlayState(engine::ObjectId target, const std::string& state) const {
  if (engine::SceneObject* o = Obj(target))
    if (auto* a = o->Get<engine::Animator>()) a->Play(state);
}

}  // namespace game
