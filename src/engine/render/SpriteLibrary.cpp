#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/ContentError.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteParser.h"

namespace engine {

namespace fs = std::filesystem;

SpriteLibrary SpriteLibrary::LoadDir(const std::string& spritesDir, const std::string& cacheDir) {
  SpriteLibrary lib;
  std::error_code ec;
  if (!fs::is_directory(spritesDir, ec)) return lib;
  std::vector<fs::path> files;
  std::string at = spritesDir;  // the last entry reached, for the message when listing fails
  for (auto it = fs::recursive_directory_iterator(spritesDir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    at = it->path().string();
    std::error_code typeError;
    if (it->is_regular_file(typeError) && it->path().extension() == ".yaml") files.push_back(it->path());
  }
  if (ec) throw ContentError(at, 0, "cannot list the sprites: " + ec.message());
  std::sort(files.begin(), files.end());
  // Rasterising is the slow part of starting: files are drawn side by side, one library each,
  // then joined in file order so ids and errors do not depend on the threads.
  SpriteCache cache(cacheDir);
  std::vector<SpriteLibrary> parts(files.size());
  std::vector<std::exception_ptr> errors(files.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < files.size();) {
      const fs::path& f = files[i];
      try {
        std::ifstream in(f);
        if (!in) throw ContentError(f.string(), 0, "cannot read the file");
        std::stringstream text;
        text << in.rdbuf();
        std::error_code relError;
        std::string folder = fs::relative(f.parent_path(), spritesDir, relError).generic_string();
        if (relError) throw ContentError(f.string(), 0, "cannot name it from its folder: " + relError.message());
        folder = (folder.empty() || folder == ".") ? "" : folder + "/";
        // the name depends on where the file lies, so that goes into the key too
        uint64_t key = SpriteCache::Hash(folder + f.stem().string() + "\n" + text.str());
        if (auto cached = cache.Read(key)) {
          for (auto& sprite : *cached) parts[i].Add(std::move(sprite));
          continue;
        }
        parts[i].LoadText(text.str(), f.string(), folder, f.stem().string());
        cache.Write(key, parts[i].sprites_);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  // each drawing holds a float canvas (16 bytes a pixel): four at once keep the peak modest
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  threads = std::min<unsigned>(threads, static_cast<unsigned>(files.size()));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  for (size_t i = 0; i < files.size(); ++i) {
    if (errors[i]) std::rethrow_exception(errors[i]);
    for (auto& sprite : parts[i].sprites_) {
      if (lib.ids_.count(sprite.name))
        throw ContentError(files[i].string(), 1, "sprite '" + sprite.name + "' is defined twice");
      lib.Add(std::move(sprite));
    }
  }
  return lib;
}

void SpriteLibrary::LoadText(const std::string& yamlText, const std::string& file, const std::string& folder,
                             const std::string& stem) {
  YAML::Node root;
  try {
    root = YAML::Load(yamlText);
  } catch (const YAML::Exception& e) {
    throw YamlError(file, e);
  }
  SpriteParser parser(file);
  std::vector<Sprite> made;
  if (root.IsMap() && root["sprites"]) {
    if (root.size() != 1) throw ContentError(file, root.Mark().line + 1, "a file with sprites: holds nothing else");
    const YAML::Node list = root["sprites"];
    if (!list.IsMap()) throw ContentError(file, list.Mark().line + 1, "sprites must be a map of name: sprite");
    for (const auto& kv : list) {
      const std::string key = kv.first.Scalar();
      std::string name = folder + key;
      if (ids_.count(name) || std::any_of(made.begin(), made.end(), [&](const Sprite& s) { return s.name == name; }))
        throw ContentError(file, kv.first.Mark().line + 1, "sprite '" + name + "' is defined twice");
      made.push_back(parser.Parse(name, key, kv.second));
    }
  } else {
    std::string name = folder + stem;
    if (ids_.count(name)) throw ContentError(file, 1, "sprite '" + name + "' is defined twice");
    made.push_back(parser.Parse(name, stem, root));
  }
  for (auto& s : made) Add(std::move(s));
}

int SpriteLibrary::Add(Sprite sprite) {
  auto it = ids_.find(sprite.name);
  if (it != ids_.end()) {
    sprites_[static_cast<size_t>(it->second)] = std::move(sprite);
    return it->second;
  }
  int id = static_cast<int>(sprites_.size());
  ids_[sprite.name] = id;
  sprites_.push_back(std::move(sprite));
  return id;
}

int SpriteLibrary::Id(const std::string& name) const {
  auto it = ids_.find(name);
  return it == ids_.end() ? -1 : it->second;
}

const Sprite* SpriteLibrary::Get(int id) const {
  if (id < 0 || id >= Count()) return nullptr;
  return &sprites_[static_cast<size_t>(id)];
}

std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> r;
  for (const auto& s : sprites_) r.push_back(s.name);
  return r;
}

}  // namespace engine
