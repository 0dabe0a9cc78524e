#include "engine/time/Random.h"

namespace engine {

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // a plain modulo keeps draws identical across standard libraries (distributions differ)
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return a + static_cast<int>(gen_() % span);
}

float Random::Range(float a, float b) {
  if (b <= a) return a;
  double u = static_cast<double>(gen_() >> 11) / static_cast<double>((uint64_t{1} << 53) - 1);
  return static_cast<float>(a + (b - a) * u);
}

}  // namespace engine
