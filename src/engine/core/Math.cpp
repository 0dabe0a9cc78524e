/*
 * Builds, chains, applies and inverts transforms made of a 3x3 matrix and a translation. Matrices
 * are indexed row first and multiply column vectors, so in a product the rightmost factor acts
 * first. Operations return a new value and leave their operands as they were.
 */
#include "engine/core/Math.h"

namespace engine {

namespace {
struct M3 {
  float v[3][3];
};
M3 Mul(const M3& a, const M3& b) {
  M3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.v[i][j] = a.v[i][0] * b.v[0][j] + a.v[i][1] * b.v[1][j] + a.v[i][2] * b.v[2][j];
  return r;
}
}  // namespace

Affine Affine::Compose(Vec3 p, Vec3 e, Vec3 s) {
  float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
  float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
  float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
  M3 rx{{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
  M3 ry{{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
  M3 rz{{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
  M3 r = Mul(ry, Mul(rx, rz));
  Affine a;
  for (int i = 0; i < 3; ++i) {
    // Scaling the columns makes scale act before rotation: with scale (2,1,1) and 90 degrees about
    // z, the point (1,0,0) becomes (2,0,0), then (0,2,0), and p is added last.
    a.m[i][0] = r.v[i][0] * s.x;
    a.m[i][1] = r.v[i][1] * s.y;
    a.m[i][2] = r.v[i][2] * s.z;
  }
  a.t = p;
  return a;
}

// The product applies o first and this transform second, which is why o's translation goes through
// this one's matrix as well.
Affine Affine::operator*(const Affine& o) const {
  Affine r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  r.t = Apply(o.t);
  return r;
}

Vec3 Affine::Apply(Vec3 p) const { return ApplyVector(p) + t; }

Vec3 Affine::ApplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Affine Affine::Inverse() const {
  const auto& a = m;
  float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
              a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  Affine r;
  // Tiny scales land here too: 0.00005 on all three axes gives a determinant of 1.25e-13. The
  // matrix of r stays the identity.
  if (std::fabs(det) < 1e-12f) {
    // a zero scale collapses the space: fall back to undoing the translation only
    r.t = t * -1.0f;
    return r;
  }
  float id = 1.0f / det;
  r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * id;
  r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * id;
  r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * id;
  r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * id;
  r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * id;
  r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * id;
  r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * id;
  r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * id;
  r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * id;
  // Needs the finished r.m. With scale 2 and t.x = 6, x = 1 maps to 8, and the inverse gives 8 *
  // 0.5 - 3 = 1.
  Vec3 nt = r.ApplyVector(t);
  r.t = nt * -1.0f;
  return r;
}

}  // namespace engine
