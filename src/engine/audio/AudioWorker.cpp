/*
 * Opens the sound device and renders effects, on a thread of its own or on the caller's. The mutex
 * guards the queue, the flags, the rate and each sound's state, which goes from queued to making
 * to made. Whoever sets kMaking alone may write the sound's pcm and error until kMade, which is
 * what lets Make run without the lock.
 */
#include "engine/audio/AudioWorker.h"

#include <SDL.h>

#include <exception>

#include "engine/audio/Synthesizer.h"

namespace engine {

AudioWorker::AudioWorker(std::function<int()> openDevice, bool ownThread) {
  if (ownThread) {
    thread_ = std::thread([this, open = std::move(openDevice)]() mutable { Run(std::move(open)); });
    return;
  }
  rate_ = openDevice();
  opened_ = true;
}

AudioWorker::~AudioWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so the worker can't miss it between testing its condition and going to
    // sleep.
    stop_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void AudioWorker::Run(std::function<int()> openDevice) {
  // Opened before the lock is taken, so DeviceReady can answer at once meanwhile.
  const int rate = openDevice();
  std::unique_lock<std::mutex> lock(mutex_);
  rate_ = rate;
  opened_ = true;
  changed_.notify_all();
  for (;;) {
    changed_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) break;
    // Holding a share keeps the sound alive while it is made, even if its other owners let go.
    std::shared_ptr<Sound> sound = std::move(queue_.front());
    queue_.pop_front();
    sound->state = Sound::State::kMaking;
    lock.unlock();
    Make(*sound, rate);
    lock.lock();
    sound->state = Sound::State::kMade;
    changed_.notify_all();
  }
  lock.unlock();
  SDL_TLSCleanup();  // SDL keeps an error text per thread, freed only when asked on a thread it did not start
}

// An exception leaving the worker thread would end the program, so it becomes the sound's error
// text. The sound still counts as made, with no pcm.
void AudioWorker::Make(Sound& sound, int rate) {
  try {
    sound.pcm = RenderSound(sound.def, rate);
  } catch (const std::exception& e) {
    sound.error = sound.name + ": " + e.what();
  }
}

bool AudioWorker::DeviceReady() {
  std::lock_guard<std::mutex> lock(mutex_);
  return opened_;
}

void AudioWorker::WaitForDevice() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return opened_; });
}

void AudioWorker::Add(std::shared_ptr<Sound> sound) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(sound));
  }
  changed_.notify_all();
}

void AudioWorker::Finish(Sound& sound) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The rate is not known until the device has been opened.
  changed_.wait(lock, [this] { return opened_; });
  if (sound.state == Sound::State::kQueued) {
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
      if (it->get() == &sound) {
        // Taken out of the queue so that the worker doesn't make it a second time.
        queue_.erase(it);
        break;
      }
    sound.state = Sound::State::kMaking;
    const int rate = rate_;
    lock.unlock();
    Make(sound, rate);
    lock.lock();
    sound.state = Sound::State::kMade;
    return;
  }
  // Returns at once if the sound is already made.
  changed_.wait(lock, [&sound] { return sound.state == Sound::State::kMade; });
}

}  // namespace engine
