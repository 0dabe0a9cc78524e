// Playing at another rate: the length scales exactly, the sound survives.
#include <gtest/gtest.h>

#include "AudioTestHelpers.h"
#include "engine/audio/DefinitionParser.h"
#include "engine/audio/Synthesizer.h"

using namespace engine;
using namespace audio_test;

TEST(Resample, LengthIsDividedByTheRate) {
  const Pcm pcm = RenderSound(ParseSoundDefinition(
      "voices: [{wave: triangle, pitch: 500, envelope: {attack: 0.01, decay: 0.2, sustain: 0.5, length: 0.3}}]"));
  struct Case {
    double rate;
    double expectRate;  // after clamping to 0.5 .. 2
  } cases[] = {{0.65, 0.65}, {0.5, 0.5}, {1.37, 1.37}, {2.0, 2.0}, {0.1, 0.5}, {9.0, 2.0}};
  for (const Case& c : cases) {
    const Pcm out = ResamplePcm(pcm, c.rate);
    EXPECT_NEAR(static_cast<double>(out.Frames()), pcm.Frames() / c.expectRate, 1.0) << c.rate;
    EXPECT_EQ(out.rate, pcm.rate);
    // the pitch moves with the rate, and the level stays
    const double inPitch = ZeroCrossings(pcm, 0, pcm.Frames()) / static_cast<double>(pcm.Frames());
    const double outPitch = ZeroCrossings(out, 0, out.Frames()) / static_cast<double>(out.Frames());
    EXPECT_NEAR(outPitch / inPitch, c.expectRate, 0.02 * c.expectRate) << c.rate;
    EXPECT_NEAR(out.Peak(), pcm.Peak(), 0.05 * pcm.Peak()) << c.rate;
  }
  EXPECT_EQ(ResamplePcm(pcm, 1.0).samples, pcm.samples);
}
