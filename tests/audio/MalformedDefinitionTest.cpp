// A broken definition never crashes: the load fails with one log line that says
// which file and line to fix.
#include <gtest/gtest.h>

#include "AudioTestHelpers.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"

using namespace engine;
using namespace audio_test;

// Every case goes through both backends, the recorder and the mixer, and must give the same
// refusal with exactly one log line.
TEST(MalformedDefinitions, FailWithTheFileAndLine) {
  struct Case {
    const char* name;
    // Matched as part of the log line. An ending of ": " right after the file name means that no
    // line number is given, as for a file that cannot be opened. For ../Secret.mp3 the reported
    // path stays inside Sounds.
    const char* where;  // expected "file:line" (or just the file)
    const char* says;
    bool rendering = false;  // only the mixer finds it: it renders sounds and lays out tunes, the recorder neither
  } cases[] = {
      {"BadYaml.wav", "Sounds/BadYaml.yaml:4", "not valid YAML"},
      {"UnknownWave.mp3", "Sounds/UnknownWave.yaml:3", "unknown wave 'sqare'"},
      {"UnknownKey.mp3", "Sounds/UnknownKey.yaml:4", "unknown key 'pich'"},
      {"DutyOutOfRange.mp3", "Sounds/DutyOutOfRange.yaml:3", "duty is 1.5"},
      {"NotANumber.mp3", "Sounds/NotANumber.yaml:3", "attack must be a number"},
      {"NoVoices.mp3", "Sounds/NoVoices.yaml:1", "missing 'voices'"},
      {"EmptyVoices.mp3", "Sounds/EmptyVoices.yaml:1", "at least one voice"},
      {"NotAMap.mp3", "Sounds/NotAMap.yaml:1", "must be a map"},
      {"SlideWithoutTarget.mp3", "Sounds/SlideWithoutTarget.yaml:4", "needs 'to'"},
      {"TooManyVoices.mp3", "Sounds/TooManyVoices.yaml:8", "more than 200 s to synthesise"},
      {"Silent.mp3", "Sounds/Silent.yaml: ", "renders to silence", true},
      {"Missing.mp3", "Sounds/Missing.yaml: ", "cannot open"},
      {"../Secret.mp3", "Sounds/Secret.yaml", "cannot open"},
      {"Musics/UnknownInstrument", "Musics/UnknownInstrument.yaml:6", "unknown instrument 'leed'"},
      {"Musics/BadNote", "Musics/BadNote.yaml:7", "'H4' is not a note"},
      {"Musics/BarTooLong", "Musics/BarTooLong.yaml:8", "bar lasts 5"},
      {"Musics/TracksDiffer", "Musics/TracksDiffer.yaml:6", "lasts 5.000000 beats"},
      {"Musics/UnclosedRepeat", "Musics/UnclosedRepeat.yaml:7", "never closed"},
      {"Musics/SelfPattern", "Musics/SelfPattern.yaml:4", "nest too deep"},
      {"Musics/TooLong", "Musics/TooLong.yaml:5", "more than 600"},
      {"Musics/TooMuchToRender", "Musics/TooMuchToRender.yaml:6", "to synthesise"},
      {"Musics/NoTracks", "Musics/NoTracks.yaml:1", "'tracks'"},
      {"Musics/Muted", "Musics/Muted.yaml: ", "renders to silence", true},
      {"Musics/Absent", "Musics/Absent.yaml: ", "cannot open"},
  };
  // Has to come before the mixer is made, which opens the device. The final 1 replaces a driver
  // already set in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Both backends write here through the callback's reference, so it is declared before them and
  // outlives them.
  std::vector<std::string> log;
  auto collect = [&](const std::string& line) { log.push_back(line); };
  NullAudio null(FixtureDir(), collect);
  SdlMixerAudio mixer(FixtureDir(), collect);
  ASSERT_TRUE(mixer.IsOpen());
  for (AudioBackend* audio : {static_cast<AudioBackend*>(&null), static_cast<AudioBackend*>(&mixer)}) {
    for (const Case& c : cases) {
      if (c.rendering && audio == &null) continue;
      // Emptied for each case, so the count below covers this one definition on this one backend.
      log.clear();
      const std::string name = c.name;
      if (name.rfind("Musics/", 0) == 0) {
        const int source = audio->CreateMusicSource();
        EXPECT_FALSE(audio->SetMusicClip(source, name)) << name;
        // Playing a source whose clip was refused must start nothing, and must not log the failure
        // a second time.
        audio->PlayMusic(source);
        EXPECT_FALSE(audio->IsMusicPlaying(source)) << name;
        audio->DestroyMusicSource(source);
      } else {
        const int pool = audio->CreatePool(4);
        // 0 is the handle of a failed load. A definition that renders to silence may still get
        // another handle here, and then fails in PlaySound.
        const int sound = audio->LoadSound(pool, name);
        // a definition that reads well can only fail once it is made, when it is first played
        if (!c.rendering) {
          EXPECT_EQ(sound, 0) << name;
        }
        // For a failed load this plays handle 0, which must return 0 and add no log line.
        EXPECT_EQ(audio->PlaySound(sound, 1, 1, 0, 0, 1), 0) << name;
        audio->ReleasePool(pool);
      }
      // Checked after the source or pool is gone, so a line logged during clean-up would count
      // too. It also guards log[0]: with an empty log the test ends here.
      ASSERT_EQ(log.size(), 1u) << name;
      EXPECT_NE(log[0].find(c.where), std::string::npos) << log[0];
      EXPECT_NE(log[0].find(c.says), std::string::npos) << log[0];
    }
  }
}
