#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"

namespace engine {
class SceneObject;
}

namespace game {

class MenuBackgroundBehavior;

// The opening of the game: a dark screen, the old set switching on to the menu backdrop,
// a caption, then the name of the game until the player touches the screen, and the
// screen opening onto the title. Only the name waits for the player; the stages before it
// go on after their own delay, and a touch (or any key or pad button) skips ahead at once.
class SplashScreenManagerBehavior : public engine::ComponentOf<SplashScreenManagerBehavior> {
 public:
  static constexpr const char* kTypeName = "SplashScreenManagerBehavior";
  static constexpr const char* kTitleScene = "TitleScene";

  void Start() override;
  void Update() override;

  void SwitchTVON();
  void DisplayVexlor();
  void DisplayName();
  void PlayTitleAnimation();
  void GoToTitle();

  bool IsDuringStart() const { return _isDuringStart; }
  bool IsDuringTVON() const { return _isDuringTVON; }
  bool IsDuringVexlor() const { return _isDuringVexlor; }
  bool IsDuringLogo() const { return _isDuringLogo; }

 private:
  enum class Sound { SwitchTVON, NamePresentation, BorderMovement };

  // The first launch after an install starts from an empty store, keeping only what this
  // launch itself was asked to write.
  void WipeStoreOnFirstLaunch();
  bool TouchedThisFrame() const;
  void PlaySound(Sound sound) const;
  void Play(engine::ObjectId id, const std::string& state) const;
  void ShakeCamera() const;
  engine::SceneObject* Live(engine::ObjectId id) const;
  MenuBackgroundBehavior* Backdrop() const;

  engine::ObjectId _borderTop, _borderBot;
  engine::ObjectId _touchToStart;
  engine::ObjectId _gameName;
  engine::ObjectId _vexlorPresents;
  engine::ObjectId _movingBackground;
  engine::ObjectId _blackBackground;
  engine::ObjectId _camera;
  bool _isDuringStart = false;
  bool _isDuringTVON = false;
  bool _isDuringVexlor = false;
  bool _isDuringLogo = false;
  bool _isLeaving = false;  // the title is on its way: one load, however many calls
};

}  // namespace game
