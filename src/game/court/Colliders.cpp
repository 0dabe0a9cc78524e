/*
 * Switches or queries an object's collision shapes by walking its components and matching their
 * type names, so no collider class has to be known here.
 */
#include "game/court/Colliders.h"

#include <string_view>

#include "engine/core/SceneObject.h"

namespace game {

namespace {
bool IsCollider(const engine::Component& c) {
  const std::string_view name = c.TypeName();
  constexpr std::string_view suffix = "Collider2D";
  // The length is tested first because a shorter name would make the unsigned subtraction wrap and
  // substr throw.
  return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}
}  // namespace

void SetCollidersEnabled(engine::SceneObject& object, bool on) {
  for (auto& c : object.Components())
    if (IsCollider(*c)) c->SetEnabled(on);
}

bool HasEnabledCollider(const engine::SceneObject& object) {
  for (auto& c : object.Components())
    if (IsCollider(*c) && c->Enabled()) return true;
  return false;
}

}  // namespace game
