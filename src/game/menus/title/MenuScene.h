#pragma once
#include <string>

namespace engine {
class Component;
}

namespace game {

// Loads `scene` at the end of the frame. A scene the content lacks is a line in the log and
// the screen stays as it is, so a menu never leads into nothing.
bool LoadMenuScene(const engine::Component& from, const std::string& scene);

// The back key, or a pad's back button, was let go in this frame.
bool BackReleased(const engine::Component& from);

}  // namespace game
