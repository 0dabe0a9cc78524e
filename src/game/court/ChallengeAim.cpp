/*
 * Predicts where a thrown disc goes and picks throws from that. FlightPath moves the disc forward
 * in steps of kStep and collects its centres, FirstBoxOnPath finds what those points touch first,
 * and ThrowsThatHit and CountThrowsThatHit run the pair over the aims and lobs to rank or count
 * the hits. PathX answers for a straight flight by folding alone, while CrossingX steps a disc
 * that is already moving. Everything is computed from the arguments and no state is kept.
 */
#include "game/court/ChallengeAim.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {
constexpr float kStep = 1.0f / 240;   // four steps a frame: the disc moves under half its size
constexpr float kPullAfter = 0.15f + 1.0f / 60;  // a lob flies straight this long first
constexpr float kLongest = 3;          // seconds of flight followed at most
constexpr float kLobSlowing = 0.8f;

// Squared distance from p to the box's edge, 0 inside it, so callers compare with a squared radius
// and need no root. With half.x 0.3 and p 0.5 to the right of the centre, dx is 0.2 and the result
// 0.04.
float Off(const AimBox& b, engine::Vec2 p) {
  const float dx = std::max(std::fabs(p.x - b.centre.x) - b.half.x, 0.0f);
  const float dy = std::max(std::fabs(p.y - b.centre.y) - b.half.y, 0.0f);
  return dx * dx + dy * dy;
}
}  // namespace

// With reach 1.7, a throw from x 0 in aim 1 that climbs 3 gives u = 4.7; that is past span 3.4, so
// it folds to 6.8 - 4.7 - 1.7 = 0.4: out to the wall, then 1.3 back.
float PathX(engine::Vec2 from, float aim, float y, float reach) {
  if (reach <= 0) return from.x;
  const float span = 2 * reach;
  // unfolded, the court repeats mirrored every span; fold the straight line back into it
  float u = std::fmod(from.x + aim * (y - from.y) + reach, 2 * span);
  // fmod keeps the sign of its first operand, so a flight far to the left comes out negative.
  if (u < 0) u += 2 * span;
  return (u <= span ? u : 2 * span - u) - reach;
}

// Works up or down the court. A height already passed, or a disc with no vertical speed, gives the
// present x; after kLongest seconds the x reached so far is returned.
float CrossingX(engine::Vec2 at, engine::Vec2 v, float pull, bool triples, float reach, float y) {
  if (v.y == 0) return at.x;
  const float dir = v.y > 0 ? 1.0f : -1.0f;
  for (float t = 0; t < kLongest && (y - at.y) * dir > 0; t += kStep) {
    v.x += pull * kStep;
    at = at + v * kStep;
    if (std::fabs(at.x) > reach) {
      // Mirrors the overshoot back inside: at reach 1.7 an x of 1.75 becomes 3.4 - 1.75 = 1.65.
      at.x = std::copysign(2 * reach, at.x) - at.x;
      v.x = -v.x;
      // Clearing the flag keeps later walls from tripling the pull again.
      if (triples) pull *= 3, triples = false;
    }
  }
  return at.x;
}

std::vector<engine::Vec2> FlightPath(const Flight& f, ThrowChoice c) {
  std::vector<engine::Vec2> path;
  // A slanted throw climbs slower: from 5.5, aim 1 leaves 4.125 on each axis, and a lob in that
  // aim 3.3.
  float speed = f.speed * (1 - std::fabs(c.aim) * 0.25f);
  if (c.lob != 0) speed *= kLobSlowing;
  engine::Vec2 p = f.from, v{c.aim * speed, speed};
  bool walled = false;
  for (float t = 0; t < kLongest && p.y <= f.topY; t += kStep) {
    if (c.lob != 0 && t >= kPullAfter) v.x += static_cast<float>(c.lob) * f.pull * (walled ? 3 : 1) * kStep;
    p = p + v * kStep;
    if (std::fabs(p.x) > f.reach) {
      p.x = std::copysign(2 * f.reach, p.x) - p.x;
      v.x = -v.x;
      walled = true;
    }
    // Stored before the break, so even a flight that doesn't climb yields a point. The last point
    // may lie a step above topY.
    path.push_back(p);
    if (v.y <= 0) break;
  }
  return path;
}

int FirstBoxOnPath(const std::vector<engine::Vec2>& path, const std::vector<AimBox>& boxes) {
  // Points are the outer loop, so the earliest touch decides; boxes touched at the same point go
  // by their order in the list.
  for (const engine::Vec2& p : path)
    for (size_t i = 0; i < boxes.size(); ++i)
      if (Off(boxes[i], p) <= kAimDiscRadius * kAimDiscRadius) return static_cast<int>(i);
  return -1;
}

std::vector<ThrowChoice> ThrowsThatHit(const Flight& flight, const std::vector<AimBox>& boxes, bool lobs) {
  std::vector<std::pair<float, ThrowChoice>> hits;  // (how far off the middle, throw)
  for (int lob : {0, -1, 1}) {
    if (lob != 0 && !lobs) break;
    for (float aim : kAims) {
      const ThrowChoice c{aim, lob};
      const std::vector<engine::Vec2> path = FlightPath(flight, c);
      const int first = FirstBoxOnPath(path, boxes);
      // An unwanted box met first rules the throw out, even if a wanted one lies behind it.
      if (first < 0 || !boxes[static_cast<size_t>(first)].wanted) continue;
      const AimBox& b = boxes[static_cast<size_t>(first)];
      // the nearest the path comes to the middle, as a share of the box's reach; straight
      // throws win ties, being the surer
      float nearest = 1e9f;
      for (const engine::Vec2& p : path) nearest = std::min(nearest, std::fabs(p.x - b.centre.x) + std::fabs(p.y - b.centre.y));
      // Dividing by the size makes boxes comparable: halves 0.3 and 0.1 with a nearest pass of 0.1
      // score 0.1 / 0.5 = 0.2, or 0.25 for a lob.
      hits.push_back({nearest / (b.half.x + b.half.y + kAimDiscRadius) + (lob != 0 ? 0.05f : 0.0f), c});
    }
  }
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ThrowChoice> out;
  for (const auto& h : hits) out.push_back(h.second);
  return out;
}

int CountThrowsThatHit(const Flight& flight, const std::vector<AimBox>& boxes, bool lobs, int enough) {
  int n = 0;
  for (int lob : {0, -1, 1}) {
    if (lob != 0 && !lobs) break;
    for (float aim : kAims) {
      const int first = FirstBoxOnPath(FlightPath(flight, {aim, lob}), boxes);
      if (first >= 0 && boxes[static_cast<size_t>(first)].wanted && ++n >= enough) return n;
    }
  }
  return n;
}

float NearestAim(const Flight& flight, const AimBox& wanted) {
  float best = 0, bestMiss = 1e9f;
  for (float aim : kAims) {
    // of the flights that touch it, the one through its middle
    float miss = 0.001f * std::fabs(PathX(flight.from, aim, wanted.centre.y, flight.reach) - wanted.centre.x);
    float closest = 1e9f;
    for (const engine::Vec2& p : FlightPath(flight, {aim, 0})) closest = std::min(closest, Off(wanted, p));
    miss += closest;
    if (miss < bestMiss) bestMiss = miss, best = aim;
  }
  return best;
}

}  // namespace game
