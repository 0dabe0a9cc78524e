/*
 * Plays one sound effect at full volume or at volume 0, as the stored option says at that moment.
 */
#include "game/state/CustomAudio.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Services.h"
#include "engine/store/SettingsStore.h"
#include "game/state/Keys.h"

namespace game {

void CustomAudio::PlayEffect(const engine::Services& svc, int id, float customRate) {
  if (!svc.audio) return;
  const int effects = svc.store ? svc.store->GetInt(keys::Effects, 1) : 1;
  // Exactly 1 is audible; a stored 2 mutes as 0 does.
  const float volume = effects == 1 ? 1.0f : 0.0f;
  svc.audio->PlaySound(id, volume, volume, 1, 0, customRate);
}

}  // namespace game
