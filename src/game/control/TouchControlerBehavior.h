#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "game/state/MatchHost.h"

namespace engine {
class InputState;
}

namespace game {

class TouchControlBehavior;

// The one touch dispatcher of a match: every frame it hands every finger to the button
// under it, then maps each player's keys onto that player's buttons.
class TouchControlerBehavior : public engine::ComponentOf<TouchControlerBehavior> {
 public:
  static constexpr const char* kTypeName = "TouchControlerBehavior";

  void Start() override;
  void Update() override;
  void ResetCurrentButton();

  engine::Vec3 LastTouchWorld() const { return _touchPosWorld; }

 private:
  engine::Vec2 ScreenToWorld(engine::Vec2 pixel) const;
  void DispatchTouches();
  // What a finger at this point touches: an open popup's button before the court.
  engine::SceneObject* TouchedObject(engine::Vec2 world) const;
  // One player's buttons and the input names that press them, made once when the match starts.
  struct KeySet {
    engine::ObjectId left, right, throwButton, lift, super;
    std::string leftName, rightName, throwName, liftName;
  };
  KeySet MakeKeySet(const std::string& side) const;
  void DispatchKeys();
  void DispatchPlayerKeys(const engine::InputState& in, const KeySet& keys);
  TouchControlBehavior* Button(engine::ObjectId id) const;
  bool SpriteShown(engine::ObjectId id) const;
  engine::ObjectId Lookup(const char* name) const;

  engine::Vec3 _touchPosWorld;
  engine::ObjectId _aiP1, _aiP2;
  engine::ObjectId _currentButton;
  engine::Handle<MatchHost> _match;
  KeySet _keysP1, _keysP2;
};

}  // namespace game
