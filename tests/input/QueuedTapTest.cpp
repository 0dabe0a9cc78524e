#include <gtest/gtest.h>

#include "engine/input/InputState.h"

namespace engine {
namespace {

constexpr int kTap = InputState::kSyntheticTouchId;

TEST(QueuedTap, DownOneFrameUpTheNextAndOneAfterTheOther) {
  InputState in;
  in.StartFrame();
  in.Apply(InputEvent::TouchDown(0, 10, 10));  // a real finger stays down meanwhile
  in.QueueTap(100, 200);
  in.QueueTap(300, 400);
  EXPECT_EQ(in.FindTouch(kTap), nullptr);  // not before the next frame
  EXPECT_TRUE(in.TapPending());

  const Touch first[] = {{kTap, 100, 200, TouchPhase::Began}, {kTap, 100, 200, TouchPhase::Ended},
                         {kTap, 300, 400, TouchPhase::Began}, {kTap, 300, 400, TouchPhase::Ended}};
  for (const Touch& want : first) {
    in.StartFrame();
    ASSERT_NE(in.FindTouch(kTap), nullptr);
    EXPECT_EQ(*in.FindTouch(kTap), want);
    EXPECT_TRUE(in.FrameEvents().empty());  // a recording keeps the keys, not the taps
    ASSERT_NE(in.FindTouch(0), nullptr);
  }
  in.StartFrame();
  EXPECT_EQ(in.FindTouch(kTap), nullptr);
  EXPECT_FALSE(in.TapPending());
}

TEST(QueuedTap, LosingTheWindowCancelsItAndDropsTheRest) {
  InputState in;
  in.QueueTap(1, 1);
  in.QueueTap(2, 2);
  in.StartFrame();
  in.Apply(InputEvent::Of(InputEventKind::FocusLost));
  in.StartFrame();  // like a finger: it is seen beginning, then cancelled
  ASSERT_NE(in.FindTouch(kTap), nullptr);
  EXPECT_EQ(in.FindTouch(kTap)->phase, TouchPhase::Canceled);
  in.StartFrame();
  EXPECT_FALSE(in.TapPending());
}

}  // namespace
}  // namespace engine
