#include "game/court/ChallengeAim.h"

#include <cmath>

namespace game {

namespace {
constexpr float kStep = 0.04f;  // the path is tried every this much up the court: under half a disc
}

float PathX(engine::Vec2 from, float aim, float y, float reach) {
  if (reach <= 0) return from.x;
  const float span = 2 * reach;
  // unfold the walls: the court repeats mirrored every span, so fold the straight line back
  float u = std::fmod(from.x + aim * (y - from.y) + reach, 2 * span);
  if (u < 0) u += 2 * span;
  return (u <= span ? u : 2 * span - u) - reach;
}

int FirstBoxOnPath(engine::Vec2 from, float aim, const std::vector<AimBox>& boxes, float reach, float topY) {
  for (float y = from.y; y <= topY; y += kStep) {
    const float x = PathX(from, aim, y, reach);
    for (size_t i = 0; i < boxes.size(); ++i) {
      const AimBox& b = boxes[i];
      if (std::fabs(x - b.centre.x) <= b.half.x && std::fabs(y - b.centre.y) <= b.half.y) return static_cast<int>(i);
    }
  }
  return -1;
}

std::vector<float> AimsThatHit(engine::Vec2 from, const std::vector<AimBox>& boxes, float reach, float topY) {
  std::vector<float> hits;
  for (float aim : kAims) {
    const int first = FirstBoxOnPath(from, aim, boxes, reach, topY);
    if (first >= 0 && boxes[static_cast<size_t>(first)].wanted) hits.push_back(aim);
  }
  return hits;
}

float NearestAim(engine::Vec2 from, const AimBox& wanted, float reach) {
  float best = 0, bestMiss = 1e9f;
  for (float aim : kAims) {
    const float miss = std::fabs(PathX(from, aim, wanted.centre.y, reach) - wanted.centre.x);
    if (miss < bestMiss) bestMiss = miss, best = aim;
  }
  return best;
}

}  // namespace game
