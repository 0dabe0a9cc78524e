#pragma once
#include "engine/anim/AnimTrack.h"

namespace engine {

class SceneObject;

// Puts one sampled value on its target object. False when the object has nothing that
// property can drive (a colour track on an object without a sprite or a text).
bool WriteTrackValue(SceneObject& target, AnimProperty property, const AnimValue& value);

}  // namespace engine
