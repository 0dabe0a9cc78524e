/*
 * Makes MusicSource known to a component registry, tying each field name to the member it stands
 * for.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/MusicSource.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register<MusicSource>()
      .Field("Clip", &MusicSource::Clip)
      .Field("Volume", &MusicSource::Volume)
      .Field("Loop", &MusicSource::Loop)
      .Field("PlayOnStart", &MusicSource::PlayOnStart);
}

}  // namespace engine
