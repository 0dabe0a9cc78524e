#pragma once
#include <cstdint>

namespace engine {
struct Services;
}

namespace game {

// Vibrates the phone for `ms` milliseconds when the "Vibrations" option is on; a duration
// of 0 (or less) never vibrates. Without a device nothing happens.
void Vibrate(const engine::Services& svc, int64_t ms);

}  // namespace game
