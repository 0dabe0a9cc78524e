#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// A generation-checked handle to a scene object: once the object is gone the handle reads as
// absent, even if its slot is reused.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = no object
  bool IsNull() const { return generation == 0; }
  explicit operator bool() const { return generation != 0; }
  bool operator==(const ObjectId&) const = default;
  uint64_t Key() const { return (uint64_t{generation} << 32) | index; }
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  size_t operator()(const engine::ObjectId& id) const noexcept { return std::hash<uint64_t>()(id.Key()); }
};
