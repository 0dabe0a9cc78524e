// The synthesiser: lengths follow the envelopes, pitches are right, filters and
// normalisation do what the definition says.
#include <gtest/gtest.h>

#include "AudioTestHelpers.h"
#include "engine/audio/DefinitionError.h"
#include "engine/audio/DefinitionParser.h"
#include "engine/audio/Synthesizer.h"

using namespace engine;
using namespace audio_test;

namespace {
Pcm Render(const std::string& yaml) { return RenderSound(ParseSoundDefinition(yaml)); }
}  // namespace

TEST(Synth, LengthFollowsTheEnvelope) {
  struct Case {
    const char* yaml;
    double seconds;
  } cases[] = {
      // a pluck holds for attack + decay, then releases
      {"voices: [{wave: sine, envelope: {attack: 0.01, decay: 0.1, sustain: 0.3, release: 0.05}}]", 0.16},
      // an explicit key length replaces attack + decay
      {"voices: [{wave: saw, envelope: {attack: 0.01, decay: 0.1, sustain: 0.5, length: 0.3, release: 0.1}}]", 0.4},
      // a late voice makes the sound longer than its first one
      {"voices: [{wave: sine, envelope: {decay: 0.1, release: 0.02}},"
       " {wave: square, start: 0.25, envelope: {decay: 0.1, release: 0.05}}]", 0.25 + 0.102 + 0.05},
  };
  for (const Case& c : cases) {
    const Pcm pcm = Render(c.yaml);
    EXPECT_NEAR(static_cast<double>(pcm.Frames()), c.seconds * kSynthRate, 1.0) << c.yaml;
    // still sounding shortly before the end of the release, silent at its end
    const size_t end = pcm.Frames();
    EXPECT_GT(Rms(pcm, end - end / 8 - 200, end - end / 8), 10.0) << c.yaml;
    EXPECT_LT(std::abs(pcm.samples[2 * (end - 1)]), 50) << c.yaml;
  }
}

TEST(Synth, EveryWaveformPlaysItsPitch) {
  for (const char* wave : {"sine", "square", "triangle", "saw"}) {
    const Pcm pcm = Render(std::string("voices: [{wave: ") + wave +
                           ", pitch: 441, envelope: {attack: 0.01, decay: 0, sustain: 1, length: 0.5}}]");
    // 0.4 s in the steady part: 441 periods per second, two crossings each
    EXPECT_NEAR(ZeroCrossings(pcm, 4410, 4410 + 17640), 2 * 441 * 0.4, 4) << wave;
  }
}

TEST(Synth, PitchEnvelopesMoveThePitch) {
  const char* held = "envelope: {attack: 0.005, decay: 0, sustain: 1, length: 0.5}";
  // a slide up an octave: the last quarter is much higher than the first
  Pcm slide = Render(std::string("voices: [{wave: sine, pitch: 300, slide: {to: 600}, ") + held + "}]");
  EXPECT_GT(ZeroCrossings(slide, 16538, 22050), 1.6 * ZeroCrossings(slide, 0, 5512));
  // steps: the second quarter second is an octave above the first
  Pcm steps = Render(std::string("voices: [{wave: sine, pitch: 400, steps: {every: 0.25, semitones: [0, 12]}, ") + held + "}]");
  EXPECT_NEAR(ZeroCrossings(steps, 0, 11025), 200, 3);
  EXPECT_NEAR(ZeroCrossings(steps, 11025, 22050), 400, 3);
  // vibrato wobbles around the note but keeps its average
  Pcm vib = Render(std::string("voices: [{wave: sine, pitch: 400, vibrato: {rate: 8, depth: 1}, ") + held + "}]");
  EXPECT_NEAR(ZeroCrossings(vib, 0, 22050), 400, 12);
  EXPECT_NE(ZeroCrossings(vib, 0, 2756), ZeroCrossings(vib, 2756, 5512));
}

