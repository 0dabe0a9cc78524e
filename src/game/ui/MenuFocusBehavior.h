#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"

namespace engine {
class InputState;
class SceneObject;
}

namespace game {

// Whose menu keys a focus follows.
enum class FocusKeys { PlayerOne = 0, PlayerTwo = 1, Both = 2 };

// Keys and pads in the menus: a frame on one touchable item that the arrow keys (or a
// pad's d-pad) move in screen order, and a press that taps the item's centre with a virtual
// finger, so the screen's own dispatcher handles it exactly like a touch. The frame shows
// once a menu key is used and hides again when a finger touches the screen.
class MenuFocusBehavior : public engine::ComponentOf<MenuFocusBehavior> {
 public:
  static constexpr const char* kTypeName = "MenuFocusBehavior";

  FocusKeys Keys = FocusKeys::Both;
  // Only items whose name, or a parent's name, begins or ends with it ("P1", "P2"); empty: all.
  std::string Prefix;
  // Touchable objects a key player is not meant to find (a hidden button), by name.
  std::vector<std::string> Skip;
  engine::SpriteRef FrameSprite;  // a plain square, stretched into the frame's four sides
  engine::SpriteRef ShadeSprite;  // the dark rim under them
  engine::Color FrameColor{1.0f, 0.88f, 0.3f, 1};
  float Margin = 0.06f;     // frame outside the item's box, world units
  float Thickness = 0.05f;  // of the bright sides

  void Awake() override;
  void Start() override;
  void Update() override;

  // Screen order: rows top to bottom, then left to right.
  enum class Move { Up, Down, Left, Right };
  engine::ObjectId Focused() const { return _focused; }
  bool Shown() const { return _shown; }
  std::vector<engine::ObjectId> Items() const;  // what the focus may visit now, in screen order
  void MoveFocus(Move m);
  void Press();  // taps the focused item

 private:
  struct Item {
    engine::ObjectId id;
    engine::Vec2 center, size;
    bool popup = false;
  };
  std::vector<Item> CollectItems() const;
  bool Follows(const engine::InputState& in, const char* name) const;  // pressed this frame
  bool Holds(const engine::InputState& in, const char* name) const;
  bool Matches(const engine::SceneObject& o) const;
  void KeepFocusValid(const std::vector<Item>& items);
  void PlaceFrame(const std::vector<Item>& items);
  void ShowFrame(bool on);
  void BuildFrame();

  engine::ObjectId _focused;
  engine::ObjectId _frame;
  engine::Vec2 _lastCenter;
  bool _shown = false;
  bool _everShown = false;  // until a key is first used the focus waits on the first item
  int _heldFrames[4] = {0, 0, 0, 0};  // per direction, for the repeat
};

}  // namespace game
