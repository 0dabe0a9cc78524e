#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace game {

// A pad of ten digits and a delete key that types a number of at most two digits, shown
// with a blinking bar. Whoever opens it titles it, binds its closing buttons and reads
// Number when it closes it.
class PopupNumbersBehavior : public engine::ComponentOf<PopupNumbersBehavior> {
 public:
  static constexpr const char* kTypeName = "PopupNumbersBehavior";
  static constexpr size_t kMaxDigits = 2;
  // How far the digits move right while the bar is drawn after them, so they stay put.
  static constexpr float kInputBarShift = 0.0555f;

  // Names of the objects of this popup that type "0" to "9", in that order, and delete.
  std::vector<std::string> Buttons;
  std::string ButtonDel;
  int Number = 0;

  void Start() override;

  void AddZero() { AddDigit(0); }
  void AddOne() { AddDigit(1); }
  void AddTwo() { AddDigit(2); }
  void AddThree() { AddDigit(3); }
  void AddFour() { AddDigit(4); }
  void AddFive() { AddDigit(5); }
  void AddSix() { AddDigit(6); }
  void AddSeven() { AddDigit(7); }
  void AddEight() { AddDigit(8); }
  void AddNine() { AddDigit(9); }
  void Del();

  const std::string& Typed() const { return _numberToString; }
  bool HasInputBar() const { return _hasInputBar; }

 private:
  void AddDigit(int digit);
  void ActualizeNumber();
  void AddRemoveInputBar();
  void InputBar();
  engine::SceneObject* FindInPopup(const std::string& name) const;
  engine::TextLabel* Text() const;

  std::string _numberToString;
  engine::ObjectId _text;  // the object "PopupText", whose label shows the digits
  bool _hasInputBar = true;
  float _inputBarDelay = 0.4f;
};

}  // namespace game
