// The tunes' levels measured by the build: kept exactly, found only for the text and rate they
// were measured for, a damaged file costing only its bad lines, and the build's own file in
// step with the content and with what the game would measure.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "AudioTestHelpers.h"
#include "engine/audio/AudioContent.h"
#include "engine/audio/MusicScanner.h"
#include "engine/audio/TuneLevels.h"

using namespace engine;
using namespace audio_test;

namespace {

std::string TempFile(const std::string& name) { return ::testing::TempDir() + name; }

TEST(TuneLevels, KeepsWhatWasMeasuredForThatTextAndRateOnly) {
  const uint64_t tune = TuneLevels::Key("tempo: 120\n", kSynthRate);
  EXPECT_NE(TuneLevels::Key("tempo: 121\n", kSynthRate), tune);  // an edited file is measured again
  EXPECT_NE(TuneLevels::Key("tempo: 120\n", 48000), tune);       // so is another device rate
  TuneLevels levels;
  levels.Set(tune, 1.83927488f);
  levels.Set(1, 0.1f);
  const std::string path = TempFile("levels-roundtrip");
  ASSERT_TRUE(levels.Write(path));
  const TuneLevels read = TuneLevels::Read(path);
  EXPECT_EQ(read.Find(tune), 1.83927488f);  // exactly: the tune is scaled by it
  EXPECT_EQ(read.Find(1), 0.1f);
  EXPECT_FALSE(read.Find(2));
  EXPECT_TRUE(TuneLevels::Read(TempFile("levels-none")).Empty());
}

TEST(TuneLevels, ADamagedFileLosesOnlyItsBadLines) {
  const std::string path = TempFile("levels-damaged");
  std::ofstream(path) << "00000000000000aa 1.5\n"
                      << "not a line\n"
                      << "00000000000000bb nan\n"
                      << "00000000000000cc -1\n"
                      << "00000000000000dd 1.25 and more\n"
                      << "00000000000000ee 0.75";  // no end of line: a cut file
  const TuneLevels read = TuneLevels::Read(path);
  EXPECT_EQ(read.Find(0xaa), 1.5f);
  EXPECT_EQ(read.Find(0xee), 0.75f);
  for (uint64_t bad : {0xbbull, 0xccull, 0xddull}) EXPECT_FALSE(read.Find(bad)) << std::hex << bad;
}

TEST(TuneLevels, TheBuildMeasuredEveryTuneAsTheGameWould) {
  const TuneLevels baked = TuneLevels::Read(std::string(DD_PICTURES_DIR_TEST) + "/" + TuneLevels::kFileName);
  const AudioContent content(ContentDir());
  int tunes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() + "/Musics")) {
    const std::string name = "Musics/" + entry.path().stem().string();
    std::string text, error;
    ASSERT_TRUE(content.ReadMusicText(name, text, error)) << error;
    const std::optional<float> level = baked.Find(TuneLevels::Key(text, kSynthRate));
    ASSERT_TRUE(level) << name << ": not measured by the build as it stands";
    if (tunes++ > 0) continue;  // one is played through: a tune takes a good part of a second
    const std::atomic<bool> never{false};
    EXPECT_EQ(*level, MeasureLoudest(*content.ScoreMusicFile(name, kSynthRate, error), never)) << name;
  }
  EXPECT_GT(tunes, 0);
}

}  // namespace
