#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace game {

// How the computer aims in a challenge, where nobody stands across the net: a straight throw
// in aim a travels a units sideways per unit up the court and bounces off the side walls, so
// its path can be followed ahead of time and tried against what is to be hit.
struct AimBox {
  engine::Vec2 centre;
  engine::Vec2 half;  // half the size, already grown by the disc's radius
  bool wanted = true;  // false: something in the way (a bumper, the post of a goal)
};

// The x of the path at height y, folded back between the walls at -reach and reach.
float PathX(engine::Vec2 from, float aim, float y, float reach);

// The box the path of `aim` from `from` meets first on its way up to `topY`; -1 for none.
int FirstBoxOnPath(engine::Vec2 from, float aim, const std::vector<AimBox>& boxes, float reach, float topY);

// The five aims, -1 to 1 in steps of a half.
inline constexpr float kAims[] = {-1, -0.5f, 0, 0.5f, 1};

// The aims whose path meets a wanted box before anything else.
std::vector<float> AimsThatHit(engine::Vec2 from, const std::vector<AimBox>& boxes, float reach, float topY);

// The aim whose path passes nearest the centre of box `wanted` at its height, even when it misses.
float NearestAim(engine::Vec2 from, const AimBox& wanted, float reach);

}  // namespace game
