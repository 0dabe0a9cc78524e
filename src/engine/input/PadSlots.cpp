/*
 * Hands out player slots by searching for the instance id, with -1 marking a free slot, and keeps
 * the last identity in a freed slot.
 */
#include "engine/input/PadSlots.h"

namespace engine {

PadSlots::PadSlots(int count) : slots_(static_cast<size_t>(count > 0 ? count : 0)) {}

int PadSlots::Arrive(SDL_JoystickID instance, const std::string& identity) {
  if (instance < 0) return -1;
  if (const int held = SlotOf(instance); held >= 0) return held;
  int chosen = -1;
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].instance != -1) continue;
    if (!identity.empty() && slots_[i].lastIdentity == identity) {
      chosen = static_cast<int>(i);
      break;
    }
    // Only the first free slot is noted, and the search goes on for a matching identity: with
    // slots 0 and 1 free and the pad last in 1, it gets 1.
    if (chosen < 0) chosen = static_cast<int>(i);
  }
  if (chosen >= 0) slots_[chosen] = {instance, identity};
  return chosen;
}

int PadSlots::Leave(SDL_JoystickID instance) {
  const int slot = SlotOf(instance);
  if (slot >= 0) slots_[slot].instance = -1;  // keeps lastIdentity for a return
  return slot;
}

int PadSlots::SlotOf(SDL_JoystickID instance) const {
  if (instance < 0) return -1;
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].instance == instance) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
