/*
 * Turns a requested sound or music name into a YAML file of the content folder, reads it and
 * parses it, then renders or scores the result if asked. The Render and Score methods build on
 * ReadSound and ReadMusic, which both go through ReadText. A step that fails fills `error` and
 * returns nothing, and the steps above pass that on unchanged. DefinitionError is caught here and
 * becomes text with the file and line.
 */
#include "engine/audio/AudioContent.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/DefinitionError.h"
#include "engine/audio/DefinitionParser.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/Synthesizer.h"

namespace engine {

namespace {

// Only a dot after the last slash counts, so "a.b/c" stays whole, and only the last one is cut:
// "Map.v2.mp3" becomes "Map.v2".
std::string StripExtension(std::string name) {
  const size_t slash = name.find_last_of('/');
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
  return name;
}

// Refuses an empty name, a leading slash, any backslash and ".." anywhere, even inside a word such
// as "a..b".
bool SafeName(const std::string& s) {
  return !s.empty() && s.find("..") == std::string::npos && s.find('\\') == std::string::npos && s[0] != '/';
}

// A line of 0 or less means the error has no line, and the number is then left out.
std::string Located(const std::string& path, const DefinitionError& e) {
  return path + (e.Line() > 0 ? ":" + std::to_string(e.Line()) : "") + ": " + e.what();
}

}  // namespace

AudioContent::AudioContent(std::string contentDir) : dir_(std::move(contentDir)) {}

// Folders are dropped at either kind of slash, so "fx/Throw.mp3" and "fx\Throw.mp3" both give
// "Sounds/Throw.yaml".
std::string AudioContent::SoundPath(const std::string& fileName) {
  const size_t slash = fileName.find_last_of("/\\");
  const std::string stem = StripExtension(slash == std::string::npos ? fileName : fileName.substr(slash + 1));
  return SafeName(stem) ? "Sounds/" + stem + ".yaml" : "";
}

// Folders are kept here, unlike for sounds; a bare "Map01" is taken to lie in Musics.
std::string AudioContent::MusicPath(const std::string& resourcePath) {
  std::string stem = StripExtension(resourcePath);
  if (stem.find('/') == std::string::npos) stem = "Musics/" + stem;
  return SafeName(stem) ? stem + ".yaml" : "";
}

bool AudioContent::ReadText(const std::string& relative, const std::string& requested, std::string& text,
                            std::string& error) const {
  // SoundPath and MusicPath return an empty path for a name they refuse.
  if (relative.empty()) {
    error = "'" + requested + "' is not a usable sound name";
    return false;
  }
  const std::string path = dir_ + "/" + relative;
  // only a plain file: a pipe under a sound's name would block the read for ever
  std::error_code ec;
  // The overload with an error code reports trouble through `ec` instead of throwing.
  const bool plain = std::filesystem::is_regular_file(path, ec);
  std::ifstream in;
  if (plain) in.open(path, std::ios::binary);
  if (!plain || !in) {
    // A file that is simply absent gets no extra reason; other system errors and things that are
    // not plain files do.
    std::string why;
    if (ec && ec != std::errc::no_such_file_or_directory)
      why = " (" + ec.message() + ")";
    else if (!ec && !plain)
      why = " (not a file)";
    error = relative + ": cannot open it" + why + " (asked for '" + requested + "')";
    return false;
  }
  std::ostringstream ss;
  // An empty file counts as read and gives an empty text, which is left to the parser to judge.
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

std::optional<SoundDef> AudioContent::ReadSound(const std::string& fileName, std::string& error) const {
  const std::string path = SoundPath(fileName);
  std::string text;
  if (!ReadText(path, fileName, text, error)) return std::nullopt;
  try {
    return ParseSoundDefinition(text);
  } catch (const DefinitionError& e) {
    error = Located(path, e);
  }
  return std::nullopt;
}

std::optional<MusicDef> AudioContent::ReadMusic(const std::string& resourcePath, std::string& error,
                                                std::string* textOut) const {
  const std::string path = MusicPath(resourcePath);
  std::string text;
  if (!ReadText(path, resourcePath, text, error)) return std::nullopt;
  try {
    std::optional<MusicDef> def = ParseMusicDefinition(text);
    // Handed out only after parsing succeeded, so a malformed file leaves the caller's text alone.
    if (textOut) *textOut = std::move(text);
    return def;
  } catch (const DefinitionError& e) {
    error = Located(path, e);
  }
  return std::nullopt;
}

// Rendering can find faults that parsing did not, so it has its own catch, which names the same
// file.
std::optional<Pcm> AudioContent::RenderSoundFile(const std::string& fileName, int sampleRate, std::string& error) const {
  const std::optional<SoundDef> def = ReadSound(fileName, error);
  if (!def) return std::nullopt;
  try {
    return RenderSound(*def, sampleRate);
  } catch (const DefinitionError& e) {
    error = Located(SoundPath(fileName), e);
  }
  return std::nullopt;
}

std::optional<Pcm> AudioContent::RenderMusicFile(const std::string& resourcePath, int sampleRate, std::string& error) const {
  const std::optional<MusicDef> def = ReadMusic(resourcePath, error);
  if (!def) return std::nullopt;
  try {
    return RenderMusic(*def, sampleRate);
  } catch (const DefinitionError& e) {
    error = Located(MusicPath(resourcePath), e);
  }
  return std::nullopt;
}

// `text` is filled by ReadMusic, so it may hold the definition even when scoring then fails and
// nothing is returned.
std::optional<MusicScore> AudioContent::ScoreMusicFile(const std::string& resourcePath, int sampleRate,
                                                       std::string& error, std::string* text) const {
  const std::optional<MusicDef> def = ReadMusic(resourcePath, error, text);
  if (!def) return std::nullopt;
  try {
    return ScoreMusic(*def, sampleRate);
  } catch (const DefinitionError& e) {
    error = Located(MusicPath(resourcePath), e);
  }
  return std::nullopt;
}

}  // namespace engine
