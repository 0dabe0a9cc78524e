#pragma once
#include "engine/input/InputBindings.h"

namespace game {

// The game's buttons and what drives them out of the box: arrows, Space and Left Shift for
// player one, A/D/W/S for player two, F1/F2 to hand a side to the computer, Escape for
// back; the first pad plays player one, the second player two.
engine::InputBindings KeyBindings();

}  // namespace game
