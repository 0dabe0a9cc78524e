#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One shape of a vector picture, in world units about the picture's centre (y up).
struct VectorShape {
  enum class Kind { Rect, Circle, Ellipse, Ring, Polygon, Polyline };
  Kind kind = Kind::Rect;
  Vec2 center;
  Vec2 size;               // rect
  float radius = 0;        // circle, ring (middle of the band), rect corners
  Vec2 radii;              // ellipse
  float rotation = 0;      // rect, ellipse: degrees, counter-clockwise
  float width = 0;         // ring band, line width
  std::vector<Vec2> points;  // polygon, polyline
  bool closed = false;     // polyline back to its first point
  std::optional<Color> fill;
  std::optional<Color> outline;
  float outlineWidth = 0;

  // Signed distance to the shape's edge: negative inside. Exact for every kind but the
  // ellipse (a first-order estimate that is close near the edge, where it matters).
  float Distance(Vec2 p) const;
  // For polygons and lines: the segments (by the index of their first point) that can be the
  // nearest one to any point within `reach` of p. For every such point, Distance(q, near)
  // then equals Distance(q) to the last bit, at a fraction of its cost; other kinds keep none.
  void NearSegments(Vec2 p, float reach, std::vector<uint32_t>& near) const;
  float Distance(Vec2 p, const std::vector<uint32_t>& near) const;

  // Box holding the shape: lower-left and upper-right corners.
  void Bounds(Vec2& lo, Vec2& hi) const;

 private:
  uint32_t SegmentCount() const;  // 0 for the kinds that have no segments
  float DistanceToSegment(Vec2 p, uint32_t i) const;
  // The signed distance from the nearest segment's: a line's half width off, a polygon's inside negative.
  float FromEdge(Vec2 p, float nearest) const;
};

}  // namespace engine
