#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

// Bookkeeping shared by the backends: which pools exist and which sounds each
// holds. Hands out the ids, all from one counter so none is ever reused.
class SoundRegistry {
 public:
  struct SoundEntry {
    int pool = 0;
    std::string name;
  };

  int NextId() { return ++lastId_; }
  int AddPool(int maxStreams);
  bool HasPool(int pool) const { return pools_.count(pool) != 0; }
  int PoolStreams(int pool) const;
  // 0 when the pool does not exist.
  int AddSound(int pool, const std::string& name);
  const SoundEntry* Sound(int soundId) const;
  bool RemoveSound(int soundId);
  // Removes the pool and returns the sounds it still held.
  std::vector<int> RemovePool(int pool);

 private:
  int lastId_ = 0;
  std::map<int, int> pools_;  // id -> streams
  std::map<int, SoundEntry> sounds_;
};

}  // namespace engine
