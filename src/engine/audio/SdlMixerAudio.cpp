/*
 * Plays sounds and music through SDL_mixer, on a device that a worker thread opens. OpenDevice
 * leaves its result in opened_; Attach waits for it, copies it to the members the other methods
 * read, and gives channels to pools made earlier. LoadSound queues a definition for the worker,
 * and PlaySound later picks a stream of the pool and a clip at the wanted rate. Pools and music
 * draw on one channel table, channelUsed_, and share the paused state.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kEffectsMix = 0.6f;  // the headroom the tunes leave the effects (see MixerMusic)
constexpr int kBufferFrames = 512;  // small, so a hit is heard on the frame it happens
constexpr int kChannelGrowth = 8;

// The mixer's thread, once the channels are mixed: the master stage.
void MasterStage(void* limiter, Uint8* stream, int bytes) {
  // A frame is two 16-bit samples, 4 bytes, so a block of 512 frames is 2048 bytes.
  static_cast<MasterLimiter*>(limiter)->Process(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

// Always 16-bit stereo, converted by SDL if the device wants other channels: the tunes are
// made straight into the mixer's buffers in that layout.
bool OpenMixer() {
  // The rate may come back different from the one asked for, so later code takes it from
  // MixerFormat and not from kSynthRate.
  return Mix_OpenAudioDevice(kSynthRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr,
                             SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0;
}

DeviceFormat MixerFormat() {
  int rate = kSynthRate, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  if (!Mix_QuerySpec(&rate, &format, &channels)) return {};
  return {rate, format, channels};
}
}  // namespace

SdlMixerAudio::SdlMixerAudio(std::string contentDir, AudioLogFn log)
    : content_(std::move(contentDir)), log_(std::move(log)) {
  // Music takes its channels from the same table as the pools, so neither is handed one the other
  // holds.
  MixerMusic::Channels channels{[this] { return AcquireChannel(); }, [this](int ch) { ReleaseChannel(ch); }};
  music_ = std::make_unique<MixerMusic>(content_, std::move(channels), log_);
  worker_ = std::make_unique<AudioWorker>([this] { return OpenDevice(); });
}

int SdlMixerAudio::OpenDevice() {
  Opened& o = opened_;
  o.subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  o.open = o.subsystem && OpenMixer();
  // Kept even if the silent driver then opens: Attach takes a non-empty reason as the sign that
  // nothing is heard.
  if (!o.open) o.why = SDL_GetError();
  if (!o.open && o.subsystem) {
    // The silent driver, chosen by name while SDL's audio stays counted as started: a hint set
    // here would race the game's thread. Stopping the driver that failed waits for its device
    // watcher, a good part of a tenth of a second, which the first frames must not wait for.
    SDL_AudioQuit();
    o.open = SDL_AudioInit("dummy") == 0 && OpenMixer();
  }
  if (o.open) o.format = MixerFormat();
  return o.format.rate;
}

void SdlMixerAudio::OpenSilentDriver() {
  // SDL's audio did not start at all (a driver asked for by name that is not there): on the
  // game's thread, since the hint it sets must not race SDL's readers of hints
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  opened_.subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  opened_.open = opened_.subsystem && OpenMixer();
  // Drops the override once the driver is chosen, so a later start of SDL's audio is not forced
  // onto the silent driver.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (opened_.open) opened_.format = MixerFormat();
}

void SdlMixerAudio::AwaitDevice() {
  if (!attached_) Attach();
}

// Takes over what the worker left in opened_, which must not be read before WaitForDevice returns.
// It runs once, as both callers check attached_ first.
void SdlMixerAudio::Attach() {
  worker_->WaitForDevice();
  attached_ = true;
  if (!opened_.subsystem) OpenSilentDriver();
  open_ = opened_.open;
  if (!opened_.why.empty())
    Log("audio: no sound device (" + opened_.why + "), running silent" + (open_ ? "" : " without a mixer"));
  const char* driver = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
  // The silent driver may also have been asked for from outside; it then opens without an error
  // and only its name shows it.
  silent_ = !opened_.why.empty() || (driver && std::string(driver) == "dummy");
  device_ = opened_.format;
  if (!open_) return;
  // An argument of -1 changes nothing and returns the number of channels the mixer has.
  channelUsed_.assign(static_cast<size_t>(std::max(Mix_AllocateChannels(-1), 0)), false);
  bool audible = !silent_;
  if (audible && (device_.format != AUDIO_S16SYS || device_.channels != 2)) {
    Log("audio: the mixer is not 16-bit stereo, music stays silent");
    audible = false;
  }
  // MasterStage reads the stream as pairs of 16-bit samples, so it is hooked in for that layout
  // alone.
  if (device_.format == AUDIO_S16SYS && device_.channels == 2) {
    master_ = std::make_unique<MasterLimiter>(device_.rate);
    Mix_SetPostMix(MasterStage, master_.get());
  }
  // Pools made before this point hold channel -1. AcquireChannel gives real ones only because
  // open_ is already set.
  for (auto& [pool, streams] : pools_)
    for (Stream& stream : streams) stream.channel = AcquireChannel();
  music_->Attach(device_, audible);
  // A SetPaused that came before the device was in use only stored the flag, so it is applied
  // here.
  if (paused_) Mix_Pause(-1);
}

bool SdlMixerAudio::IsOpen() {
  AwaitDevice();
  return open_;
}

bool SdlMixerAudio::IsSilent() {
  AwaitDevice();
  return silent_;
}

int SdlMixerAudio::SampleRate() {
  AwaitDevice();
  return device_.rate;
}

SdlMixerAudio::~SdlMixerAudio() {
  AwaitDevice();  // a device still being opened is closed below like any other
  worker_.reset();
  if (open_) Mix_HaltChannel(-1);
  if (master_) Mix_SetPostMix(nullptr, nullptr);  // it waits for a block being mixed
  // every chunk must be freed, and the music's thread stopped, while the mixer is still open
  music_.reset();
  pools_.clear();
  sounds_.clear();
  soundCache_.clear();
  if (open_) Mix_CloseAudio();
  // Balances the successful SDL_InitSubSystem. It also ends a silent driver started with
  // SDL_AudioInit, since SDL's audio stayed counted as started.
  if (opened_.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::Log(const std::string& line) const {
  if (log_) log_(line);
}

// Takes the lowest free channel, or grows the mixer when there is none: with 0 to 7 in use it
// returns 8 and leaves 9 to 15 free. Without an open mixer the result is -1, which callers store
// as "no channel".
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

// Ignores the -1 of a stream that never got a channel. Otherwise it stops the channel and clears
// effects, volume and panning, so that the next owner, a pool or a tune, inherits nothing.
void SdlMixerAudio::ReleaseChannel(int channel) {
  if (channel < 0 || static_cast<size_t>(channel) >= channelUsed_.size()) return;
  Mix_HaltChannel(channel);
  Mix_UnregisterAllEffects(channel);
  Mix_Volume(channel, MIX_MAX_VOLUME);
  Mix_SetPanning(channel, 255, 255);
  if (paused_) Mix_Resume(channel);
  channelUsed_[static_cast<size_t>(channel)] = false;
}

int SdlMixerAudio::CreatePool(int maxStreams) {
  const int id = registry_.AddPool(maxStreams);
  std::vector<Stream>& streams = pools_[id];
  // Counts by the registry's clamped number, so a request for 0 streams still gets one.
  for (int i = 0; i < registry_.PoolStreams(id); ++i) streams.push_back(Stream{AcquireChannel()});
  return id;
}

int SdlMixerAudio::LoadSound(int pool, const std::string& fileName) {
  if (!registry_.HasPool(pool)) {
    Log("audio: LoadSound('" + fileName + "') into unknown pool " + std::to_string(pool));
    return 0;
  }
  const std::string key = AudioContent::SoundPath(fileName);
  // The cache holds weak references: loads of one name share a sound while some id keeps it alive,
  // and the definition is read again after the last id is gone.
  std::shared_ptr<SynthSound> sound = soundCache_[key].lock();
  if (!sound) {
    // the definition is read now, so a bad file is reported at once; the worker makes the sound
    std::string error;
    std::optional<SoundDef> def = content_.ReadSound(fileName, error);
    if (!def) {
      Log("audio: " + error);
      // The lookup above created an empty entry under this key.
      soundCache_.erase(key);
      return 0;
    }
    sound = std::make_shared<SynthSound>();
    sound->made = std::make_shared<AudioWorker::Sound>();
    sound->made->def = std::move(*def);
    sound->made->name = key;
    worker_->Add(sound->made);
    soundCache_[key] = sound;
    ++synthesised_;
  }
  const int id = registry_.AddSound(pool, fileName);
  sounds_[id] = sound;
  return id;
}

// Builds the clip on first use, from PCM the worker may still owe. It needs device_, so the device
// must be attached before. A failure is logged once: clearing made lets later plays return at
// once.
bool SdlMixerAudio::MakeClip(SynthSound& sound) {
  if (sound.clip) return true;
  if (!sound.made) return false;
  worker_->Finish(*sound.made);
  if (!sound.made->pcm) {
    Log("audio: " + sound.made->error);
    sound.made.reset();
    return false;
  }
  sound.clip = std::make_unique<MixerClip>(*sound.made->pcm, device_);
  return true;
}

MixerClip* SdlMixerAudio::ClipAtRate(SynthSound& sound, float rate) {
  if (!MakeClip(sound)) return nullptr;
  // Rates are rounded to thousandths so that near-equal ones share a copy: 1.0004 gives key 1000
  // and plays the original, 3 is clamped and gives 2000.
  const long key = std::lround(std::clamp(static_cast<double>(rate), 0.5, 2.0) * 1000.0);
  if (key == 1000) return sound.clip.get();
  std::unique_ptr<MixerClip>& clip = sound.byRate[key];
  if (!clip) clip = std::make_unique<MixerClip>(ResamplePcm(*sound.made->pcm, key / 1000.0), device_);
  return clip.get();
}

// Returns an idle stream if there is one, else the one with the lowest priority, and the oldest
// among equals. With streams of priority 1 (serial 7), 1 (serial 4) and 3, a newcomer of priority
// 1 takes serial 4, while one of priority 0 gets null.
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
  // A NaN would pass through std::clamp unchanged and has no valid rounding to a volume or a rate
  // key.
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(rate)) return 0;
  AwaitDevice();
  if (!open_ || paused_) return 0;
  const SoundRegistry::SoundEntry* entry = registry_.Sound(soundId);
  auto found = sounds_.find(soundId);
  if (!entry || found == sounds_.end()) return 0;
  Stream* stream = PickStream(pools_[entry->pool], priority);
  MixerClip* clip = ClipAtRate(*found->second, rate);
  if (!stream || !clip || !clip->Chunk()) return 0;

  const float l = std::clamp(left, 0.0f, 1.0f);
  // A negative right means the same level as left.
  const float r = right < 0 ? l : std::clamp(right, 0.0f, 1.0f);
  const float loud = std::max(l, r);
  // Stops the old sound before volume and panning change, or its last moments would be heard with
  // the newcomer's settings.
  Mix_HaltChannel(stream->channel);
  const float share = kEffectsMix * (master_ ? kMixHeadroom : 1.0f);
  Mix_Volume(stream->channel, static_cast<int>(std::lround(loud * share * MIX_MAX_VOLUME)));
  // The volume carries the louder side and the panning only the ratio: left 0.5 and right 0.25 pan
  // to 255 and 128. At loudness 0 there is no ratio to take.
  if (loud > 0)
    Mix_SetPanning(stream->channel, static_cast<Uint8>(std::lround(l / loud * 255)),
                   static_cast<Uint8>(std::lround(r / loud * 255)));
  // SDL_mixer counts repeats after the first pass, so 0 plays once and -1 goes on until the
  // channel is halted.
  if (Mix_PlayChannel(stream->channel, clip->Chunk(), loop < 0 ? -1 : loop) < 0) return 0;
  stream->id = registry_.NextId();
  stream->sound = soundId;
  stream->priority = priority;
  stream->serial = ++serial_;
  return stream->id;
}

// Does not wait for the device and gives 0 until it is attached. A paused channel still counts as
// playing.
int SdlMixerAudio::ActiveStreams(int pool) const {
  auto it = pools_.find(pool);
  if (it == pools_.end() || !open_) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                        [](const Stream& s) { return s.channel >= 0 && Mix_Playing(s.channel); }));
}

void SdlMixerAudio::UnloadSound(int soundId) {
  const SoundRegistry::SoundEntry* entry = registry_.Sound(soundId);
  if (!entry) return;
  // The channels stop first, because erasing the last id of a sound frees the clip they are
  // reading.
  for (Stream& s : pools_[entry->pool])
    if (s.sound == soundId && s.channel >= 0) {
      Mix_HaltChannel(s.channel);
      s.sound = 0;
    }
  // The entry pointer refers into the registry and must not be used after this.
  registry_.RemoveSound(soundId);
  sounds_.erase(soundId);
}

void SdlMixerAudio::ReleasePool(int pool) {
  auto it = pools_.find(pool);
  if (it == pools_.end()) return;
  // Channels are released before the pool's sounds are erased, for the same reason as in
  // UnloadSound.
  for (const Stream& s : it->second) ReleaseChannel(s.channel);
  pools_.erase(it);
  for (int id : registry_.RemovePool(pool)) sounds_.erase(id);
}

int SdlMixerAudio::CreateMusicSource() {
  const int id = registry_.NextId();
  music_->Add(id);
  return id;
}

bool SdlMixerAudio::SetMusicClip(int source, const std::string& resourcePath) {
  if (!music_->Has(source)) {
    Log("audio: SetMusicClip('" + resourcePath + "') on unknown source " + std::to_string(source));
    return false;
  }
  return music_->SetClip(source, resourcePath);
}

void SdlMixerAudio::PlayMusic(int source) { music_->Play(source); }
void SdlMixerAudio::PauseMusic(int source) { music_->Pause(source); }
void SdlMixerAudio::StopMusic(int source) { music_->Stop(source); }
void SdlMixerAudio::SetMusicVolume(int source, float volume) { music_->SetVolume(source, volume); }
void SdlMixerAudio::SetMusicLooping(int source, bool loop) { music_->SetLooping(source, loop); }
bool SdlMixerAudio::IsMusicPlaying(int source) const { return music_->IsPlaying(source); }
void SdlMixerAudio::DestroyMusicSource(int source) { music_->Remove(source); }
void SdlMixerAudio::BeginFrame() {
  // Attaches only once the worker reports the device ready, so a frame is not held up by a slow
  // one.
  if (!attached_ && worker_->DeviceReady()) Attach();
  music_->BeginFrame();
}

void SdlMixerAudio::SetPaused(bool paused) {
  music_->SetPaused(paused);
  // Without an open mixer only the flag is kept, for Attach to apply.
  if (paused == paused_ || !open_) {
    paused_ = paused;
    return;
  }
  paused_ = paused;
  if (paused) {
    Mix_Pause(-1);
    return;
  }
  // Resuming all channels at once would also restart tunes that were paused on their own, so those
  // the music lists are left out.
  std::vector<bool> keepPaused(channelUsed_.size(), false);
  for (int channel : music_->PausedChannels()) keepPaused[static_cast<size_t>(channel)] = true;
  for (size_t ch = 0; ch < channelUsed_.size(); ++ch)
    if (!keepPaused[ch]) Mix_Resume(static_cast<int>(ch));
}

}  // namespace engine
