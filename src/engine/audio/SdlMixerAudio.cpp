#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Headroom of the mix: the music sits under the effects, and a loud effect over the tune
// does not clip.
constexpr float kMusicMix = 0.5f;
constexpr float kEffectsMix = 0.6f;
}  // namespace

namespace {
constexpr int kBufferFrames = 512;  // small, so a hit is heard on the frame it happens
constexpr int kChannelGrowth = 8;

bool OpenMixer() { return Mix_OpenAudio(kSynthRate, AUDIO_S16SYS, 2, kBufferFrames) == 0; }
}  // namespace

SdlMixerAudio::SdlMixerAudio(std::string contentDir, AudioLogFn log)
    : content_(std::move(contentDir)), log_(std::move(log)) {
  Open();
}

void SdlMixerAudio::Open() {
  ownsSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  open_ = ownsSubsystem_ && OpenMixer();
  if (!open_) {
    const std::string why = SDL_GetError();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ownsSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = ownsSubsystem_ && OpenMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    silent_ = true;
    Log("audio: no sound device (" + why + "), running silent" + (open_ ? "" : " without a mixer"));
  }
  if (!open_) return;
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::string(driver) == "dummy") silent_ = true;
  int rate = kSynthRate, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  if (Mix_QuerySpec(&rate, &format, &channels)) device_ = {rate, format, channels};
  channelUsed_.assign(static_cast<size_t>(std::max(Mix_AllocateChannels(-1), 0)), false);
}

