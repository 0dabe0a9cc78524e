#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioContent.h"
#include "engine/audio/MixerClip.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/MusicScanner.h"
#include "engine/audio/MusicTune.h"
#include "engine/audio/PlayClock.h"
#include "engine/audio/TuneLevels.h"

namespace engine {

// The music sources of the mixer backend. No tune is ever rendered whole: a playing source's
// channel loops a short silence that an effect overwrites with the tune, made a block at a
// time as the mixer asks for it. Each tune is first played through once on a background
// thread to find its loudest sample, from the frame after the one that asked for it; its
// sources stay quiet until then. Until the device is attached, and for good on a silent mixer,
// nothing is made: the sources keep time.
class MixerMusic {
 public:
  struct Channels {
    std::function<int()> acquire;  // -1 when there is none
    std::function<void(int)> release;
  };
  // `baked`: the tunes' levels measured when the game was built.
  MixerMusic(const AudioContent& content, Channels channels, AudioLogFn log, TuneLevels baked = {});
  ~MixerMusic();  // while the mixer is still open: every channel stops and the scanner is joined
  MixerMusic(const MixerMusic&) = delete;
  MixerMusic& operator=(const MixerMusic&) = delete;

  // Once the mixer is open. `device` must be 16-bit stereo when `audible`. A source already
  // playing starts its tune from the top.
  void Attach(const DeviceFormat& device, bool audible);
  bool Audible() const { return audible_; }
  int TunesMeasured() const { return scanner_.Added(); }  // handed to the background thread

  void Add(int source);
  bool Has(int source) const { return sources_.count(source) > 0; }
  bool SetClip(int source, const std::string& resourcePath);
  void Play(int source);
  void Pause(int source);
  void Stop(int source);
  void SetVolume(int source, float volume);
  void SetLooping(int source, bool loop);
  bool IsPlaying(int source) const;
  void Remove(int source);
  void SetPaused(bool paused);
  std::vector<int> PausedChannels() const;  // paused by their own source: they stay so when the game resumes
  void BeginFrame();

 private:
  struct Source {
    int channel = -1;
    std::string path;  // of the tune, laid out again if the device's rate is not the one guessed
    std::shared_ptr<MusicTune> tune;
    std::unique_ptr<MusicPlayer> player;  // what the channel plays, while it plays
    bool looping = true;
    bool paused = false;
    float volume = 1;
    // a silent mixer's source: asked to play and not stopped since, and for how long
    bool told = false;
    bool again = false;
    PlayClock clock;
  };
  bool SilentlyPlaying(const Source& s) const;
  std::optional<float> BakedLevel(const std::string& definitionText) const;
  void Halt(Source& s);
  void Log(const std::string& line) const;

  const AudioContent& content_;
  DeviceFormat device_;
  bool audible_ = false;
  Channels channels_;
  AudioLogFn log_;
  bool paused_ = false;
  std::unique_ptr<MixerClip> silence_;
  std::map<int, Source> sources_;
  std::map<std::string, std::weak_ptr<MusicTune>> tunes_;
  TuneLevels baked_;
  std::map<std::string, float> levels_;            // each tune's loudest sample, kept for good
  std::vector<std::weak_ptr<MusicTune>> waiting_;  // measured from the next frame on
  MusicScanner scanner_;
};

}  // namespace engine
