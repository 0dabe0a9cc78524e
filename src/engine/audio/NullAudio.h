#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioContent.h"
#include "engine/audio/SoundRegistry.h"

namespace engine {

// A silent backend that records every call, for tests and headless runs. It
// reads definitions (without rendering them) so bad names still show up.
class NullAudio : public AudioBackend {
 public:
  struct Call {
    std::string what;  // the method name, e.g. "PlaySound"
    int id = 0;        // the pool, sound or source the call is about
    float left = 0;
    float right = 0;
    float rate = 1;
    int priority = 0;
    int loop = 0;
    std::string clip;  // file name or music path
    int result = 0;    // returned id, or 1/0 for true/false
  };

  NullAudio(std::string contentDir, AudioLogFn log);

  int CreatePool(int maxStreams) override;
  int LoadSound(int pool, const std::string& fileName) override;
  int PlaySound(int soundId, float left, float right, int priority, int loop, float rate) override;
  void UnloadSound(int soundId) override;
  void ReleasePool(int pool) override;
  int CreateMusicSource() override;
  bool SetMusicClip(int source, const std::string& resourcePath) override;
  void PlayMusic(int source) override;
  void PauseMusic(int source) override;
  void StopMusic(int source) override;
  void SetMusicVolume(int source, float volume) override;
  void SetMusicLooping(int source, bool loop) override;
  bool IsMusicPlaying(int source) const override;
  void DestroyMusicSource(int source) override;
  void SetPaused(bool paused) override;

  std::vector<Call> calls;

 private:
  struct Source {
    std::string clip;
    bool playing = false;
    bool looping = true;
    float volume = 1;
  };
  Call& Record(const std::string& what, int id);

  AudioContent content_;
  AudioLogFn log_;
  SoundRegistry registry_;
  std::map<int, Source> sources_;
};

}  // namespace engine
