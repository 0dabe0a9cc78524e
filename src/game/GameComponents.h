#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Makes every component of the game known to content by name, with its fields.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace game