SdlMixerAudio::~SdlMixerAudio() {
  if (open_) Mix_HaltChannel(-1);
  // every chunk must be freed while the mixer is still open
  sources_.clear();
  pools_.clear();
  sounds_.clear();
  if (open_) Mix_CloseAudio();
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::Log(const std::string& line) const {
  if (log_) log_(line);
}

int SdlMixerAudio::AcquireChannel() {
  if (!open_) return -1;
  for (size_t i = 0; i < channelUsed_.size(); ++i)
    if (!channelUsed_[i]) {
      channelUsed_[i] = true;
      return static_cast<int>(i);
    }
  const int first = static_cast<int>(channelUsed_.size());
  Mix_AllocateChannels(first + kChannelGrowth);
  channelUsed_.resize(static_cast<size_t>(first + kChannelGrowth), false);
  channelUsed_[static_cast<size_t>(first)] = true;
  return first;
}

void SdlMixerAudio::ReleaseChannel(int channel) {
  if (channel < 0 || static_cast<size_t>(channel) >= channelUsed_.size()) return;
  Mix_HaltChannel(channel);
  Mix_Volume(channel, MIX_MAX_VOLUME);
  Mix_SetPanning(channel, 255, 255);
  if (paused_) Mix_Resume(channel);
  channelUsed_[static_cast<size_t>(channel)] = false;
}

int SdlMixerAudio::CreatePool(int maxStreams) {
  const int id = registry_.AddPool(maxStreams);
  std::vector<Stream>& streams = pools_[id];
  for (int i = 0; i < registry_.PoolStreams(id); ++i) streams.push_back(Stream{AcquireChannel()});
  return id;
}

int SdlMixerAudio::LoadSound(int pool, const std::string& fileName) {
  if (!registry_.HasPool(pool)) {
    Log("audio: LoadSound('" + fileName + "') into unknown pool " + std::to_string(pool));
    return 0;
  }
  const std::string key = AudioContent::SoundPath(fileName);
  std::shared_ptr<SynthSound> sound = soundCache_[key].lock();
  if (!sound) {
    std::string error;
    std::optional<Pcm> pcm = content_.RenderSoundFile(fileName, device_.rate, error);
    if (!pcm) {
      Log("audio: " + error);
      soundCache_.erase(key);
      return 0;
    }
    sound = std::make_shared<SynthSound>();
    sound->pcm = std::move(*pcm);
    if (open_) sound->clip = std::make_unique<MixerClip>(sound->pcm, device_);
    soundCache_[key] = sound;
    ++synthesised_;
  }
  const int id = registry_.AddSound(pool, fileName);
  sounds_[id] = sound;
  return id;
}

MixerClip* SdlMixerAudio::ClipAtRate(SynthSound& sound, float rate) {
  const long key = std::lround(std::clamp(static_cast<double>(rate), 0.5, 2.0) * 1000.0);
  if (key == 1000) return sound.clip.get();
  std::unique_ptr<MixerClip>& clip = sound.byRate[key];
  if (!clip) clip = std::make_unique<MixerClip>(ResamplePcm(sound.pcm, key / 1000.0), device_);
  return clip.get();
}

SdlMixerAudio::Stream* SdlMixerAudio::PickStream(std::vector<Stream>& streams, int priority) {
  Stream* victim = nullptr;
  for (Stream& s : streams) {
    if (s.channel < 0) continue;
    if (!Mix_Playing(s.channel)) return &s;
    if (!victim || s.priority < victim->priority || (s.priority == victim->priority && s.serial < victim->serial))
      victim = &s;
  }
  // a full pool lets its weakest stream go, but never for a weaker newcomer
  return victim && victim->priority <= priority ? victim : nullptr;
}

int SdlMixerAudio::PlaySound(int soundId, float left, float right, int priority, int loop, float rate) {
  if (!open_ || paused_ || !std::isfinite(left) || !std::isfinite(right) || !std::isfinite(rate)) return 0;
  const SoundRegistry::SoundEntry* entry = registry_.Sound(soundId);
  auto found = sounds_.find(soundId);
  if (!entry || found == sounds_.end()) return 0;
  Stream* stream = PickStream(pools_[entry->pool], priority);
  MixerClip* clip = ClipAtRate(*found->second, rate);
  if (!stream || !clip || !clip->Chunk()) return 0;

  const float l = std::clamp(left, 0.0f, 1.0f);
  const float r = right < 0 ? l : std::clamp(right, 0.0f, 1.0f);
  const float loud = std::max(l, r);
  Mix_HaltChannel(stream->channel);
  Mix_Volume(stream->channel, static_cast<int>(std::lround(loud * kEffectsMix * MIX_MAX_VOLUME)));
  if (loud > 0)
    Mix_SetPanning(stream->channel, static_cast<Uint8>(std::lround(l / loud * 255)),
                   static_cast<Uint8>(std::lround(r / loud * 255)));
  if (Mix_PlayChannel(stream->channel, clip->Chunk(), loop < 0 ? -1 : loop) < 0) return 0;
  stream->id = registry_.NextId();
  stream->sound = soundId;
  stream->priority = priority;
  stream->serial = ++serial_;
  return stream->id;
}

int SdlMixerAudio::ActiveStreams(int pool) const {
  auto it = pools_.find(pool);
  if (it == pools_.end() || !open_) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                        [](const Stream& s) { return s.channel >= 0 && Mix_Playing(s.channel); }));
}

void SdlMixerAudio::UnloadSound(int soundId) {
  const SoundRegistry::SoundEntry* entry = registry_.Sound(soundId);
  if (!entry) return;
  for (Stream& s : pools_[entry->pool])
    if (s.sound == soundId && s.channel >= 0) {
      Mix_HaltChannel(s.channel);
      s.sound = 0;
    }
  registry_.RemoveSound(soundId);
  sounds_.erase(soundId);
}

void SdlMixerAudio::ReleasePool(int pool) {
  auto it = pools_.find(pool);
  if (it == pools_.end()) return;
  for (const Stream& s : it->second) ReleaseChannel(s.channel);
  pools_.erase(it);
  for (int id : registry_.RemovePool(pool)) sounds_.erase(id);
}

int SdlMixerAudio::CreateMusicSource() {
  const int id = registry_.NextId();
  sources_[id].channel = AcquireChannel();
  return id;
}

