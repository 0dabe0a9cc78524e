// A tune made a block at a time, as the mixer's thread plays it, is the tune rendered whole:
// the same samples, a loop's tails over its start from the first round on, a jingle's kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "AudioTestHelpers.h"
#include "engine/audio/AudioContent.h"
#include "engine/audio/DefinitionParser.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/MusicScanner.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/Synthesizer.h"

using namespace engine;
using namespace audio_test;

namespace {

const std::string kInstruments =
    "instruments:\n"
    "  lead: {wave: square, duty: 0.3, pitch: 440, vibrato: {rate: 6, depth: 0.3, delay: 0.02},\n"
    "         lowpass: {from: 3000, to: 800, resonance: 2},\n"
    "         envelope: {attack: 0.005, decay: 0.05, sustain: 0.5, release: 0.15}, gate: 0.8}\n"
    "  pad: {voices: [{wave: saw, pitch: 220, envelope: {attack: 0.02, decay: 0, sustain: 1, release: 0.3}},\n"
    "                 {wave: triangle, pitch: 440, start: 0.01, pan: 0.5,\n"
    "                  envelope: {decay: 0.1, sustain: 0.3, release: 0.2}}]}\n"
    "  hat: {wave: noise, highpass: 6000, seed: 9, envelope: {decay: 0.03, release: 0.01}}\n"
    "  kick: {wave: sine, pitch: 150, slide: {to: 45, time: 0.05}, envelope: {decay: 0.1}}\n"
    "  drone: {wave: triangle, pitch: 220, envelope: {attack: 0.01, decay: 0, sustain: 1, release: 0.6}}\n"
    "  echo: {voices: [{wave: sine, pitch: 330, envelope: {decay: 0.05, release: 0.05}},\n"
    "                  {wave: sine, pitch: 660, start: 0.3, envelope: {decay: 0.05, release: 0.02}}]}\n";

MusicDef Tune(const std::string& head, const std::string& tracks) {
  return ParseMusicDefinition(head + "\n" + kInstruments + "tracks:\n" + tracks);
}

std::shared_ptr<MusicTune> Measured(const MusicDef& def) {
  auto tune = std::make_shared<MusicTune>(ScoreMusic(def, kSynthRate));
  const std::atomic<bool> stop{false};
  tune->SetLoudest(*MeasureLoudest(tune->Score(), stop));
  return tune;
}

// The mixer asks for uneven runs: a note may begin or end anywhere inside one.
std::vector<int16_t> Play(MusicPlayer& player, long frames) {
  static constexpr long kRuns[] = {1, 37, 512, 4096, 3, 1000};
  std::vector<int16_t> out(static_cast<size_t>(2 * frames));
  long done = 0;
  for (size_t k = 0; done < frames; ++k) {
    const long n = std::min(kRuns[k % std::size(kRuns)], frames - done);
    player.Fill(out.data() + 2 * done, n);
    done += n;
  }
  return out;
}

std::vector<int16_t> Repeated(const Pcm& pcm, long frames) {
  std::vector<int16_t> out;
  for (long f = 0; f < frames; ++f)
    for (int c = 0; c < 2; ++c) out.push_back(pcm.samples[2 * (static_cast<size_t>(f) % pcm.Frames()) + c]);
  return out;
}

// The first frame where two runs of samples differ, or -1.
long FirstDifference(const std::vector<int16_t>& got, const std::vector<int16_t>& want) {
  if (got.size() != want.size()) return static_cast<long>(std::min(got.size(), want.size()) / 2);
  const auto at = std::mismatch(got.begin(), got.end(), want.begin());
  return at.first == got.end() ? -1 : static_cast<long>(at.first - got.begin()) / 2;
}

}  // namespace

TEST(MusicStream, PlaysTheSamplesOfTheWholeTune) {
  struct Case {
    const char* name;
    MusicDef def;
  } cases[] = {
      // chords, a filter sweep, a slide, vibrato and noise; the last notes ring on over the start
      {"loop", Tune("tempo: 150",
                    "  - {instrument: lead, pan: -0.3, notes: \"C5 8 E5 8 G5 4 R 4 B4+D5 4\"}\n"
                    "  - {instrument: pad, gain: 0.6, transpose: -12, notes: \"R 2 C4+E4+G4 2\"}\n"
                    "  - {instrument: hat, notes: \"[ x 8 ]x8\"}\n"
                    "  - {instrument: kick, notes: \"x 4 x 4 x 4 x 4\"}\n")},
      // a release three times the loop: the note overlaps itself round after round
      {"longer than the loop", Tune("tempo: 240",
                                    "  - {instrument: drone, notes: \"A3 4\"}\n"
                                    "  - {instrument: kick, notes: \"R 8 x 8\"}\n")},
      // a voice that starts past the end of its loop sounds in the next round
      {"late voice", Tune("tempo: 240", "  - {instrument: echo, notes: \"x 4\"}\n")},
      // a jingle keeps its tails after the last beat and never wraps them
      {"jingle", Tune("tempo: 180\nloop: false",
                      "  - {instrument: lead, notes: \"C5 8 E5 8 G5 4 C6 2\"}\n"
                      "  - {instrument: pad, notes: \"C4+E4+G4 1\"}\n")},
  };
  for (const Case& c : cases) {
    const Pcm whole = RenderMusic(c.def);
    const long frames = static_cast<long>(whole.Frames());
    const std::shared_ptr<MusicTune> tune = Measured(c.def);

    MusicPlayer again(tune, true);
    EXPECT_EQ(FirstDifference(Play(again, frames * 5 / 2), Repeated(whole, frames * 5 / 2)), -1) << c.name;
    EXPECT_FALSE(again.Ended()) << c.name;

    MusicPlayer once(tune, false);
    std::vector<int16_t> played = Play(once, frames + 700);
    EXPECT_TRUE(once.Ended()) << c.name;
    EXPECT_TRUE(std::all_of(played.begin() + 2 * frames, played.end(), [](int16_t s) { return s == 0; })) << c.name;
    played.resize(static_cast<size_t>(2 * frames));
    EXPECT_EQ(FirstDifference(played, whole.samples), -1) << c.name;
  }
}

