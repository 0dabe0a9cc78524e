/*
 * Checks that sound effects and vibration follow their stored switches at the moment of use, and
 * that both do nothing when their service is absent. Each test points the harness's services at a
 * recording audio or device, triggers the feedback and compares what was recorded.
 */
#include <gtest/gtest.h>

#include "engine/audio/NullAudio.h"
#include "engine/device/Device.h"
#include "game/state/CustomAudio.h"
#include "game/state/Keys.h"
#include "game/state/Vibration.h"
#include "game_state/StateTestSupport.h"

namespace {

using state_test::Harness;

// Keeps the play calls only, in order, so other calls to the audio do not disturb the indices used
// below.
std::vector<engine::NullAudio::Call> PlayCalls(const engine::NullAudio& audio) {
  std::vector<engine::NullAudio::Call> plays;
  for (const auto& c : audio.calls)
    if (c.what == "PlaySound") plays.push_back(c);
  return plays;
}

TEST(FeedbackTest, EffectsSwitchIsReadAtEveryPlay) {
  Harness h;
  engine::NullAudio audio(DD_CONTENT_DIR_TEST, nullptr);
  h.svc.audio = &audio;

  game::CustomAudio::PlayEffect(h.svc, 11, 1.0f);   // absent: on
  h.store->SetInt(game::keys::Effects, 0);
  game::CustomAudio::PlayEffect(h.svc, 12, 0.65f);  // muted but still played
  h.store->SetInt(game::keys::Effects, 1);
  game::CustomAudio::PlayEffect(h.svc, 13, 1.0f);   // back on without reloading

  const auto plays = PlayCalls(audio);
  ASSERT_EQ(plays.size(), 3u);
  // The middle play has volume 0 on both sides but is still in the list with its rate of 0.65: the
  // switch mutes an effect, it does not skip the call.
  const float volumes[] = {1.0f, 0.0f, 1.0f};
  const float rates[] = {1.0f, 0.65f, 1.0f};
  for (size_t i = 0; i < plays.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(plays[i].id, static_cast<int>(11 + i));
    EXPECT_EQ(plays[i].left, volumes[i]);
    EXPECT_EQ(plays[i].right, volumes[i]);
    EXPECT_FLOAT_EQ(plays[i].rate, rates[i]);
    EXPECT_EQ(plays[i].priority, 1);
    EXPECT_EQ(plays[i].loop, 0);
  }
}

TEST(FeedbackTest, PlayEffectWithoutAudioDoesNothing) {
  Harness h;
  game::CustomAudio::PlayEffect(h.svc, 1, 1.0f);  // must not crash
  EXPECT_TRUE(h.logLines.empty());
}

TEST(FeedbackTest, VibrationObeysTheSwitchAndIgnoresZero) {
  struct Case {
    int stored;  // -1: key absent
    int64_t ms;
    bool vibrates;
  };
  // Both conditions must hold: the switch is on or absent, and the time is above zero. So 40 ms
  // vibrates with -1 or 1 but not with 0, while 0 and -5 ms do nothing even when switched on.
  const Case cases[] = {
      {-1, 40, true}, {1, 40, true}, {0, 40, false}, {1, 0, false}, {-1, 0, false}, {1, -5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("Vibrations " + std::to_string(c.stored) + ", " + std::to_string(c.ms) + " ms");
    Harness h;
    engine::HeadlessDevice device("test", nullptr);
    h.svc.device = &device;
    if (c.stored >= 0) h.store->SetInt(game::keys::Vibrations, c.stored);
    game::Vibrate(h.svc, c.ms);
    if (c.vibrates) {
      // Comparing the whole list checks the length passed on and that the device was asked exactly
      // once.
      EXPECT_EQ(device.vibrations, std::vector<int64_t>{c.ms});
    } else {
      EXPECT_TRUE(device.vibrations.empty());
    }
  }
  Harness noDevice;
  game::Vibrate(noDevice.svc, 40);  // must not crash
}

}  // namespace
