/*
 * Loads controller files into a map keyed by file name without extension. LoadDirectory, LoadFile
 * and Add all go through Parse, which hands the sprite lookup to the parser and turns YAML faults
 * into an error that names the file. An entry is written only after its parse has succeeded, so a
 * fault leaves the earlier controller of that name in place.
 */
#include "engine/anim/AnimationLibrary.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/anim/ControllerParser.h"
#include "engine/core/ContentError.h"
#include "engine/render/ParallelFor.h"

namespace engine {

namespace fs = std::filesystem;

AnimationLibrary::AnimationLibrary(SpriteLookup sprites) : sprites_(std::move(sprites)) {}

void AnimationLibrary::LoadDirectory(const std::string& contentDir) {
  const fs::path dir = fs::path(contentDir) / "Animations";
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  std::vector<fs::path> files;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    // The type lookup has its own error code, so a failure there skips one entry instead of ending
    // the listing.
    std::error_code typeError;
    if (it->is_regular_file(typeError) && it->path().extension() == ".yaml") files.push_back(it->path());
  }
  if (ec) throw ContentError(dir.string(), 0, "cannot list the animation controllers: " + ec.message());
  std::sort(files.begin(), files.end());
  // the files are read side by side at start; the first fault in name order is the one reported
  std::vector<std::shared_ptr<const AnimationController>> parsed(files.size());
  // Each job writes its own slot of parsed, so the results need no lock. Jobs may overlap, so the
  // sprite lookup given to the constructor must allow calls from several threads at once.
  const auto errors = ParallelFor(files.size(), std::min(std::thread::hardware_concurrency(), 4u), [&](size_t i) {
    parsed[i] = Read(files[i].string());
  });
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
  // Reached only when every file has parsed, so one bad file leaves the whole map as it was.
  for (size_t i = 0; i < files.size(); ++i) controllers_[files[i].stem().string()] = std::move(parsed[i]);
}

void AnimationLibrary::LoadFile(const std::string& path) { controllers_[fs::path(path).stem().string()] = Read(path); }

std::shared_ptr<const AnimationController> AnimationLibrary::Read(const std::string& path) const {
  // a pipe or device under a controller's name would block the read for ever
  std::error_code ec;
  if (!fs::is_regular_file(path, ec))
    throw ContentError(path, 0, ec ? "cannot look up the controller: " + ec.message() : "the controller is not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, 0, "cannot read the animation controller");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(fs::path(path).stem().string(), text.str(), path);
}

void AnimationLibrary::Add(const std::string& name, const std::string& yamlText, const std::string& file) {
  controllers_[name] = Parse(name, yamlText, file.empty() ? name : file);
}

std::shared_ptr<const AnimationController> AnimationLibrary::Parse(const std::string& name, const std::string& yamlText,
                                                                   const std::string& file) const {
  LoadContext ctx;
  ctx.file = file;
  ctx.spriteId = sprites_;
  // Covers the reading of nodes as well as the loading of the text, since both can throw YAML
  // exceptions.
  try {
    const YAML::Node root = YAML::Load(yamlText);
    return std::make_shared<const AnimationController>(ParseController(name, root, ctx));
  } catch (const YAML::Exception& e) {
    throw YamlError(file, e);
  }
}

std::shared_ptr<const AnimationController> AnimationLibrary::Get(const std::string& name) const {
  auto it = controllers_.find(name);
  return it == controllers_.end() ? nullptr : it->second;
}

// The map keeps its keys sorted, so the names come out in order.
std::vector<std::string> AnimationLibrary::Names() const {
  std::vector<std::string> r;
  for (const auto& kv : controllers_) r.push_back(kv.first);
  return r;
}

}  // namespace engine
