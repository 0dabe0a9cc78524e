#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Refs.h"

namespace engine {

// What a track drives on its target object.
enum class AnimProperty { Position, Scale, Rotation, Color, Alpha, Sprite, Active, Enabled };

// Name as written in controllers ("position"), and back; false for an unknown name.
const char* PropertyName(AnimProperty p);
bool ParseProperty(const std::string& name, AnimProperty& out);
// Sprites and on/off switches cannot blend, so their keys always step.
bool IsStepOnly(AnimProperty p);

// One sampled value: up to four numbers (x y z, or r g b a; alpha and switches use v[0]),
// or a sprite for sprite tracks.
struct AnimValue {
  std::array<float, 4> v{0, 0, 0, 0};
  SpriteRef sprite;
};

struct AnimKey {
  float time = 0;
  AnimValue value;
};

// Keys of one property of one object of the animated tree.
struct AnimTrack {
  std::vector<std::string> target;  // child names from the animated object; empty = itself
  std::string targetPath;           // as written, for messages
  AnimProperty property = AnimProperty::Position;
  bool step = false;
  std::vector<AnimKey> keys;  // in time order, never empty

  // Before the first key its value holds, after the last key the last one.
  AnimValue Sample(float t) const;
};

}  // namespace engine
