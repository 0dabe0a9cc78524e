#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Plays music from a scene object (a scene's tune, a jingle, a backdrop that outlives scenes).
// Several can play at once; the source goes with its object.
class MusicSource : public ComponentOf<MusicSource> {
 public:
  static constexpr const char* kTypeName = "MusicSource";
  std::string Clip;        // resource path, "Musics/Map01"
  float Volume = 1.0f;
  bool Loop = true;
  bool PlayOnStart = false;

  MusicSource() = default;
  MusicSource(const MusicSource& o);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Play();
  void Pause();
  void Stop();
  void SetVolume(float v);
  void SetLoop(bool loop);
  bool SetClip(const std::string& resourcePath);  // false when the clip does not exist
  bool IsPlaying() const;

 private:
  void Ensure();
  int source_ = 0;
  std::string loadedClip_;
};

}  // namespace engine
