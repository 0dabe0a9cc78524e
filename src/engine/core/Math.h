/*
 * Plain value types for positions, colours and transforms, with neutral defaults: zero vectors,
 * opaque white and an identity transform. Angles in degrees enter through Compose, which turns
 * them into a matrix; the results chain with operator* and are applied to points or directions.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  Vec2() = default;
  Vec2(float x_, float y_) : x(x_), y(y_) {}
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3() = default;
  // z may be left out, so a flat position can be given as two numbers.
  Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Compares the floats exactly, without tolerance; a NaN in either value makes them unequal.
  bool operator==(const Vec3&) const = default;
  Vec2 xy() const { return {x, y}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

// Rotation, scale and translation; rotations in degrees, applied about z, then x, then y.
struct Affine {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;

  static Affine Compose(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
  Affine operator*(const Affine& o) const;
  Vec3 Apply(Vec3 p) const;        // a point
  Vec3 ApplyVector(Vec3 v) const;  // a direction, without the translation
  Affine Inverse() const;
};

inline constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace engine
