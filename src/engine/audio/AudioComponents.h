/*
 * Declares the function that adds the audio components to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
void RegisterAudioComponents(ComponentRegistry& registry);
}  // namespace engine