bool SdlMixerAudio::SetMusicClip(int source, const std::string& resourcePath) {
  auto it = sources_.find(source);
  if (it == sources_.end()) {
    Log("audio: SetMusicClip('" + resourcePath + "') on unknown source " + std::to_string(source));
    return false;
  }
  Source& src = it->second;
  if (src.channel >= 0) Mix_HaltChannel(src.channel);
  src.paused = false;
  src.clip.reset();
  const std::string key = AudioContent::MusicPath(resourcePath);
  std::shared_ptr<MixerClip> clip = musicCache_[key].lock();
  if (!clip) {
    std::string error;
    std::optional<Pcm> pcm = content_.RenderMusicFile(resourcePath, device_.rate, error);
    if (!pcm) {
      Log("audio: " + error);
      musicCache_.erase(key);
      return false;
    }
    clip = std::make_shared<MixerClip>(*pcm, device_);
    musicCache_[key] = clip;
  }
  src.clip = clip;
  return true;
}

void SdlMixerAudio::PlayMusic(int source) {
  auto it = sources_.find(source);
  if (it == sources_.end() || !it->second.clip || !it->second.clip->Chunk() || it->second.channel < 0) return;
  Source& src = it->second;
  const bool onChannel = Mix_Playing(src.channel) && Mix_GetChunk(src.channel) == src.clip->Chunk();
  if (onChannel) {
    if (src.paused && !paused_) Mix_Resume(src.channel);
    src.paused = false;
    return;
  }
  Mix_Volume(src.channel, static_cast<int>(std::lround(src.volume * kMusicMix * MIX_MAX_VOLUME)));
  Mix_PlayChannel(src.channel, src.clip->Chunk(), src.looping ? -1 : 0);
  if (paused_) Mix_Pause(src.channel);
  src.paused = false;
}

void SdlMixerAudio::PauseMusic(int source) {
  auto it = sources_.find(source);
  if (it == sources_.end() || it->second.channel < 0 || !Mix_Playing(it->second.channel)) return;
  Mix_Pause(it->second.channel);
  it->second.paused = true;
}

void SdlMixerAudio::StopMusic(int source) {
  auto it = sources_.find(source);
  if (it == sources_.end() || it->second.channel < 0) return;
  Mix_HaltChannel(it->second.channel);
  it->second.paused = false;
}

void SdlMixerAudio::SetMusicVolume(int source, float volume) {
  auto it = sources_.find(source);
  if (it == sources_.end() || !std::isfinite(volume)) return;
  it->second.volume = std::clamp(volume, 0.0f, 1.0f);
  if (it->second.channel >= 0)
    Mix_Volume(it->second.channel, static_cast<int>(std::lround(it->second.volume * kMusicMix * MIX_MAX_VOLUME)));
}

void SdlMixerAudio::SetMusicLooping(int source, bool loop) {
  auto it = sources_.find(source);
  if (it != sources_.end()) it->second.looping = loop;
}

bool SdlMixerAudio::IsMusicPlaying(int source) const {
  auto it = sources_.find(source);
  return it != sources_.end() && it->second.clip && it->second.channel >= 0 && !it->second.paused &&
         Mix_Playing(it->second.channel);
}

void SdlMixerAudio::DestroyMusicSource(int source) {
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  ReleaseChannel(it->second.channel);
  sources_.erase(it);
}

void SdlMixerAudio::SetPaused(bool paused) {
  if (paused == paused_ || !open_) {
    paused_ = paused;
    return;
  }
  paused_ = paused;
  if (paused) {
    Mix_Pause(-1);
    return;
  }
  std::vector<bool> keepPaused(channelUsed_.size(), false);
  for (const auto& [id, src] : sources_)
    if (src.paused && src.channel >= 0) keepPaused[static_cast<size_t>(src.channel)] = true;
  for (size_t ch = 0; ch < channelUsed_.size(); ++ch)
    if (!keepPaused[ch]) Mix_Resume(static_cast<int>(ch));
}

}  // namespace engine
