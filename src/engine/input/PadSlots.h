#pragma once

#include <SDL_joystick.h>

#include <string>
#include <vector>

namespace engine {

// Which player slot each pad drives. Pads take slots in the order they arrive; a slot
// remembers the pad that last held it, so a pad pulled out and plugged back (it comes back
// with a new instance id) returns to its own side when nobody took the slot meanwhile.
class PadSlots {
 public:
  explicit PadSlots(int count);

  // The slot the pad now drives: the one it already has, the free one it held last, or
  // the first free one; -1 when every slot is taken. `identity` tells pads apart across
  // plugs (empty when unknown: such a pad is never recognised).
  int Arrive(SDL_JoystickID instance, const std::string& identity);
  // The slot the pad held (now free), or -1.
  int Leave(SDL_JoystickID instance);
  int SlotOf(SDL_JoystickID instance) const;  // -1 without one

 private:
  struct Slot {
    SDL_JoystickID instance = -1;  // -1: free
    std::string lastIdentity;
  };
  std::vector<Slot> slots_;
};

}  // namespace engine
