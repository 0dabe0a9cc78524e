#pragma once
#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/VectorShape.h"

namespace engine {

// Turns the YAML of one sprite into a picture. Keeps the vector definitions of the file
// so that later sprites can start from them (`base`).
class SpriteParser {
 public:
  // `drawNow` false: vector sprites keep their shapes in `pixels.drawing`, to be drawn later
  // (their size and cost are still checked now).
  explicit SpriteParser(std::string file, bool drawNow = true) : drawNow_(drawNow) { ctx_.file = std::move(file); }
  PackedSprite Parse(const std::string& name, const std::string& key, const YAML::Node& node);

 private:
  struct VectorDef {
    SpriteDrawing drawing;
    Vec2 pivot{0.5f, 0.5f};
  };
  Sprite ParsePixelArt(const std::string& name, const YAML::Node& node);
  PackedSprite ParseVector(const std::string& name, const std::string& key, const YAML::Node& node);
  VectorShape ParseShape(const YAML::Node& node);
  // Adds to what the file has asked for so far; over a limit is an error at `at`.
  void Spend(const YAML::Node& at, uint64_t pixels, uint64_t parts, uint64_t cost);

  LoadContext ctx_;
  bool drawNow_;
  std::map<std::string, VectorDef> defs_;  // by key in the file
  uint64_t filePixels_ = 0, fileParts_ = 0, fileCost_ = 0;
};

}  // namespace engine
