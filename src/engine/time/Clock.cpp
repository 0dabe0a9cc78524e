/*
 * Moves the frame count, scaled game time and unscaled time forward together.
 */
#include "engine/time/Clock.h"

namespace engine {

void Clock::Tick() {
  ++frame_;
  time_ += DeltaTime();
  unscaled_ += kFrameSeconds;
}

}  // namespace engine
