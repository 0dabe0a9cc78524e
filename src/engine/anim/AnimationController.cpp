/*
 * Looks states and flags up by a linear scan for the exact name; of two states with one name the
 * first wins, and its index is what Animator::Enter takes.
 */
#include "engine/anim/AnimationController.h"

namespace engine {

int AnimationController::FindState(const std::string& state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

bool AnimationController::HasFlag(const std::string& flag) const {
  for (const auto& f : flags)
    if (f.first == flag) return true;
  return false;
}

}  // namespace engine
