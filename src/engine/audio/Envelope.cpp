#include "engine/audio/Envelope.h"

#include <algorithm>

namespace engine {

namespace {
// Level while the key is held.
double HeldLevel(const Adsr& e, double t) {
  if (t < e.attack) return t / e.attack;
  t -= e.attack;
  if (e.decay > 0 && t < e.decay) {
    const double x = 1.0 - t / e.decay;
    return e.sustain + (1.0 - e.sustain) * x * x;
  }
  return e.sustain;
}
}  // namespace

double Adsr::Gate() const { return length >= 0 ? length : attack + decay; }

double Adsr::Level(double t, double gate) const {
  if (t < 0) return 0;
  if (t < gate) return HeldLevel(*this, t);
  const double x = (t - gate) / std::max(release, 1e-6);
  if (x >= 1) return 0;
  // a squared fade sounds like a natural decay and still lands exactly on zero
  return HeldLevel(*this, gate) * (1 - x) * (1 - x);
}

}  // namespace engine
