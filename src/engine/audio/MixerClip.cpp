/*
 * Converts 16-bit stereo samples to the device's layout once and wraps them in a chunk; empty
 * input or a failed conversion leaves Chunk() null, so callers must test it.
 */
#include "engine/audio/MixerClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace engine {

MixerClip::MixerClip(const Pcm& pcm, const DeviceFormat& device) {
  const size_t bytes = pcm.samples.size() * sizeof(int16_t);
  if (bytes == 0) return;
  const SDL_AudioFormat format = device.format ? device.format : AUDIO_S16SYS;
  SDL_AudioCVT cvt;
  const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 2, pcm.rate, format, static_cast<Uint8>(device.channels), device.rate);
  if (needed < 0) return;
  // The conversion works in place, so the buffer must hold its largest intermediate size.
  bytes_.resize(bytes * static_cast<size_t>(needed > 0 ? cvt.len_mult : 1) + 64);
  std::memcpy(bytes_.data(), pcm.samples.data(), bytes);
  size_t length = bytes;
  if (needed > 0) {
    // the device took another layout than ours: convert once here, not per play
    cvt.buf = bytes_.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) < 0) return;
    length = static_cast<size_t>(cvt.len_cvt);
  }
  bytes_.resize(length);
  // The chunk points into bytes_, which must not be resized from here on.
  chunk_ = Mix_QuickLoad_RAW(bytes_.data(), static_cast<Uint32>(length));
}

MixerClip::~MixerClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace engine
