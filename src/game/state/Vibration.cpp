/*
 * Passes a vibration request on to the device only when the stored option allows it.
 */
#include "game/state/Vibration.h"

#include "engine/core/Services.h"
#include "engine/device/Device.h"
#include "engine/store/SettingsStore.h"
#include "game/state/Keys.h"

namespace game {

void Vibrate(const engine::Services& svc, int64_t ms) {
  if (ms <= 0 || !svc.device) return;
  // A missing store or key counts as on; any stored value but 1 mutes.
  const int vibrations = svc.store ? svc.store->GetInt(keys::Vibrations, 1) : 1;
  if (vibrations == 1) svc.device->Vibrate(ms);
}

}  // namespace game
