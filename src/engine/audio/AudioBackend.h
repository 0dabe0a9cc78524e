#pragma once
#include <functional>
#include <string>

namespace engine {

using AudioLogFn = std::function<void(const std::string&)>;

// Sound effects in pools, plus music sources that can play side by side.
// Ids of pools, sounds, streams and music sources are unique over the backend's
// life (a sound id alone says which pool it belongs to); 0 is never a valid id.
class AudioBackend {
 public:
  virtual ~AudioBackend();

  virtual int CreatePool(int maxStreams) = 0;
  // 0 when its definition can't be read (one log line naming the file and line). A backend that
  // makes sounds in the background reports one that reads well but can't be made when it is
  // first played, which then plays nothing.
  virtual int LoadSound(int pool, const std::string& fileName) = 0;
  // Volumes 0..1 (right < 0: same as left); when the pool is full, the lowest
  // priority / oldest stream gives way unless the new one ranks lower.
  // loop: 0 = once, n = n more times, -1 = forever. rate 0.5..2.
  // Returns a stream id, or 0 when nothing plays.
  virtual int PlaySound(int soundId, float left, float right, int priority, int loop, float rate) = 0;
  virtual void UnloadSound(int soundId) = 0;
  virtual void ReleasePool(int pool) = 0;  // stops and frees what is left in it

  virtual int CreateMusicSource() = 0;
  // "Musics/Map01"; false and a log line when missing or malformed.
  virtual bool SetMusicClip(int source, const std::string& resourcePath) = 0;
  // Starts the clip, resumes it after PauseMusic, and leaves it alone while it plays.
  virtual void PlayMusic(int source) = 0;
  virtual void PauseMusic(int source) = 0;
  virtual void StopMusic(int source) = 0;
  virtual void SetMusicVolume(int source, float volume) = 0;
  // Takes effect at the next PlayMusic that starts the clip.
  virtual void SetMusicLooping(int source, bool loop) = 0;
  virtual bool IsMusicPlaying(int source) const = 0;
  virtual void DestroyMusicSource(int source) = 0;

  virtual void SetPaused(bool paused) = 0;  // whole-program pause on focus loss
  // The frame loop calls it before each frame. Slow work a frame asks for (measuring a new
  // tune) starts at the next call, once that frame has been drawn.
  virtual void BeginFrame() {}
};

}  // namespace engine
