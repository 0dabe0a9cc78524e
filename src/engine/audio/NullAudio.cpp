/*
 * An audio backend that plays nothing and instead keeps a list of the calls made to it, failed
 * ones included, with their results. Pools and sounds live in the registry, and music sources in a
 * map with their clip, volume and flags. Sounds and music are still read through content_, so one
 * that cannot be read is reported and refused.
 */
#include "engine/audio/NullAudio.h"

namespace engine {

NullAudio::NullAudio(std::string contentDir, AudioLogFn log) : content_(std::move(contentDir)), log_(std::move(log)) {}

// Callers fill in the remaining fields through the returned reference, and do so before the next
// call is recorded.
NullAudio::Call& NullAudio::Record(const std::string& what, int id) {
  Call c;
  c.what = what;
  c.id = id;
  calls.push_back(c);
  return calls.back();
}

int NullAudio::CreatePool(int maxStreams) {
  const int id = registry_.AddPool(maxStreams);
  Record("CreatePool", id).result = id;
  return id;
}

int NullAudio::LoadSound(int pool, const std::string& fileName) {
  int id = 0;
  std::string error;
  // The pool is checked first, so nothing is read for an unknown one. Both failures leave the id
  // at 0.
  if (!registry_.HasPool(pool)) {
    if (log_) log_("audio: LoadSound('" + fileName + "') into unknown pool " + std::to_string(pool));
  } else if (!content_.ReadSound(fileName, error)) {
    if (log_) log_("audio: " + error);
  } else {
    id = registry_.AddSound(pool, fileName);
  }
  Call& c = Record("LoadSound", pool);
  c.clip = fileName;
  c.result = id;
  return id;
}

int NullAudio::PlaySound(int soundId, float left, float right, int priority, int loop, float rate) {
  const SoundRegistry::SoundEntry* sound = registry_.Sound(soundId);
  Call& c = Record("PlaySound", soundId);
  c.left = left;
  // A negative right volume means the same as the left: 0.5 and -1 are recorded as 0.5 and 0.5.
  c.right = right < 0 ? left : right;
  c.priority = priority;
  c.loop = loop;
  c.rate = rate;
  // Only a known sound gets a clip name and a new stream id; an unknown one is still recorded.
  if (sound) {
    c.clip = sound->name;
    c.result = registry_.NextId();
  }
  return c.result;
}

void NullAudio::UnloadSound(int soundId) {
  Record("UnloadSound", soundId).result = registry_.RemoveSound(soundId) ? 1 : 0;
}

void NullAudio::ReleasePool(int pool) {
  // Asked before the removal, as the pool is gone afterwards.
  const bool known = registry_.HasPool(pool);
  registry_.RemovePool(pool);
  Record("ReleasePool", pool).result = known ? 1 : 0;
}

int NullAudio::CreateMusicSource() {
  const int id = registry_.NextId();
  sources_[id] = Source{};
  Record("CreateMusicSource", id).result = id;
  return id;
}

bool NullAudio::SetMusicClip(int source, const std::string& resourcePath) {
  auto it = sources_.find(source);
  std::string error;
  bool ok = false;
  if (it == sources_.end()) {
    if (log_) log_("audio: SetMusicClip('" + resourcePath + "') on unknown source " + std::to_string(source));
  } else if (!content_.ReadMusic(resourcePath, error)) {
    if (log_) log_("audio: " + error);
    // A failed load empties the clip and stops the source but keeps its looping and volume, so
    // PlayMusic does nothing audible or visible to IsMusicPlaying until a clip loads.
    it->second = Source{{}, false, it->second.looping, it->second.volume};
  } else {
    it->second.clip = resourcePath;
    // A new clip does not carry playback on; PlayMusic must be called again.
    it->second.playing = false;
    ok = true;
  }
  Call& c = Record("SetMusicClip", source);
  c.clip = resourcePath;
  c.result = ok ? 1 : 0;
  return ok;
}

void NullAudio::PlayMusic(int source) {
  auto it = sources_.find(source);
  if (it != sources_.end() && !it->second.clip.empty()) it->second.playing = true;
  Call& c = Record("PlayMusic", source);
  if (it != sources_.end()) c.clip = it->second.clip;
}

void NullAudio::PauseMusic(int source) {
  auto it = sources_.find(source);
  // No position is kept, so pausing and stopping change the source in the same way and differ only
  // in the recorded name.
  if (it != sources_.end()) it->second.playing = false;
  Record("PauseMusic", source);
}

void NullAudio::StopMusic(int source) {
  auto it = sources_.find(source);
  if (it != sources_.end()) it->second.playing = false;
  Record("StopMusic", source);
}

void NullAudio::SetMusicVolume(int source, float volume) {
  auto it = sources_.find(source);
  if (it != sources_.end()) it->second.volume = volume;
  Call& c = Record("SetMusicVolume", source);
  c.left = c.right = volume;
}

void NullAudio::SetMusicLooping(int source, bool loop) {
  auto it = sources_.find(source);
  if (it != sources_.end()) it->second.looping = loop;
  Record("SetMusicLooping", source).loop = loop ? -1 : 0;
}

bool NullAudio::IsMusicPlaying(int source) const {
  auto it = sources_.find(source);
  // No time passes here: a tune that does not loop counts as playing until it is paused, stopped,
  // given another clip or destroyed.
  return it != sources_.end() && it->second.playing;
}

void NullAudio::DestroyMusicSource(int source) { Record("DestroyMusicSource", source).result = sources_.erase(source) ? 1 : 0; }

// Only recorded; the sources' playing flags stay as they are.
void NullAudio::SetPaused(bool paused) { Record("SetPaused", 0).result = paused ? 1 : 0; }

}  // namespace engine
