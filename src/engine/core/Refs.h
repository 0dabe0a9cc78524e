#pragma once
#include <string>

namespace engine {

// A picture of the sprite library, named in content ("Folder/Name"); id -1 = none.
struct SpriteRef {
  int id = -1;
  std::string name;
  explicit operator bool() const { return id >= 0; }
  bool operator==(const SpriteRef& o) const { return id == o.id; }
};

// An object template by resource path ("Prefabs/Player01"); empty = none.
struct TemplateRef {
  std::string path;
  explicit operator bool() const { return !path.empty(); }
};

}  // namespace engine
