#pragma once
// A hash of what a player could see of a scene: every object's name, tag, activity and place,
// rounded so that only real differences count. Two runs that agree frame by frame agree here.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

// `except` names one object left out, for a comparison that lets it differ (the shaking camera).
inline uint64_t StateHash(const engine::Scene& scene, const std::string& except = "") {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  };
  auto text = [&mix](const std::string& s) {
    for (unsigned char c : s) mix(c);
  };
  auto num = [&mix](float f) { mix(static_cast<uint64_t>(static_cast<int64_t>(std::llround(f * 10000.0)))); };
  for (const engine::SceneObject* o : scene.AllObjects()) {
    if (o->IsDestroyed() || (!except.empty() && o->Name() == except)) continue;
    text(o->Name());
    text(o->Tag());
    mix(o->ActiveInHierarchy() ? 1 : 0);
    engine::Vec3 p = o->Position(), e = o->LocalEuler(), s = o->LocalScale();
    num(p.x), num(p.y), num(e.z), num(e.x), num(s.x), num(s.y);
  }
  return h;
}

}  // namespace testing_support
