#pragma once
#include <yaml-cpp/yaml.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"

namespace engine {

// Scenes (content/Scenes/<Name>.yaml) and object templates (content/<path>.yaml, e.g.
// "Prefabs/Player01") read from the content folder. Files are parsed once and kept; every
// fault is a ContentError with the file and line.
class ContentLibrary : public ObjectFactory {
 public:
  ContentLibrary(std::string contentDir, const ComponentRegistry& registry, LoadContext baseContext);

  SceneObject* BuildTemplate(Scene& scene, const std::string& resourcePath) override;
  void BuildScene(Scene& scene, const std::string& sceneName) override;
  bool HasScene(const std::string& sceneName) const override;
  bool HasTemplate(const std::string& resourcePath) const override;
  std::vector<std::string> SceneTexts(const std::string& sceneName,
                                      const std::vector<std::string>& templates) const override;

  const std::string& Dir() const { return dir_; }
  std::vector<std::string> SceneNames() const;
  std::vector<std::string> TemplatePaths() const;  // every .yaml under Prefabs/
  // Parses and builds every scene and template into a scratch scene: the whole content is checked.
  void ValidateAll(const Services& services);

 private:
  const YAML::Node& Parse(const std::string& file) const;
  // depth counts templates within templates, nesting objects within objects
  SceneObject& BuildObject(Scene& scene, const YAML::Node& node, SceneObject* parent, const LoadContext& ctx,
                           int depth, int nesting);
  void ApplyObjectFields(SceneObject& o, const YAML::Node& node, const LoadContext& ctx, bool fromTemplate);
  std::string TemplateFile(const std::string& resourcePath) const;
  std::string SceneFile(const std::string& name) const;
  // "unknown template 'X'", with the reason when the file system could not even look
  std::string WhyMissing(const std::string& what, const std::string& path, const std::string& file) const;

  std::string dir_;
  const ComponentRegistry& registry_;
  LoadContext base_;
  mutable std::map<std::string, YAML::Node> parsed_;
};

}  // namespace engine
