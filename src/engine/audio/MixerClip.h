#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/Pcm.h"

struct Mix_Chunk;

namespace engine {

// What the opened mixer plays.
struct DeviceFormat {
  int rate = kSynthRate;
  uint16_t format = 0;  // an SDL audio format; 0 = 16-bit native
  int channels = 2;
};

// PCM turned into a chunk the mixer can play. It owns the sample bytes, which
// the chunk only points to.
class MixerClip {
 public:
  MixerClip(const Pcm& pcm, const DeviceFormat& device);
  ~MixerClip();  // freeing the chunk also stops every channel still playing it
  MixerClip(const MixerClip&) = delete;
  MixerClip& operator=(const MixerClip&) = delete;

  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  std::vector<uint8_t> bytes_;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
