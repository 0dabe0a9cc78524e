#pragma once
// An engine for the benches: the built-in content, a fixed seed, the log dropped, settings
// stored before the scene loads; drawn offscreen, into a window of the display the way a
// player's screen is drawn (no waiting for its refresh), or not drawn at all.
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/SdlRenderBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Version.h"
#include "engine/store/SettingsStore.h"
#include "game/GameComponents.h"
#include "game/state/LaunchChoices.h"

namespace bench_support {

enum class Video { None, Offscreen, Window };

struct BenchSetup {
  Video video = Video::None;
  std::initializer_list<std::pair<const char*, int>> settings;
  std::string scene;
  int computerForPlayerOne = -1;  // 0..2 hands player one to the computer at that level
};

inline std::unique_ptr<engine::Engine> MakeBenchEngine(const BenchSetup& setup) {
  engine::EngineConfig c;
  c.contentDir = engine::BuiltInContentDir();
  if (setup.video == Video::Offscreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    c.makeRenderBackend = [](std::string* error) -> std::unique_ptr<engine::RenderBackend> {
      engine::SdlRenderBackend::Options o;
      o.headless = true;
      return engine::SdlRenderBackend::Create(o, error);
    };
  } else if (setup.video == Video::Window) {
    c.makeRenderBackend = [](std::string* error) -> std::unique_ptr<engine::RenderBackend> {
      engine::SdlRenderBackend::Options o;
      o.vsync = false;
      return engine::SdlRenderBackend::Create(o, error);
    };
  }
  c.seed = 7;
  c.log = [](const std::string&) {};
  if (setup.computerForPlayerOne >= 0) game::SetComputerForPlayerOne(c.options, setup.computerForPlayerOne);
  std::string error;
  auto e = engine::Engine::Create(c, game::RegisterGameComponents, &error);
  if (!e) std::abort();
  for (const auto& [key, value] : setup.settings) e->Svc().store->SetInt(key, value);
  e->LoadScene(setup.scene);
  return e;
}

}  // namespace bench_support
