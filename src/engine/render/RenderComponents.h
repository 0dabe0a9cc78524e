#pragma once
#include "engine/core/ComponentRegistry.h"

namespace engine {

// SpriteRenderer, TextLabel, TiledSurface and Camera with every field by name.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
