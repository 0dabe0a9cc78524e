#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"

namespace engine {
class Component;
}

namespace game {

// The world point of the first finger (or the mouse) that went down this frame, unless it
// landed on a menu button: those are the dispatcher's, which fires them as the finger lifts.
std::optional<engine::Vec2> NewTouchOffButtons(const engine::Component& c);

// Plays an animation state on the live object, if it has an animator.
void PlayState(const engine::Component& c, engine::ObjectId id, const char* state);

}  // namespace game
