// Where no thread can start, the worker opens the device while it is made and each effect is
// made when it is first wanted, at the device's rate, on the asking thread.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/audio/AudioWorker.h"
#include "engine/audio/DefinitionParser.h"
#include "engine/audio/Synthesizer.h"

using namespace engine;

TEST(AudioWorker, WithoutAThreadTheDeviceOpensAtOnceAndEffectsAreMadeWhenWanted) {
  const std::thread::id caller = std::this_thread::get_id();
  int opened = 0;
  AudioWorker worker(
      [&] {
        ++opened;
        EXPECT_EQ(std::this_thread::get_id(), caller);
        return 22050;
      },
      false);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(worker.DeviceReady());
  worker.WaitForDevice();

  const SoundDef def = ParseSoundDefinition(
      "voices: [{wave: triangle, pitch: 500, envelope: {attack: 0.01, decay: 0.2, sustain: 0.5, length: 0.3}}]");
  auto sound = std::make_shared<AudioWorker::Sound>();
  sound->def = def;
  sound->name = "blip";
  worker.Add(sound);
  EXPECT_EQ(sound->state, AudioWorker::Sound::State::kQueued);  // nobody makes it behind the caller's back
  worker.Finish(*sound);
  EXPECT_EQ(sound->state, AudioWorker::Sound::State::kMade);
  ASSERT_TRUE(sound->pcm) << sound->error;
  EXPECT_EQ(sound->pcm->samples, RenderSound(def, 22050).samples);
}