TEST(Synth, FiltersShapeTheNoise) {
  // how much of the signal is in the top end: mean step between samples over RMS
  auto brightness = [](const Pcm& pcm) {
    double steps = 0;
    for (size_t f = 1; f < pcm.Frames(); ++f) steps += std::abs(pcm.samples[2 * f] - pcm.samples[2 * f - 2]);
    return steps / pcm.Frames() / Rms(pcm, 0, pcm.Frames());
  };
  const std::string held = ", envelope: {attack: 0.01, decay: 0, sustain: 1, length: 0.3}}]";
  const double plain = brightness(Render("voices: [{wave: noise" + held));
  const double low = brightness(Render("voices: [{wave: noise, lowpass: 800" + held));
  const double high = brightness(Render("voices: [{wave: noise, highpass: 8000" + held));
  EXPECT_LT(low, plain * 0.3);
  EXPECT_GT(high, plain * 1.2);
}

TEST(Synth, NormalisesToThePeakAndPans) {
  for (const char* gain : {"0.01", "1", "4"}) {
    const Pcm pcm = Render(std::string("voices: [{wave: square, gain: ") + gain + "}, {wave: saw, pitch: 300}]");
    EXPECT_NEAR(pcm.Peak(), 0.8 * 32767, 1) << gain;
  }
  EXPECT_NEAR(Render("peak: 0.5\nvoices: [{wave: triangle}]").Peak(), 0.5 * 32767, 1);
  const Pcm left = Render("voices: [{wave: sine, pan: -1}]");
  EXPECT_GT(Rms(left, 0, left.Frames(), 0), 1000);
  EXPECT_EQ(Rms(left, 0, left.Frames(), 1), 0);
}

TEST(Synth, ASilentDefinitionIsAnError) {
  EXPECT_THROW(Render("voices: [{wave: sine, gain: 0}]"), DefinitionError);
}

TEST(Synth, NoiseIsTheSameEveryTimeAndTheSeedChangesIt) {
  const std::string noise = "voices: [{wave: noise, envelope: {decay: 0.05}";
  EXPECT_EQ(Render(noise + "}]").samples, Render(noise + "}]").samples);
  EXPECT_NE(Render(noise + "}]").samples, Render(noise + ", seed: 7}]").samples);
}

TEST(MusicSynth, NotesPlayAtTheirPitch) {
  struct Case {
    const char* notes;
    int transpose;
    double hz;
  } cases[] = {{"A4 1", 0, 440}, {"A4 1", 12, 880}, {"C5 1", 0, 523.25}, {"A3 1", 0, 220}, {"x 1", 0, 300}};
  for (const Case& c : cases) {
    const std::string yaml = std::string(
                                 "tempo: 60\nloop: false\ninstruments:\n"
                                 "  tone: {wave: sine, pitch: 300, envelope: {decay: 0, sustain: 1, release: 0.01}}\n"
                                 "tracks:\n  - instrument: tone\n    transpose: ") +
                             std::to_string(c.transpose) + "\n    notes: \"" + c.notes + "\"\n";
    const Pcm pcm = RenderMusic(ParseMusicDefinition(yaml));
    // a whole note at 60 bpm lasts 4 s; count over 2 s of it
    EXPECT_NEAR(ZeroCrossings(pcm, 44100, 3 * 44100), 2 * 2 * c.hz, 6) << c.notes << " +" << c.transpose;
  }
}

TEST(MusicSynth, ALoopLastsItsBeatsAndItsTailsWrapToTheStart) {
  const std::string yaml =
      "tempo: 120\ninstruments:\n"
      "  tone: {wave: sine, pitch: 220, envelope: {attack: 0.01, decay: 0, sustain: 1, release: 0.4}}\n"
      "tracks:\n  - instrument: tone\n    notes: \"R 4 R 4 R 4 A3 4\"\n";
  const MusicDef def = ParseMusicDefinition(yaml);
  const Pcm loop = RenderMusic(def);
  EXPECT_EQ(loop.Frames(), 2u * 44100);  // four beats at 120 bpm
  // the release of the last note is heard at the very start of the loop
  EXPECT_GT(Rms(loop, 0, 4410), 0.2 * loop.Peak());
  const int seam = std::abs(loop.samples[2 * (loop.Frames() - 1)] - loop.samples[0]);
  EXPECT_LE(seam, LargestStep(loop) + 1);

  MusicDef once = def;
  once.loop = false;
  const Pcm jingle = RenderMusic(once);
  // the last note starts at 1.5 s, is held 0.45 s (gate 0.9 of a beat), then releases 0.4 s
  EXPECT_NEAR(static_cast<double>(jingle.Frames()), 2.35 * 44100, 1.0);
  EXPECT_LT(Rms(jingle, 0, 4410), 1.0);  // nothing wraps round
}
