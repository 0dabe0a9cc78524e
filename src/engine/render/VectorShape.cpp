/*
 * Measures how far a point lies from a shape's edge and finds a box that holds the shape. Distance
 * uses a formula for rectangles, circles, ellipses and rings, while polygons and lines take the
 * least distance over their segments, which FromEdge then signs or thickens. NearSegments shortens
 * that scan for one neighbourhood: its list goes to the second Distance, and holds only for points
 * within the reach it was made with.
 */
#include "engine/render/VectorShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vec2 Rotate(Vec2 p, float degrees) {
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = Dot(ab, ab);
  // Clamping keeps the closest point on the segment: from (0,0) to (4,0), the point (6,0) gives
  // 1.5, cut to 1, so the distance is 2. A segment of no length is measured as its point a.
  float t = len2 > 0 ? std::clamp(Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).Length();
}

float RoundedBox(Vec2 p, Vec2 half, float r) {
  r = std::clamp(r, 0.0f, std::min(half.x, half.y));
  Vec2 q{std::fabs(p.x) - (half.x - r), std::fabs(p.y) - (half.y - r)};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float EllipseDistance(Vec2 p, Vec2 r) {
  r = {std::max(std::fabs(r.x), 1e-6f), std::max(std::fabs(r.y), 1e-6f)};
  float k0 = Vec2(p.x / r.x, p.y / r.y).Length();
  float k1 = Vec2(p.x / (r.x * r.x), p.y / (r.y * r.y)).Length();
  // Near the centre k1 goes to zero and the quotient fails; the depth there is the smaller radius.
  if (k1 < 1e-9f) return -std::min(r.x, r.y);
  return k0 * (k0 - 1.0f) / k1;
}

// Non-zero winding rule, so self-crossing outlines fill the way they are drawn.
bool InsidePolygon(Vec2 p, const std::vector<Vec2>& pts) {
  int winding = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) {
    Vec2 a = pts[i], b = pts[(i + 1) % n];
    float cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    // Each edge includes its lower end but not its upper one, so a corner level with p is not
    // counted twice, and level edges count for nothing.
    if (a.y <= p.y) {
      if (b.y > p.y && cross > 0) ++winding;
    } else if (b.y <= p.y && cross < 0) {
      --winding;
    }
  }
  return winding != 0;
}

}  // namespace

float VectorShape::Distance(Vec2 p) const {
  Vec2 local = p - center;
  switch (kind) {
    case Kind::Rect:
      // Turning the point back by the rotation lets the formula treat the box as upright.
      return RoundedBox(Rotate(local, -rotation), size * 0.5f, radius);
    case Kind::Circle:
      return local.Length() - radius;
    case Kind::Ellipse:
      return EllipseDistance(Rotate(local, -rotation), radii);
    case Kind::Ring:
      return std::fabs(local.Length() - radius) - width * 0.5f;
    case Kind::Polygon:
    case Kind::Polyline: {
      // Stays huge without segments, so a line of one point counts as far outside and not as a
      // dot.
      float d = 1e30f;
      for (uint32_t i = 0, n = SegmentCount(); i < n; ++i) d = std::min(d, DistanceToSegment(p, i));
      return FromEdge(p, d);
    }
  }
  return 1e30f;
}

uint32_t VectorShape::SegmentCount() const {
  const auto n = static_cast<uint32_t>(points.size());
  if (kind == Kind::Polygon) return n;
  // Closing two points would only retrace their one segment. The test for 0 keeps the unsigned n -
  // 1 from wrapping.
  if (kind == Kind::Polyline) return closed && n > 2 ? n : (n > 0 ? n - 1 : 0);
  return 0;
}

// Segment i starts at point i; a polygon's last (and a closed line's) runs back to the first.
float VectorShape::DistanceToSegment(Vec2 p, uint32_t i) const {
  return SegmentDistance(p, points[i], points[i + 1 < points.size() ? i + 1 : 0]);
}

float VectorShape::FromEdge(Vec2 p, float nearest) const {
  if (kind == Kind::Polyline) return nearest - width * 0.5f;
  return InsidePolygon(p, points) ? -nearest : nearest;
}

void VectorShape::NearSegments(Vec2 p, float reach, std::vector<uint32_t>& near) const {
  near.clear();
  const uint32_t count = SegmentCount();
  // Kept between calls on a thread, so that repeated calls can reuse its memory.
  thread_local std::vector<float> dist;
  dist.resize(count);
  float least = 1e30f;
  for (uint32_t i = 0; i < count; ++i) least = std::min(least, dist[i] = DistanceToSegment(p, i));
  // a point q within reach is at most least + reach from its nearest segment, and every
  // segment is at least its distance from p less reach from q
  const float limit = least + 2.0f * reach;
  // With the nearest segment 3 away and a reach of 1, the limit is 5: a segment 6 away stays at
  // least 5 from q, which has one within 4.
  for (uint32_t i = 0; i < count; ++i)
    if (dist[i] <= limit) near.push_back(i);
}

float VectorShape::Distance(Vec2 p, const std::vector<uint32_t>& near) const {
  if (SegmentCount() == 0) return Distance(p);
  float d = 1e30f;
  for (uint32_t i : near) d = std::min(d, DistanceToSegment(p, i));
  return FromEdge(p, d);
}

void VectorShape::Bounds(Vec2& lo, Vec2& hi) const {
  float r = 0;
  switch (kind) {
    case Kind::Rect:
      // Half the diagonal holds the rectangle at any rotation: a size of 6 by 8 gives 5.
      r = Vec2(size.x * 0.5f, size.y * 0.5f).Length();
      break;
    case Kind::Circle:
      r = radius;
      break;
    case Kind::Ellipse:
      r = std::max(std::fabs(radii.x), std::fabs(radii.y));
      break;
    case Kind::Ring:
      r = radius + width * 0.5f;
      break;
    case Kind::Polygon:
    case Kind::Polyline: {
      float pad = kind == Kind::Polyline ? width * 0.5f : 0.0f;
      lo = {1e30f, 1e30f};
      hi = {-1e30f, -1e30f};
      for (Vec2 q : points) {
        lo = {std::min(lo.x, q.x - pad), std::min(lo.y, q.y - pad)};
        hi = {std::max(hi.x, q.x + pad), std::max(hi.y, q.y + pad)};
      }
      // Without points the box would stay inside out at its huge starting values.
      if (points.empty()) lo = hi = {0, 0};
      return;
    }
  }
  lo = {center.x - r, center.y - r};
  hi = {center.x + r, center.y + r};
}

}  // namespace engine
