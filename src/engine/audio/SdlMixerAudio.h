#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioContent.h"
#include "engine/audio/AudioWorker.h"
#include "engine/audio/MasterLimiter.h"
#include "engine/audio/MixerClip.h"
#include "engine/audio/MixerMusic.h"
#include "engine/audio/SoundRegistry.h"

namespace engine {

// Plays through SDL_mixer. The device is opened, and the sounds are synthesised, on a worker
// (see AudioWorker); sounds are cached by name. Until the device is open, which a later
// BeginFrame notices, pools have no channels and music sources keep time silently; the first
// sound played waits for it. Each pool owns a group of mixer channels and each music source one
// channel of its own, on which its tune is made as it plays (see MixerMusic). The whole mix,
// tunes and sounds, ends in a limiter that keeps it under full scale. With no sound device it
// falls back to the silent driver so the game runs on.
class SdlMixerAudio : public AudioBackend {
 public:
  SdlMixerAudio(std::string contentDir, AudioLogFn log);
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  // These three wait for the device.
  bool IsOpen();    // a mixer (maybe the silent one) runs
  bool IsSilent();  // nothing reaches a speaker
  int SampleRate();
  bool Attached() const { return attached_; }  // the device is open and in use
  int SoundsSynthesised() const { return synthesised_; }
  int TunesMeasured() const { return music_ ? music_->TunesMeasured() : 0; }
  int ActiveStreams(int pool) const;  // streams of the pool playing right now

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
  void BeginFrame() override;

 private:
  struct SynthSound {
    std::shared_ptr<AudioWorker::Sound> made;  // null once making it failed
    std::unique_ptr<MixerClip> clip;
    std::map<long, std::unique_ptr<MixerClip>> byRate;  // resampled copies, rate in 1/1000
  };
  struct Stream {
    int channel = -1;
    int id = 0;
    int sound = 0;
    int priority = 0;
    uint64_t serial = 0;
  };

  // Where the worker leaves the device it opened.
  struct Opened {
    bool subsystem = false;  // SDL's audio part was started for us
    bool open = false;
    std::string why;  // why there is no real device
    DeviceFormat format;
  };
  int OpenDevice();  // on the worker
  void OpenSilentDriver();
  void AwaitDevice();
  void Attach();
  bool MakeClip(SynthSound& sound);
  int AcquireChannel();
  void ReleaseChannel(int channel);
  MixerClip* ClipAtRate(SynthSound& sound, float rate);
  Stream* PickStream(std::vector<Stream>& streams, int priority);
  void Log(const std::string& line) const;

  AudioContent content_;
  AudioLogFn log_;
  SoundRegistry registry_;
  Opened opened_;
  bool attached_ = false;
  bool open_ = false;
  bool silent_ = false;
  bool paused_ = false;
  DeviceFormat device_;
  int synthesised_ = 0;
  uint64_t serial_ = 0;
  std::vector<bool> channelUsed_;
  std::map<std::string, std::weak_ptr<SynthSound>> soundCache_;
  std::map<int, std::shared_ptr<SynthSound>> sounds_;
  std::map<int, std::vector<Stream>> pools_;
  std::unique_ptr<MixerMusic> music_;
  std::unique_ptr<MasterLimiter> master_;  // on a 16-bit stereo mixer
  std::unique_ptr<AudioWorker> worker_;    // last: its thread writes opened_
};

}  // namespace engine
