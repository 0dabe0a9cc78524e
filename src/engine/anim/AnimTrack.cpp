/*
 * Maps property names to enum values and back through one table, and works out a track's value at
 * a given time from its time-ordered keys.
 */
#include "engine/anim/AnimTrack.h"

#include <algorithm>

namespace engine {

namespace {
struct PropertyEntry {
  const char* name;
  AnimProperty property;
};
constexpr PropertyEntry kProperties[] = {
    {"position", AnimProperty::Position}, {"scale", AnimProperty::Scale},   {"rotation", AnimProperty::Rotation},
    {"color", AnimProperty::Color},       {"alpha", AnimProperty::Alpha},   {"sprite", AnimProperty::Sprite},
    {"active", AnimProperty::Active},     {"enabled", AnimProperty::Enabled},
};
}  // namespace

const char* PropertyName(AnimProperty p) {
  for (const auto& e : kProperties)
    if (e.property == p) return e.name;
  return "?";
}

bool ParseProperty(const std::string& name, AnimProperty& out) {
  for (const auto& e : kProperties)
    if (name == e.name) {
      out = e.property;
      return true;
    }
  return false;
}

bool IsStepOnly(AnimProperty p) {
  return p == AnimProperty::Sprite || p == AnimProperty::Active || p == AnimProperty::Enabled;
}

AnimValue AnimTrack::Sample(float t) const {
  if (keys.empty()) return {};
  // first key strictly later than t; the one before it is the key in force
  auto later = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const AnimKey& k) { return x < k.time; });
  if (later == keys.begin()) return keys.front().value;
  if (later == keys.end()) return keys.back().value;
  const AnimKey& a = *(later - 1);
  if (step) return a.value;
  const AnimKey& b = *later;
  // The key a is at or before t and b is after it, so ordered keys give a positive span. With 10
  // at time 0 and 20 at time 2, t 0.5 gives f 0.25 and the value 12.5.
  const float span = b.time - a.time;
  const float f = span > 0 ? (t - a.time) / span : 1.0f;
  // Only the numbers blend; the sprite stays that of the earlier key. Rotation blends number by
  // number too, so 350 to 10 runs down through 180.
  AnimValue r = a.value;
  for (size_t i = 0; i < r.v.size(); ++i) r.v[i] = a.value.v[i] + (b.value.v[i] - a.value.v[i]) * f;
  return r;
}

}  // namespace engine
