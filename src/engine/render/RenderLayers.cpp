/*
 * Turns a YAML list of names into a drawing order, where a name's position is its depth. LoadFile
 * reads the text and Parse checks it before building the object, so a bad list throws and no
 * half-filled one is returned.
 */
#include "engine/render/RenderLayers.h"

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/ContentError.h"

namespace engine {

// Without a layer file everything draws in the one layer there is.
RenderLayers::RenderLayers() : RenderLayers(std::vector<std::string>{"Default"}) {}

RenderLayers::RenderLayers(std::vector<std::string> names) : names_(std::move(names)) {
  int d = Index("Default");
  // With no "Default" in the list, the rearmost layer takes its place.
  default_ = d >= 0 ? d : 0;
}

RenderLayers RenderLayers::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return RenderLayers();
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

RenderLayers RenderLayers::Parse(const std::string& yamlText, const std::string& file) {
  YAML::Node root;
  try {
    root = YAML::Load(yamlText);
  } catch (const YAML::Exception& e) {
    throw ContentError(file, e.mark.line + 1, e.msg);
  }
  if (!root.IsMap() || !root["layers"] || !root["layers"].IsSequence())
    throw ContentError(file, root.Mark().line + 1, "expected layers: [Name, ...]");
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const auto& n : root["layers"]) {
    if (!n.IsScalar() || n.Scalar().empty()) throw ContentError(file, n.Mark().line + 1, "a layer is a name");
    // Index returns the first match, so a second entry of the same name could never be reached.
    if (!seen.insert(n.Scalar()).second)
      throw ContentError(file, n.Mark().line + 1, "layer '" + n.Scalar() + "' is listed twice");
    names.push_back(n.Scalar());
  }
  if (names.empty()) throw ContentError(file, root.Mark().line + 1, "no layers");
  return RenderLayers(std::move(names));
}

int RenderLayers::Index(const std::string& name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
