// Every shipped definition must render to usable, unclipped PCM.
#include <gtest/gtest.h>

#include <filesystem>

#include "AudioTestHelpers.h"
#include "engine/audio/AudioContent.h"
#include "engine/audio/DefinitionParser.h"

using namespace engine;
using namespace audio_test;

namespace {

// Directory order is unspecified, so the names are sorted to make every run go through them alike.
// Files with another extension are passed over, and a missing folder throws.
std::vector<std::string> Stems(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(ContentDir() + "/" + folder))
    if (e.path().extension() == ".yaml") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// An ASSERT in here leaves only this helper, so the calling test goes on with its own checks. The
// peak is taken as a share of 32767: 0.2 is about 6553 and 0.95 about 31128.
void ExpectHealthyLevels(const Pcm& pcm, const std::string& name) {
  ASSERT_GT(pcm.Frames(), 0u) << name;
  const double peak = pcm.Peak() / 32767.0;
  EXPECT_GE(peak, 0.2) << name;
  EXPECT_LE(peak, 0.95) << name;
  // Stops at the first clipped sample, where an EXPECT could report thousands. The cast to int
  // lets -32768 become 32768.
  for (int16_t s : pcm.samples) ASSERT_LT(std::abs(static_cast<int>(s)), 32767) << name << " clips";
}

}  // namespace

// Names go in with the game's .mp3 ending although the definitions are .yaml files. They are only
// read here; the next two tests render whatever the folders hold.
TEST(AudioContent, TheGameFindsEveryNameItAsksFor) {
  const char* sounds[] = {"CastSP", "Catch", "Dash", "Goal", "Lift", "QuickEffect", "Throw",
                          "WallHit", "Point", "Set", "Slide", "MenuBipDefault", "MenuBipSelect",
                          "MenuBipConfirm", "MenuBipReturn", "MenuBipGoTo", "SwitchTVON",
                          "NamePresentation", "BorderMovement"};
  const AudioContent content(ContentDir());
  std::string error;
  for (const char* s : sounds) EXPECT_TRUE(content.ReadSound(std::string(s) + ".mp3", error)) << s << ": " << error;
  for (const char* m : {"Musics/Map01", "Musics/MatchEndWin", "Musics/MatchEndLoose"})
    EXPECT_TRUE(content.ReadMusic(m, error)) << m << ": " << error;
}

TEST(AudioContent, EverySoundRendersShortAndUnclipped) {
  const AudioContent content(ContentDir());
  const std::vector<std::string> names = Stems("Sounds");
  // An empty folder would skip the loop and pass without checking anything.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    std::string error;
    const std::optional<Pcm> pcm = content.RenderSoundFile(name + ".mp3", kSynthRate, error);
    ASSERT_TRUE(pcm) << error;
    ExpectHealthyLevels(*pcm, name);
    const double seconds = static_cast<double>(pcm->Frames()) / pcm->rate;
    EXPECT_GE(seconds, 0.05) << name;
    EXPECT_LE(seconds, 1.2) << name;
    // the envelope lands on zero, so the end of a sound never clicks
    EXPECT_LT(std::abs(pcm->samples[pcm->samples.size() - 1]), 200) << name;
  }
}

TEST(AudioContent, EveryMusicRendersAndJoinsItsStart) {
  const AudioContent content(ContentDir());
  const std::vector<std::string> names = Stems("Musics");
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    std::string error;
    const std::optional<Pcm> pcm = content.RenderMusicFile("Musics/" + name, kSynthRate, error);
    ASSERT_TRUE(pcm) << error;
    ExpectHealthyLevels(*pcm, name);
    // The loop flag is taken from the definition, so the file is read once more beside its
    // rendering.
    const std::optional<MusicDef> def = content.ReadMusic("Musics/" + name, error);
    ASSERT_TRUE(def);
    const double seconds = static_cast<double>(pcm->Frames()) / pcm->rate;
    // True only for names that start with Map. This comes first because a court's tune loops too
    // and would otherwise be held to the 16 to 32 seconds of other loops.
    if (name.rfind("Map", 0) == 0) {
      // a court's tune plays through a match of minutes: about a minute before it repeats
      EXPECT_TRUE(def->loop) << name;
      EXPECT_GE(seconds, 50.0) << name;
      EXPECT_LE(seconds, 75.0) << name;
    } else if (def->loop) {
      EXPECT_GE(seconds, 16.0) << name;
      EXPECT_LE(seconds, 32.0) << name;
    } else {
      EXPECT_GE(seconds, 2.0) << name;
      EXPECT_LE(seconds, 6.0) << name;
    }
    // looping replays frame 0 right after the last frame: the jump there must be
    // no larger than the tune's own steps (a jingle starts and ends near silence)
    for (int ch = 0; ch < 2; ++ch) {
      // Samples alternate left and right, so with 1000 frames the left seam compares samples 1998
      // and 0, and the right one 1999 and 1.
      const int seam = std::abs(pcm->samples[2 * (pcm->Frames() - 1) + ch] - pcm->samples[ch]);
      EXPECT_LE(seam, LargestStep(*pcm, ch)) << name;
      // A fixed bound of about 3276 as well, since a tune with large steps of its own would let a
      // large seam through the check above.
      EXPECT_LT(seam, 0.1 * 32767) << name;
    }
  }
}
