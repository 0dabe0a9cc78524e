#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/time/Routine.h"

namespace game {

// The screen after a match: one suggested free game at a time, the next one on every visit.
// A touch on the game opens its page; the bottom right shows the next game; the leave
// button (and the back key) go on to the menu the match was started from.
class AdSceneManagerBehavior : public engine::ComponentOf<AdSceneManagerBehavior> {
 public:
  static constexpr const char* kTypeName = "AdSceneManagerBehavior";
  static constexpr float kGameAreaBottomY = -2.0f;  // above: the game's page
  static constexpr float kNextAreaLeftX = 1.0f;     // below and right of this: the next game

  void Start() override;
  void Update() override;

  void SetAd();  // shows the stored record and stores the one after it
  void OpenCustomUrl() const;
  void ExitAds();
  int AdId() const { return _adId; }
  // Where the way out leads for the stored game mode.
  std::string ExitScene() const;

 private:
  engine::Routine InitiateLeft();
  void ShowPicture(engine::ObjectId id, const std::string& sprite);

  engine::ObjectId _gameIcon;
  engine::ObjectId _gameName;
  engine::ObjectId _gameImage;
  engine::ObjectId _gameDescription;
  engine::ObjectId _leaveButton;
  int _adId = 0;
  bool _leaving = false;
};

}  // namespace game
