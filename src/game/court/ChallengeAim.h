#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace game {

// How the computer aims in a challenge, where nobody stands across the net. A throw's flight
// can be worked out ahead: it leaves in aim a (a units sideways per unit up the court), bounces
// off the side walls, and a lob is pulled sideways more and more once it is on its way, three
// times harder after its first wall. The flight is tried against what is to be hit.
struct AimBox {
  engine::Vec2 centre;
  engine::Vec2 half;   // half the size
  bool wanted = true;  // false: something in the way (a bumper, a post)
};

// The disc's radius: the flight meets a box when the disc's edge touches it.
inline constexpr float kAimDiscRadius = 0.1f;

// The five aims, -1 to 1 in steps of a half.
inline constexpr float kAims[] = {-1, -0.5f, 0, 0.5f, 1};

struct ThrowChoice {
  float aim = 0;
  int lob = 0;  // 0 a straight throw; -1 a lob pulled left, 1 one pulled right
};

struct Flight {
  engine::Vec2 from;  // where the disc leaves the hand
  float speed = 5.5f;  // of a straight throw in aim 0, before a lob's slowing
  float pull = 8.5f;   // a lob's sideways pull before its first wall (x3 after)
  float reach = 1.7f;  // the walls stop the disc's centre at -reach and reach
  float topY = 2.7f;   // the flight is followed up to here
};

// Where a straight flight from `from` in aim a crosses height y, folded back between the walls.
float PathX(engine::Vec2 from, float aim, float y, float reach);

// Where a disc now at `at`, moving at `velocity` and pulled sideways by `pull` (a lob; 0 for
// none), crosses height y; with `triples` the pull triples at the next wall.
float CrossingX(engine::Vec2 at, engine::Vec2 velocity, float pull, bool triples, float reach, float y);

// The disc's centre along the flight, a few times a frame.
std::vector<engine::Vec2> FlightPath(const Flight& flight, ThrowChoice choice);

// The box the path meets first; -1 for none.
int FirstBoxOnPath(const std::vector<engine::Vec2>& path, const std::vector<AimBox>& boxes);

// The throws (lobs too when `lobs`) that meet a wanted box before anything else, the surest
// first: the one that passes nearest the middle of what it hits.
std::vector<ThrowChoice> ThrowsThatHit(const Flight& flight, const std::vector<AimBox>& boxes, bool lobs);

// How many throws meet a wanted box first, counting no further than `enough`.
int CountThrowsThatHit(const Flight& flight, const std::vector<AimBox>& boxes, bool lobs, int enough);

// The straight aim that passes nearest the middle of `wanted`, even when it misses.
float NearestAim(const Flight& flight, const AimBox& wanted);

}  // namespace game
