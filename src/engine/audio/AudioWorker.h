#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/Pcm.h"
#include "engine/audio/SynthTypes.h"
#include "engine/core/Threading.h"

namespace engine {

// One background thread for the slow parts of sound. It first opens the sound device: SDL's
// search for one can take a tenth of a second on a machine without sound, and the first frame
// must not wait for it. Then it makes each effect handed to it, at the device's rate, so a scene
// load pays only for reading the definitions. An effect wanted before its turn is made on the
// asking thread; one being made is waited for. Without a thread of its own the device opens in
// the constructor and each effect is made when it is first wanted.
class AudioWorker {
 public:
  struct Sound {
    SoundDef def;
    std::string name;  // for the error line
    std::optional<Pcm> pcm;  // once made; empty if making it failed
    std::string error;
    enum class State { kQueued, kMaking, kMade } state = State::kQueued;
  };

  // `openDevice` runs on the worker and returns the rate the effects are made at.
  explicit AudioWorker(std::function<int()> openDevice, bool ownThread = kThreadsAvailable);
  ~AudioWorker();  // waits for the device and for the effect being made, drops the rest
  AudioWorker(const AudioWorker&) = delete;
  AudioWorker& operator=(const AudioWorker&) = delete;

  bool DeviceReady();
  void WaitForDevice();
  void Add(std::shared_ptr<Sound> sound);
  // Returns once `sound` is made, by the worker or by the caller.
  void Finish(Sound& sound);

 private:
  void Run(std::function<int()> openDevice);
  static void Make(Sound& sound, int rate);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Sound>> queue_;
  bool opened_ = false;
  bool stop_ = false;
  int rate_ = kSynthRate;
  std::thread thread_;
};

}  // namespace engine
