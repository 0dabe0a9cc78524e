/*
 * Keeps the typed digits in one string and derives both the label and Number from it after every
 * key press. Start finds the label and binds the keys, so it has to run before a press can show
 * anything. A callback that re-arms itself blinks the bar, which is drawn into the label but never
 * enters the string, so Number is parsed from digits alone.
 */
#include "game/menus/duel/PopupNumbersBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "game/ui/GenericMenuButtonBehavior.h"

namespace game {
namespace {

engine::SceneObject* FindBelow(const engine::SceneObject& root, const std::string& name) {
  for (size_t i = 0; i < root.ChildCount(); ++i) {
    engine::SceneObject* child = root.Child(i);
    if (!child) continue;
    if (child->Name() == name) return child;
    if (engine::SceneObject* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

engine::SceneObject* PopupNumbersBehavior::FindInPopup(const std::string& name) const {
  return name.empty() ? nullptr : FindBelow(Object(), name);
}

engine::TextLabel* PopupNumbersBehavior::Text() const {
  engine::SceneObject* o = GetScene().Live(_text);
  return o ? o->Get<engine::TextLabel>() : nullptr;
}

void PopupNumbersBehavior::Start() {
  _hasInputBar = true;
  _numberToString.clear();
  _inputBarDelay = 0.4f;
  engine::SceneObject* text = FindInPopup("PopupText");
  _text = text ? text->Id() : engine::ObjectId{};
  ActualizeNumber();

  // The digit is captured by value because the loop variable is gone by the time a key is pressed.
  // Names past the tenth are ignored, and one that finds no button leaves that digit without a
  // key.
  for (size_t digit = 0; digit < Buttons.size() && digit < 10; ++digit) {
    engine::SceneObject* key = FindInPopup(Buttons[digit]);
    if (auto* button = key ? key->Get<GenericMenuButtonBehavior>() : nullptr)
      button->buttonDelegate = [this, digit] { AddDigit(static_cast<int>(digit)); };
  }
  if (engine::SceneObject* del = FindInPopup(ButtonDel))
    if (auto* button = del->Get<GenericMenuButtonBehavior>()) button->buttonDelegate = [this] { Del(); };

  Invoke("InputBar", _inputBarDelay, &PopupNumbersBehavior::InputBar);
}

void PopupNumbersBehavior::AddDigit(int digit) {
  _numberToString += static_cast<char>('0' + digit);
  ActualizeNumber();
}

void PopupNumbersBehavior::Del() {
  if (_numberToString.empty()) return;
  _numberToString.pop_back();
  ActualizeNumber();
}

// A third digit is added and then dropped: "12" plus 5 becomes "125", then "12" again. One pop is
// enough since AddDigit appends a single character. The label is rewritten without the bar before
// AddRemoveInputBar runs, otherwise bars would pile up. At most two digits reach stoi, so it
// cannot overflow, and "07" gives 7.
void PopupNumbersBehavior::ActualizeNumber() {
  if (_numberToString.size() > kMaxDigits) _numberToString.pop_back();  // the first two stay
  if (engine::TextLabel* label = Text()) label->Text = _numberToString;
  AddRemoveInputBar();
  Number = _numberToString.empty() ? 0 : std::stoi(_numberToString);
}

void PopupNumbersBehavior::AddRemoveInputBar() {
  engine::TextLabel* label = Text();
  if (!label) return;
  if (_hasInputBar)
    label->Text += '|';
  else if (!label->Text.empty() && label->Text.back() == '|')
    label->Text.pop_back();
}

void PopupNumbersBehavior::InputBar() {
  // The flag flips before the label is touched, so a bar is appended only to text that has none
  // and removed only from text that ends in one.
  _hasInputBar = !_hasInputBar;
  if (engine::SceneObject* text = GetScene().Live(_text)) {
    const engine::Vec3 p = text->Position();
    text->SetPosition({_hasInputBar ? kInputBarShift : 0.0f, p.y, 0});
  }
  AddRemoveInputBar();
  Invoke("InputBar", _inputBarDelay, &PopupNumbersBehavior::InputBar);
}

}  // namespace game
