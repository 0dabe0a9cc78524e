#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine::geometry {

// Points closer than this count as one (the physics welds them anyway).
inline constexpr float kWeldDistance = 0.005f;
// Box2D polygons take at most this many vertices.
inline constexpr size_t kMaxPolygonVertices = 8;

// Counter-clockwise convex hull without welded or collinear points.
std::vector<Vec2> ConvexHull(const std::vector<Vec2>& points, float weld = kWeldDistance);
// Signed area: positive for a counter-clockwise outline.
float SignedArea(const std::vector<Vec2>& outline);
// True when the outline, in the given order, turns one way only (collinear points allowed).
bool IsConvexOutline(const std::vector<Vec2>& outline);
// Splits a convex outline into fan pieces of at most maxVertices each.
std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& hull, size_t maxVertices = kMaxPolygonVertices);
// A finite value, or the fallback for NaN and infinity.
float Finite(float v, float fallback);

}  // namespace engine::geometry
