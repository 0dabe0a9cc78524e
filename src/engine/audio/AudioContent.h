#pragma once
#include <optional>
#include <string>

#include "engine/audio/MusicScore.h"
#include "engine/audio/Pcm.h"
#include "engine/audio/SynthTypes.h"

namespace engine {

// Finds and reads the definitions in the content folder. A sound is looked up by
// its file name without folder or extension ("CastSP.mp3" -> Sounds/CastSP.yaml),
// music by its resource path ("Musics/Map01" -> Musics/Map01.yaml).
class AudioContent {
 public:
  explicit AudioContent(std::string contentDir);

  // Relative paths inside the content folder; empty when the name is unusable.
  static std::string SoundPath(const std::string& fileName);
  static std::string MusicPath(const std::string& resourcePath);

  // On failure `error` says which file and line, e.g. "Sounds/Throw.yaml:4: unknown key 'pich'".
  std::optional<SoundDef> ReadSound(const std::string& fileName, std::string& error) const;
  // `text`, when given, receives the definition as written.
  std::optional<MusicDef> ReadMusic(const std::string& resourcePath, std::string& error,
                                    std::string* text = nullptr) const;
  std::optional<Pcm> RenderSoundFile(const std::string& fileName, int sampleRate, std::string& error) const;
  std::optional<Pcm> RenderMusicFile(const std::string& resourcePath, int sampleRate, std::string& error) const;
  // The definition as written, which is what the levels baked at build time are known by.
  bool ReadMusicText(const std::string& resourcePath, std::string& text, std::string& error) const {
    return ReadText(MusicPath(resourcePath), resourcePath, text, error);
  }
  // The tune laid out for playing, without making a sample of it.
  std::optional<MusicScore> ScoreMusicFile(const std::string& resourcePath, int sampleRate, std::string& error,
                                           std::string* text = nullptr) const;

 private:
  bool ReadText(const std::string& relative, const std::string& requested, std::string& text, std::string& error) const;

  std::string dir_;
};

}  // namespace engine
