/*
 * Ties a scene component to one music source in the audio backend, made on first need and
 * destroyed with the component. The public fields hold the settings, and the setters update both
 * them and the backend. With no backend the setters still store their values, and the other calls
 * do nothing.
 */
#include "engine/audio/MusicSource.h"

#include "engine/audio/AudioBackend.h"

namespace engine {

// source_ and loadedClip_ are left out, so a copy makes its own backend source and does not
// destroy the original's.
MusicSource::MusicSource(const MusicSource& o)
    : ComponentOf<MusicSource>(o), Clip(o.Clip), Volume(o.Volume), Loop(o.Loop), PlayOnStart(o.PlayOnStart) {}

void MusicSource::Ensure() {
  AudioBackend* a = Svc().audio;
  if (!a || source_ != 0) return;
  source_ = a->CreateMusicSource();
  a->SetMusicVolume(source_, Volume);
  a->SetMusicLooping(source_, Loop);
}

void MusicSource::Awake() { Ensure(); }

void MusicSource::Start() {
  if (PlayOnStart) Play();
}

void MusicSource::OnDestroy() {
  if (AudioBackend* a = Svc().audio; a && source_) a->DestroyMusicSource(source_);
  source_ = 0;
}

void MusicSource::Play() {
  Ensure();
  AudioBackend* a = Svc().audio;
  if (!a || !source_ || Clip.empty()) return;
  // Clip is a public field and may have been assigned directly, so it is compared with the last
  // one the backend accepted.
  if (loadedClip_ != Clip) {
    if (!a->SetMusicClip(source_, Clip)) return;
    loadedClip_ = Clip;
  }
  a->PlayMusic(source_);
}

void MusicSource::Pause() {
  if (AudioBackend* a = Svc().audio; a && source_) a->PauseMusic(source_);
}

void MusicSource::Stop() {
  if (AudioBackend* a = Svc().audio; a && source_) a->StopMusic(source_);
}

void MusicSource::SetVolume(float v) {
  Volume = v < 0 ? 0 : (v > 1 ? 1 : v);
  Ensure();
  if (AudioBackend* a = Svc().audio; a && source_) a->SetMusicVolume(source_, Volume);
}

void MusicSource::SetLoop(bool loop) {
  Loop = loop;
  Ensure();
  if (AudioBackend* a = Svc().audio; a && source_) a->SetMusicLooping(source_, loop);
}

bool MusicSource::SetClip(const std::string& resourcePath) {
  Clip = resourcePath;
  Ensure();
  AudioBackend* a = Svc().audio;
  if (!a || !source_) return false;
  if (!a->SetMusicClip(source_, Clip)) return false;
  loadedClip_ = Clip;
  return true;
}

bool MusicSource::IsPlaying() const {
  AudioBackend* a = Svc().audio;
  return a && source_ && a->IsMusicPlaying(source_);
}

}  // namespace engine
