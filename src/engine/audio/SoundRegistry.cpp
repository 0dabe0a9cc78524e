/*
 * Keeps the tables of pools and sounds, with no playback state. AddSound refuses an unknown pool
 * and RemovePool takes its sounds along, so the pool named by an entry is one that exists.
 */
#include "engine/audio/SoundRegistry.h"

#include <algorithm>

namespace engine {

int SoundRegistry::AddPool(int maxStreams) {
  const int id = NextId();
  pools_[id] = std::clamp(maxStreams, 1, 64);
  return id;
}

int SoundRegistry::PoolStreams(int pool) const {
  auto it = pools_.find(pool);
  return it == pools_.end() ? 0 : it->second;
}

int SoundRegistry::AddSound(int pool, const std::string& name) {
  if (!HasPool(pool)) return 0;
  const int id = NextId();
  sounds_[id] = {pool, name};
  return id;
}

// The pointer stays valid while other sounds come and go, until this one or its pool is removed.
const SoundRegistry::SoundEntry* SoundRegistry::Sound(int soundId) const {
  auto it = sounds_.find(soundId);
  return it == sounds_.end() ? nullptr : &it->second;
}

bool SoundRegistry::RemoveSound(int soundId) { return sounds_.erase(soundId) != 0; }

std::vector<int> SoundRegistry::RemovePool(int pool) {
  std::vector<int> removed;
  if (!pools_.erase(pool)) return removed;
  for (auto it = sounds_.begin(); it != sounds_.end();) {
    if (it->second.pool == pool) {
      removed.push_back(it->first);
      it = sounds_.erase(it);
    } else {
      ++it;
    }
  }
  return removed;
}

}  // namespace engine
