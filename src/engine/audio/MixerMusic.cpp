#include "engine/audio/MixerMusic.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/MasterLimiter.h"

namespace engine {

namespace {

// The music's share of the mix: it sits under the effects.
constexpr float kMusicMix = 0.5f;
constexpr long kSilenceFrames = 2048;
// about a third of a second of a tune, measured in each frame where no thread does it
constexpr int kScanBlocksPerFrame = 4;

int ChannelVolume(float volume) {
  return static_cast<int>(std::lround(volume * kMusicMix * kMixHeadroom * MIX_MAX_VOLUME));
}

// The mixer's thread, with the channel's copy of the silence: the tune replaces it.
void FillFromPlayer(int, void* stream, int bytes, void* player) {
  static_cast<MusicPlayer*>(player)->Fill(static_cast<int16_t*>(stream), bytes / 4);
}

}  // namespace

MixerMusic::MixerMusic(const AudioContent& content, Channels channels, AudioLogFn log, TuneLevels baked)
    : content_(content), channels_(std::move(channels)), log_(std::move(log)), baked_(std::move(baked)) {}

std::optional<float> MixerMusic::BakedLevel(const std::string& definitionText) const {
  if (baked_.Empty()) return std::nullopt;
  return baked_.Find(TuneLevels::Key(definitionText, device_.rate));
}

void MixerMusic::Attach(const DeviceFormat& device, bool audible) {
  const bool rateChanged = device.rate != device_.rate;
  device_ = device;
  if (!audible) return;
  Pcm quiet;
  quiet.rate = device_.rate;
  quiet.samples.assign(2 * kSilenceFrames, 0);
  silence_ = std::make_unique<MixerClip>(quiet, device_);
  if (!silence_->Chunk()) return;
  audible_ = true;
  if (rateChanged) tunes_.clear();
  for (auto& [id, s] : sources_) {
    s.channel = channels_.acquire();
    if (!s.tune) continue;
    const bool playing = SilentlyPlaying(s) && !s.paused;
    const float volume = s.volume;
    if (!SetClip(id, s.path)) continue;
    SetVolume(id, volume);
    if (playing) Play(id);
  }
  // a tune laid out before the device opened was never measured (one laid out again just was queued)
  if (!rateChanged)
    for (auto& [key, weak] : tunes_)
      if (std::shared_ptr<MusicTune> tune = weak.lock(); tune && !tune->Loudest() && !levels_.count(key))
        waiting_.push_back(tune);
}

MixerMusic::~MixerMusic() {
  for (auto& [id, s] : sources_) Halt(s);
}

void MixerMusic::Log(const std::string& line) const {
  if (log_) log_(line);
}

void MixerMusic::Halt(Source& s) {
  // the effect goes before the player it points to
  if (s.channel >= 0) {
    Mix_HaltChannel(s.channel);
    Mix_UnregisterAllEffects(s.channel);
  }
  s.player.reset();
}

void MixerMusic::Add(int source) {
  Source& s = sources_[source];
  if (audible_) s.channel = channels_.acquire();
}

void MixerMusic::Remove(int source) {
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  Halt(it->second);
  if (it->second.channel >= 0) channels_.release(it->second.channel);
  sources_.erase(it);
}

bool MixerMusic::SetClip(int source, const std::string& resourcePath) {
  Source& s = sources_.at(source);
  Halt(s);
  s.told = false;
  s.paused = false;
  s.tune.reset();
  s.path = resourcePath;
  const std::string key = AudioContent::MusicPath(resourcePath);
  std::shared_ptr<MusicTune> tune = tunes_[key].lock();
  if (!tune) {
    // reading and laying out the notes is quick, so a bad file is still reported at once
    std::string error, text;
    std::optional<MusicScore> score = content_.ScoreMusicFile(resourcePath, device_.rate, error, &text);
    if (!score) {
      Log("audio: " + error);
      tunes_.erase(key);
      return false;
    }
    tune = std::make_shared<MusicTune>(std::move(*score));
    if (auto level = levels_.find(key); level != levels_.end())
      tune->SetLoudest(level->second);
    else if (const std::optional<float> baked = BakedLevel(text))
      tune->SetLoudest(*baked);
    else if (audible_)
      waiting_.push_back(tune);
    tunes_[key] = tune;
  }
  s.tune = tune;
  return true;
}

bool MixerMusic::SilentlyPlaying(const Source& s) const {
  const double seconds = static_cast<double>(s.tune->Score().frames) / s.tune->Score().rate;
  return s.told && (s.again || s.clock.Seconds() < seconds);
}

void MixerMusic::Play(int source) {
  auto it = sources_.find(source);
  if (it == sources_.end() || !it->second.tune) return;
  Source& s = it->second;
  if (!audible_) {
    if (SilentlyPlaying(s)) {
      s.clock.Run(!paused_);
    } else {
      s.told = true;
      s.again = s.looping;
      s.clock.Restart(!paused_);
    }
    s.paused = false;
    return;
  }
  if (s.channel < 0) return;
  if (s.player && !s.player->Ended() && Mix_Playing(s.channel)) {
    if (s.paused && !paused_) Mix_Resume(s.channel);
    s.paused = false;
    return;
  }
  Halt(s);
  s.player = std::make_unique<MusicPlayer>(s.tune, s.looping);
  Mix_Volume(s.channel, ChannelVolume(s.volume));
  // a channel drops its effects when its chunk is replaced, so the effect goes on a stopped one
  if (!Mix_RegisterEffect(s.channel, FillFromPlayer, nullptr, s.player.get()) ||
      Mix_PlayChannel(s.channel, silence_->Chunk(), -1) < 0) {
    Log(std::string("audio: a tune could not start (") + Mix_GetError() + ")");
    Halt(s);
    return;
  }
  if (paused_) Mix_Pause(s.channel);
  s.paused = false;
}

void MixerMusic::Pause(int source) {
  auto it = sources_.find(source);
  if (it == sources_.end() || !it->second.tune) return;
  Source& s = it->second;
  if (!audible_) {
    if (!SilentlyPlaying(s)) return;
    s.clock.Run(false);
    s.paused = true;
    return;
  }
  if (s.channel < 0 || !Mix_Playing(s.channel)) return;
  Mix_Pause(s.channel);
  s.paused = true;
}

void MixerMusic::Stop(int source) {
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  Source& s = it->second;
  Halt(s);
  s.told = false;
  s.paused = false;
  s.clock.Restart(false);
}

void MixerMusic::SetVolume(int source, float volume) {
  auto it = sources_.find(source);
  if (it == sources_.end() || !std::isfinite(volume)) return;
  it->second.volume = std::clamp(volume, 0.0f, 1.0f);
  if (it->second.channel >= 0) Mix_Volume(it->second.channel, ChannelVolume(it->second.volume));
}

void MixerMusic::SetLooping(int source, bool loop) {
  auto it = sources_.find(source);
  if (it != sources_.end()) it->second.looping = loop;
}

bool MixerMusic::IsPlaying(int source) const {
  auto it = sources_.find(source);
  if (it == sources_.end() || !it->second.tune || it->second.paused) return false;
  const Source& s = it->second;
  if (!audible_) return SilentlyPlaying(s);
  return s.player && !s.player->Ended() && s.channel >= 0 && Mix_Playing(s.channel);
}

void MixerMusic::SetPaused(bool paused) {
  paused_ = paused;
  if (audible_) return;
  for (auto& [id, s] : sources_) s.clock.Run(!paused && s.told && !s.paused);
}

std::vector<int> MixerMusic::PausedChannels() const {
  std::vector<int> channels;
  for (const auto& [id, s] : sources_)
    if (s.paused && s.channel >= 0) channels.push_back(s.channel);
  return channels;
}

void MixerMusic::BeginFrame() {
  // the tunes the last frame asked for are measured now that it is on the screen
  for (const std::weak_ptr<MusicTune>& waiting : waiting_)
    if (std::shared_ptr<MusicTune> tune = waiting.lock()) scanner_.Add(tune);
  waiting_.clear();
  // a scanner without a thread of its own gets a slice of each frame
  scanner_.Pump(kScanBlocksPerFrame);
  for (auto it = tunes_.begin(); it != tunes_.end();) {
    const std::shared_ptr<MusicTune> tune = it->second.lock();
    if (!tune) {
      it = tunes_.erase(it);
      continue;
    }
    // kept for good, so the tune of a screen we come back to starts at once
    if (const std::optional<float> loudest = tune->Loudest(); loudest && !levels_.count(it->first)) {
      levels_[it->first] = *loudest;
      if (PeakScale(*loudest, tune->Score().peak) == 0) Log("audio: " + it->first + ": it renders to silence");
    }
    ++it;
  }
  // a tune that played once and is over frees the mixer from mixing its silence
  for (auto& [id, s] : sources_)
    if (s.player && s.player->Ended()) Halt(s);
}

}  // namespace engine
