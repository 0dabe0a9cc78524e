#pragma once

namespace engine {

// Attack / decay / sustain / release. The key is held for `length` seconds (when
// negative: attack + decay, a plucked sound), then the release runs to silence.
struct Adsr {
  double attack = 0.002;
  double decay = 0.1;
  double sustain = 0;
  double release = 0.02;
  double length = -1;

  double Gate() const;
  // Level 0..1 at time t for a key held `gate` seconds.
  double Level(double t, double gate) const;
};

}  // namespace engine
