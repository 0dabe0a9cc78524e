#pragma once

namespace engine {
struct Services;
}

namespace game {

// The one way sound effects are played, so that the "Effects" option applies everywhere.
struct CustomAudio {
  // Plays loaded sound `id` once at rate `customRate` (1 = normal speed). "Effects" is read
  // at every call: a muted sound still plays, at volume 0, and the option applies to the
  // next sound without reloading anything. Without an audio service nothing happens.
  static void PlayEffect(const engine::Services& svc, int id, float customRate);
};

}  // namespace game
