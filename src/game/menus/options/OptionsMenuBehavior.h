#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/time/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

// The options screen: six switches, each written to the store the moment it is tapped, so
// every screen and court after it (and the menu music at once) follows the player's choice.
class OptionsMenuBehavior : public engine::ComponentOf<OptionsMenuBehavior> {
 public:
  static constexpr const char* kTypeName = "OptionsMenuBehavior";
  static constexpr int kMaxScanLines = 4;

  void Start() override;

  // Each flips (the scan lines step) its value, shows it and stores it; while the screen
  // opens they only show and store what was read.
  void SetAds();
  void SetVibrations();
  void SetScanlines();
  void SetScreenShake();
  void SetMusic();
  void SetEffects();

  int Ads() const { return _ads; }
  int Vibrations() const { return _vibrations; }
  int Scanlines() const { return _scanlines; }
  int ScreenShake() const { return _screenShake; }
  int Music() const { return _music; }
  int Effects() const { return _effects; }

 private:
  engine::Routine InitiateLeft();
  void PlayAnimation(engine::ObjectId id, const std::string& state) const;
  // Flips a two-state value (unless the screen is opening) and shows it; true when on.
  bool Toggle(int& value, const char* button, const char* label);
  void Store(const char* key, int value) const;

  engine::ObjectId _gameTitle;
  engine::ObjectId _graphicsTitle;
  engine::ObjectId _audioTitle;
  engine::ObjectId _gameButtons;
  engine::ObjectId _graphicsButtons;
  engine::ObjectId _audioButtons;
  engine::ObjectId _scanLinesObject;
  engine::ObjectId _whyAdsContent;
  int _ads = 1;
  int _vibrations = 1;
  int _scanlines = 1;
  int _screenShake = 1;
  int _music = 1;
  int _effects = 1;
  bool _init = false;
};

}  // namespace game