TEST(MusicStream, WaitsQuietlyForItsLevelThenStartsFromTheTop) {
  const MusicDef def = Tune("tempo: 240", "  - {instrument: drone, notes: \"A3 4\"}\n");
  const Pcm whole = RenderMusic(def);
  auto tune = std::make_shared<MusicTune>(ScoreMusic(def, kSynthRate));
  MusicPlayer player(tune, false);
  const std::vector<int16_t> before = Play(player, 5000);
  EXPECT_TRUE(std::all_of(before.begin(), before.end(), [](int16_t s) { return s == 0; }));
  EXPECT_FALSE(player.Ended());

  const std::atomic<bool> stop{false};
  tune->SetLoudest(*MeasureLoudest(tune->Score(), stop));
  EXPECT_EQ(FirstDifference(Play(player, static_cast<long>(whole.Frames())), whole.samples), -1);
  EXPECT_TRUE(player.Ended());
}

TEST(MusicStream, TheScannerMeasuresInTheBackgroundAndStopsWhenItGoes) {
  const MusicDef def = Tune("tempo: 150", "  - {instrument: lead, notes: \"C5 8 E5 8 G5 4 R 4 B4+D5 4\"}\n");
  const std::atomic<bool> stop{false};
  auto small = std::make_shared<MusicTune>(ScoreMusic(def, kSynthRate));
  auto dropped = std::make_shared<MusicTune>(ScoreMusic(def, kSynthRate));
  {
    MusicScanner scanner;
    scanner.Add(dropped);
    scanner.Add(small);
    dropped.reset();  // nobody wants it any more: skipped
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!small->Loudest() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(small->Loudest());
  EXPECT_EQ(*small->Loudest(), *MeasureLoudest(small->Score(), stop));
  EXPECT_NEAR(PeakScale(*small->Loudest(), small->Score().peak) * *small->Loudest(), RenderMusic(def).Peak(), 0.5);

  // a long tune still being measured when the scanner goes is left unmeasured, not waited for
  std::string error;
  std::optional<MusicScore> score = AudioContent(ContentDir()).ScoreMusicFile("Musics/Map06", kSynthRate, error);
  ASSERT_TRUE(score) << error;
  auto longTune = std::make_shared<MusicTune>(std::move(*score));
  {
    MusicScanner scanner;
    scanner.Add(longTune);
  }
  EXPECT_FALSE(longTune->Loudest());
}

TEST(MusicStream, AScannerWithoutAThreadMeasuresInSlicesOfTheCallersFrames) {
  const MusicDef def = Tune("tempo: 150", "  - {instrument: lead, notes: \"C5 8 E5 8 G5 4 R 4 B4+D5 4\"}\n");
  const std::atomic<bool> stop{false};
  auto first = std::make_shared<MusicTune>(ScoreMusic(def, kSynthRate));
  auto dropped = std::make_shared<MusicTune>(ScoreMusic(def, kSynthRate));
  auto second = std::make_shared<MusicTune>(ScoreMusic(def, kSynthRate));
  MusicScanner scanner(false);
  scanner.Add(first);
  scanner.Add(dropped);
  scanner.Add(second);
  dropped.reset();
  EXPECT_FALSE(first->Loudest());  // nothing happens until the caller gives it time
  int pumps = 0;
  while (!second->Loudest() && pumps < 10000) {
    scanner.Pump(1);
    ++pumps;
    // one tune after the other, never both finished by the same slice
    if (!first->Loudest()) {
      EXPECT_FALSE(second->Loudest());
    }
  }
  ASSERT_TRUE(first->Loudest());
  ASSERT_TRUE(second->Loudest());
  EXPECT_GT(pumps, 2);
  EXPECT_EQ(*first->Loudest(), *MeasureLoudest(first->Score(), stop));
  EXPECT_EQ(*second->Loudest(), *first->Loudest());
}
