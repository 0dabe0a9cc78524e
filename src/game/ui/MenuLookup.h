#pragma once
#include <functional>
#include <string>

#include "engine/core/Refs.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

class GenericMenuManagerBehavior;
class GenericMenuButtonBehavior;

// The menu manager that serves the current scene: the survivor, never one that is removing
// itself (before any has started, the one that will survive). Null when there is none.
GenericMenuManagerBehavior* FindMenuManager(engine::Scene& scene);
// The menu button on the active object of that name, or null.
GenericMenuButtonBehavior* FindButton(engine::Scene& scene, const std::string& name);
// Makes fn the button's action; false, and nothing bound, when there is no such button.
bool BindButton(engine::Scene& scene, const std::string& name, std::function<void()> fn);
// Writes the TextLabel of that object; false when there is none.
bool SetText(engine::Scene& scene, const std::string& name, const std::string& text);
// Instantiates a popup template at the origin with its own rotation (its
// GenericPopupBehavior switches the screen's buttons off while it lives). Null, with a log
// line, when the template is missing.
engine::SceneObject* OpenPopup(engine::Scene& scene, const engine::TemplateRef& popup);

}  // namespace game
