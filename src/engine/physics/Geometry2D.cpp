/*
 * Does stateless arithmetic on outlines for the colliders. ConvexHull returns its corners
 * counter-clockwise, the order in which SignedArea is positive, and SplitConvex keeps that order
 * in its pieces. IsConvexOutline judges the points in the order given and repairs nothing.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry {

namespace {
// Positive for a left turn at a, negative for a right turn: (0,0), (1,0), (1,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
}  // namespace

std::vector<Vec2> ConvexHull(const std::vector<Vec2>& points, float weld) {
  std::vector<Vec2> unique;
  for (Vec2 p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // The earlier of two close points stays, so input order decides which corner survives.
    bool near = std::any_of(unique.begin(), unique.end(), [&](Vec2 q) { return (p - q).Length() < weld; });
    if (!near) unique.push_back(p);
  }
  if (unique.size() < 3) return unique;
  std::sort(unique.begin(), unique.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // monotone chain; strict turns drop collinear points
  std::vector<Vec2> hull(unique.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < unique.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
    hull[k++] = unique[i];
  }
  // The way back adds the upper chain; t stops it from popping corners of the finished lower
  // chain.
  for (size_t i = unique.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], unique[i - 1]) <= 0) --k;
    hull[k++] = unique[i - 1];
  }
  // The way back ends on the starting point, which is already first in the hull.
  hull.resize(k - 1);
  return hull;
}

float SignedArea(const std::vector<Vec2>& outline) {
  float a = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a * 0.5f;
}

bool IsConvexOutline(const std::vector<Vec2>& outline) {
  size_t n = outline.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float c = Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
    if (std::fabs(c) < 1e-9f) continue;
    int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  // a star turns one way at every corner but winds around more than once
  float turned = 0;
  // A convex outline turns about 6.28 radians in total, while a five-pointed star turns about
  // 12.57 and fails.
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = outline[(i + 1) % n] - outline[i], b = outline[(i + 2) % n] - outline[(i + 1) % n];
    turned += std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
  }
  return sign != 0 && std::fabs(turned) < 2.0f * 3.14159265f + 0.01f;
}

std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& hull, size_t maxVertices) {
  std::vector<std::vector<Vec2>> pieces;
  if (hull.size() < 3 || maxVertices < 3) return pieces;
  if (hull.size() <= maxVertices) return {hull};
  // a fan from the first corner: neighbouring pieces share an edge
  for (size_t start = 1; start + 1 < hull.size(); start += maxVertices - 2) {
    // With 10 corners and a limit of 8, the pieces are corners 0 to 7 and then 0, 7, 8, 9.
    std::vector<Vec2> piece{hull[0]};
    for (size_t i = start; i < hull.size() && piece.size() < maxVertices; ++i) piece.push_back(hull[i]);
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace engine::geometry
