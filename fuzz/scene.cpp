// A scene file, built as the content check builds it: every object, template and component
// field of the text, with the game's own components known by name.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/ContentError.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "game/GameComponents.h"

namespace fs = std::filesystem;

namespace {

// The loader reads files only: the input becomes Scenes/Fuzz.yaml of a scratch folder whose
// Prefabs are the game's, so the text can instantiate real templates.
const std::string& ScratchDir() {
  static const std::string dir = [] {
    const fs::path d = fs::temp_directory_path() / ("dd-fuzz-scene-" + std::to_string(getpid()));
    fs::create_directories(d / "Scenes");
    std::error_code ec;
    fs::create_directory_symlink(fs::path(DD_FUZZ_CONTENT_DIR) / "Prefabs", d / "Prefabs", ec);
    return d.string();
  }();
  // registered after `dir` exists, so it runs before `dir` is destroyed; the link to the
  // game's Prefabs goes, not what it points to
  static const bool removedAtExit = std::atexit([] {
    std::error_code ec;
    fs::remove_all(ScratchDir(), ec);
  }) == 0;
  (void)removedAtExit;
  return dir;
}

const engine::ComponentRegistry& Registry() {
  static engine::ComponentRegistry registry;
  static const bool filled = [] {
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterRenderComponents(registry);
    engine::RegisterAnimComponents(registry);
    engine::RegisterAudioComponents(registry);
    game::RegisterGameComponents(registry);
    return true;
  }();
  (void)filled;
  return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string dir = ScratchDir();
  {
    std::ofstream out(dir + "/Scenes/Fuzz.yaml", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::LoadContext ctx;
  // every name but "Missing..." is a picture or an animation, so both answers are seen
  ctx.spriteId = [](const std::string& n) { return n.rfind("Missing", 0) == 0 ? -1 : 0; };
  ctx.animationExists = [](const std::string& n) { return n.rfind("Missing", 0) != 0; };
  engine::ContentLibrary library(dir, Registry(), ctx);
  engine::Services services;  // nothing wakes and nothing runs, as in the content check
  try {
    engine::Scene scene(services);
    library.BuildScene(scene, "Fuzz");
  } catch (const engine::ContentError&) {
  }
  return 0;
}
