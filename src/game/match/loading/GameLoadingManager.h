#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"

namespace engine {
class MusicSource;
class SceneObject;
}  // namespace engine

namespace game {

// The screen between the menus and a match: it settles the random picks, shows who plays
// whom on which court while the court's tune plays, closes the menus and opens the court.
class GameLoadingManager : public engine::ComponentOf<GameLoadingManager> {
 public:
  static constexpr const char* kTypeName = "GameLoadingManager";

  // Court pictures by map number (0 is the random card); their count bounds a random draw.
  std::vector<engine::SpriteRef> MapTemplates;
  std::vector<engine::SpriteRef> CharactersSprites;
  // The top half's picture when nobody plays there: 0 the training wall, then the target,
  // catch and breakout challenges.
  std::vector<engine::SpriteRef> GameModeSprites;

  // How long the screen stays before the court loads.
  static constexpr double kShowSeconds = 2.5;
  // When the pictures of the court still to be drawn start being drawn: after the cards and
  // ribbons have come in, so that their entrance never waits for a court's floor.
  static constexpr double kReadySeconds = 0.8;

  void Start() override;

  // The tune of this screen, on this object; null when the scene has none.
  engine::MusicSource* StageMusic() const;

  // A random map (0) becomes a drawn court, stored; any other number comes back as it is.
  int CheckMap(int mapNumber);
  // A random character (0) becomes a drawn one, stored; a drawn player two never takes
  // player one's character (p1Character -1: there is no player one to avoid).
  int CheckCharacter(int player, int characterNumber, int p1Character);
  void LoadGameScene();
  void ReadyGameScene();
  // The texts of the court to come and of its characters' templates: they name the pictures
  // it opens with.
  std::vector<std::string> GameSceneTexts() const;

 private:
  engine::SceneObject* Obj(engine::ObjectId id) const;
  // The court of the stored map, or the tutorial's menu.
  std::string GameScene() const;
  void CloseTheMenus();
  // The stored number, or a safe one (stored back, with a line in the log) when no menu
  // could have written it.
  int StoredMap();
  int StoredCharacter(int player);
  void ShowSprite(engine::ObjectId target, const std::vector<engine::SpriteRef>& sprites, int index) const;
  void ShowPlayerInfo(engine::ObjectId info, int characterNumber) const;
  void ShowOpponentSide(int mapNumber, int c2);
  void ShowCourtName(int mapNumber) const;
  void PlayState(engine::ObjectId target, const std::string& state) const;

  engine::ObjectId _p1BannerPlayerName, _p1PlayerInfo, _p1LoadingContainer, _p1CharacterSprite;
  engine::ObjectId _p2BannerPlayerName, _p2PlayerInfo, _p2LoadingContainer, _p2CharacterSprite;
  engine::ObjectId _mapTemplateContainer;
};

}  // namespace game
