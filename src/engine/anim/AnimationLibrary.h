#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationController.h"

namespace engine {

// The animation controllers of the content, by name (content/Animations/Hero.yaml -> "Hero").
// Loading stops at the first fault with a ContentError naming file and line.
class AnimationLibrary {
 public:
  using SpriteLookup = std::function<int(const std::string&)>;  // -1 for an unknown sprite
  explicit AnimationLibrary(SpriteLookup sprites);

  // Every <contentDir>/Animations/*.yaml, in name order; no such folder means no controllers.
  void LoadDirectory(const std::string& contentDir);
  void LoadFile(const std::string& path);
  // A controller from text; `file` names it in error messages.
  void Add(const std::string& name, const std::string& yamlText, const std::string& file = "");

  bool Has(const std::string& name) const { return controllers_.count(name) != 0; }
  // Shared so that an animator keeps its controller even if the library replaces it.
  std::shared_ptr<const AnimationController> Get(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  std::shared_ptr<const AnimationController> Read(const std::string& path) const;
  std::shared_ptr<const AnimationController> Parse(const std::string& name, const std::string& yamlText,
                                                   const std::string& file) const;
  SpriteLookup sprites_;
  std::map<std::string, std::shared_ptr<const AnimationController>> controllers_;
};

}  // namespace engine
