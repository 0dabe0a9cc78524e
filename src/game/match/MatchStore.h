#pragma once
// The saved match as the controller reads and writes it: a court started without a store
// (a bare test scene) plays on with the defaults.
#include <algorithm>
#include <string>

#include "engine/core/Services.h"
#include "engine/store/SettingsStore.h"

namespace game {

inline int StoredInt(const engine::Services& svc, const std::string& key, int fallback) {
  return svc.store ? svc.store->GetInt(key, fallback) : fallback;
}

inline void StoreInt(const engine::Services& svc, const std::string& key, int value) {
  if (svc.store) svc.store->SetInt(key, value);
}

// Saved counts from an older or edited store stay inside what the panels can show.
inline int Count(int v) { return std::clamp(v, 0, 99); }

}  // namespace game
