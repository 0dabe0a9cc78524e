#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"

namespace game {

// The menu manager: one lives from menu scene to menu scene (the first one made survives,
// later ones hand over their back scene and remove themselves). It owns the menu sounds and
// the back action: the scene's "BackButton" and the back key (Escape, a pad's east button).
class GenericMenuManagerBehavior : public engine::ComponentOf<GenericMenuManagerBehavior> {
 public:
  static constexpr const char* kTypeName = "GenericMenuManagerBehavior";
  static constexpr int kPoolStreams = 16;

  std::string BackSceneName;  // empty: no back action
  bool NoBackScene = false;   // the back key is left to the screen
  int MenuBipDefaultAudioFileID = 0;
  int MenuBipGoToAudioFileID = 0;
  int MenuBipSelectAudioFileID = 0;
  int MenuBipConfirmAudioFileID = 0;
  int MenuBipReturnAudioFileID = 0;
  int SwitchTVONFileID = 0;
  int NamePresentationFileID = 0;
  int BorderMovementFileID = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnSceneLoaded(const std::string& sceneName) override;

  void HandleBackButton();     // binds the scene's "BackButton" to the back action
  void OnBackButtonPressed();  // loads BackSceneName with the return sound; nothing when empty
  void PlaySound(int id) const;

  // The survivor is the one that made the sound pool; a manager that found one is leaving.
  bool IsSurvivor() const { return _isSurvivor; }
  bool IsRemoving() const { return _isRemoving; }
  engine::ObjectId BackButton() const { return _backButton; }

 private:
  void LoadSounds();
  bool _hasMadeAudioPool = false;
  bool _isSurvivor = false;
  bool _isRemoving = false;
  int _pool = 0;
  engine::ObjectId _backButton;
};

}  // namespace game
