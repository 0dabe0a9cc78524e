#include "engine/anim/AnimationLibrary.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/anim/ControllerParser.h"
#include "engine/core/ContentError.h"

namespace engine {

namespace fs = std::filesystem;

AnimationLibrary::AnimationLibrary(SpriteLookup sprites) : sprites_(std::move(sprites)) {}

void AnimationLibrary::LoadDirectory(const std::string& contentDir) {
  const fs::path dir = fs::path(contentDir) / "Animations";
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  std::vector<fs::path> files;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError) && it->path().extension() == ".yaml") files.push_back(it->path());
  }
  if (ec) throw ContentError(dir.string(), 0, "cannot list the animation controllers: " + ec.message());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) LoadFile(f.string());
}

void AnimationLibrary::LoadFile(const std::string& path) {
  // a pipe or device under a controller's name would block the read for ever
  std::error_code ec;
  if (!fs::is_regular_file(path, ec))
    throw ContentError(path, 0, ec ? "cannot look up the controller: " + ec.message() : "the controller is not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, 0, "cannot read the animation controller");
  std::stringstream text;
  text << in.rdbuf();
  Parse(fs::path(path).stem().string(), text.str(), path);
}

void AnimationLibrary::Add(const std::string& name, const std::string& yamlText, const std::string& file) {
  Parse(name, yamlText, file.empty() ? name : file);
}

void AnimationLibrary::Parse(const std::string& name, const std::string& yamlText, const std::string& file) {
  LoadContext ctx;
  ctx.file = file;
  ctx.spriteId = sprites_;
  try {
    const YAML::Node root = YAML::Load(yamlText);
    controllers_[name] = std::make_shared<const AnimationController>(ParseController(name, root, ctx));
  } catch (const YAML::Exception& e) {
    throw YamlError(file, e);
  }
}

std::shared_ptr<const AnimationController> AnimationLibrary::Get(const std::string& name) const {
  auto it = controllers_.find(name);
  return it == controllers_.end() ? nullptr : it->second;
}

std::vector<std::string> AnimationLibrary::Names() const {
  std::vector<std::string> r;
  for (const auto& kv : controllers_) r.push_back(kv.first);
  return r;
}

}  // namespace engine
