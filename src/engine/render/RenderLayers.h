#pragma once
#include <string>
#include <vector>

namespace engine {

// The draw layers, back to front (content/Render.yaml).
class RenderLayers {
 public:
  RenderLayers();  // the standard list
  explicit RenderLayers(std::vector<std::string> names);
  // Throws ContentError naming the file and line; a missing file gives the standard list.
  static RenderLayers LoadFile(const std::string& path);
  static RenderLayers Parse(const std::string& yamlText, const std::string& file);

  // Index of a layer, -1 when unknown.
  int Index(const std::string& name) const;
  int DefaultIndex() const { return default_; }  // of "Default", where unknown layers draw
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::vector<std::string> names_;
  int default_ = 0;
};

}  // namespace engine
