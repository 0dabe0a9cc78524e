#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "engine/time/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class GenericMenuManagerBehavior;

// The title screen: the way to every other screen, the resume button of a match left
// unfinished, the leave popup on the back key, and the hidden taps on the game's name.
class TitleManagerBehavior : public engine::ComponentOf<TitleManagerBehavior> {
 public:
  static constexpr const char* kTypeName = "TitleManagerBehavior";
  // Taps on the name that unlock every challenge level; not a multiple of 5, so the first
  // unlock comes before any count that also asks to erase.
  static constexpr int kUnlockClicks = 42;

  engine::TemplateRef PopupYesNo;
  engine::TemplateRef PopupSingle;

  void Start() override;
  void Update() override;

  void GoToDuel();
  void GoToHowToPlay();
  void LoadGameInProgress();
  void IncrementTitleClick();
  void DisplayPopupQuit();
  void DisplayPopupEraseData();
  void DisplayPopupCheat();
  void PopupReturn();
  void DeleteSettingsAndPopupReturn();
  void ResetSettings();

  bool IsDisplayingPopup() const { return _isDisplayingPopup; }
  int TitleClick() const { return _titleClick; }
  // The popup shown, or null.
  engine::SceneObject* Popup() const;

 private:
  engine::Routine InitiateLeft();
  engine::SceneObject* Live(engine::ObjectId id) const;
  void PlayAnimation(engine::ObjectId id, const std::string& state) const;
  // Opens a popup of this screen with its texts; null when the template is missing.
  engine::SceneObject* OpenTitlePopup(const engine::TemplateRef& popup, const std::string& title,
                                      const std::string& text);
  GenericMenuManagerBehavior* Manager() const;
  void Quit();
  bool ReadGameInProgress() const;

  engine::ObjectId _duelButton;
  engine::ObjectId _challengesButton;
  engine::ObjectId _howToPlayButton;
  engine::ObjectId _dashesText;
  engine::ObjectId _optionsButton;
  engine::ObjectId _aboutButton;
  engine::ObjectId _loadButton;
  bool _isDisplayingPopup = false;
  engine::ObjectId _tmpPopup;
  int _titleClick = 0;
  bool _hasSavedMatch = false;  // read once, when the screen starts
};

}  // namespace game
