#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioContent.h"

using namespace engine;
namespace fs = std::filesystem;

// Sounds and tunes are looked up by the names the game asks for: a name too long for the file
// system, or a pipe where a file should be, is an error naming the file, never a throw or a wait.
TEST(AudioLookup, NamesThatCannotBeOpenedSaySoAndWhy) {
  fs::path dir = fs::temp_directory_path() / ("dd-audio-" + std::to_string(getpid()));
  fs::create_directories(dir / "Sounds");
  ASSERT_EQ(mkfifo((dir / "Sounds" / "Pipe.yaml").c_str(), 0600), 0);
  AudioContent audio(dir.string());
  struct Case {
    std::string name;
    const char* says;
  };
  const Case cases[] = {
      {"Missing.wav", "Sounds/Missing.yaml: cannot open it (asked for 'Missing.wav')"},
      {"Pipe.wav", "Sounds/Pipe.yaml: cannot open it (not a file)"},
      {std::string(300, 'a') + ".wav", "(File name too long)"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(audio.ReadSound(c.name, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  fs::remove_all(dir);
}
