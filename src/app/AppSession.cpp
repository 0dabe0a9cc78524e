#include "app/AppSession.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/StopSignal.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/input/ControllerDatabase.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/WindowIcon.h"
#include "engine/runtime/ContentPaths.h"
#include "engine/runtime/Version.h"
#include "engine/runtime/WindowMemory.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "game/GameComponents.h"
#include "game/control/KeyBindings.h"
#include "game/state/LaunchChoices.h"

namespace fs = std::filesystem;

namespace app {

namespace {

constexpr const char* kFirstScene = "SplashScene";
// Game steps run for one picture at most, however long the frame before took.
constexpr int kMaxStepsAtOnce = 4;

void Log(const std::string& line) { std::cerr << line << "\n"; }

std::string DataDir(const Options& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  if (char* p = SDL_GetPrefPath("DiscDuel", "DiscDuel")) {
    std::string dir = p;
    SDL_free(p);
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
  }
  return "";
}

int PrintStored(const std::string& storePath, const std::string& key) {
  auto store = engine::SettingsStore::Open(storePath, Log);
  switch (store->KindOf(key)) {
    case engine::SettingsStore::kInt: std::cout << store->GetInt(key, 0) << "\n"; return 0;
    case engine::SettingsStore::kString: std::cout << store->GetString(key, "") << "\n"; return 0;
    default: std::cerr << "discduel: " << key << " is not stored\n"; return 1;
  }
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string StatsLine(engine::Engine& e, const RunStats& stats, bool vsync) {
  auto& r = e.Report().values;
  auto get = [&](const char* k, const char* def) {
    auto it = r.find(k);
    return it == r.end() ? std::string(def) : it->second;
  };
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(4);
  s << "scene=" << e.GetScene().ActiveSceneName() << " frames=" << e.FrameCount()
    << " game_time=" << e.Svc().clock->Time() << " score_p1=" << get("score_p1", "0")
    << " score_p2=" << get("score_p2", "0") << " sets_p1=" << get("sets_p1", "0")
    << " sets_p2=" << get("sets_p2", "0") << " winner=" << get("winner", "none")
    << " update_ms_mean=" << stats.Updates().Mean() << " update_ms_p99=" << stats.Updates().P99()
    << " draw_ms_mean=" << stats.Draws().Mean() << " draw_ms_p99=" << stats.Draws().P99()
    << " interval_ms_mean=" << stats.Intervals().Mean() << " interval_ms_p99=" << stats.Intervals().P99()
    << " interval_ms_max=" << stats.Intervals().Max() << " intervals_over_25ms=" << stats.Hitches()
    << " vsync=" << (vsync ? 1 : 0);
  s.precision(1);
  s << " peak_rss_mb=" << RunStats::PeakRssMb();
  for (auto& [k, v] : r)
    if (k != "score_p1" && k != "score_p2" && k != "sets_p1" && k != "sets_p2" && k != "winner") s << " " << k << "=" << v;
  return s.str();
}

}  // namespace

AppSession::AppSession(Options options)
    : o_(std::move(options)), pacer_(engine::Clock::kFrameSeconds, kMaxStepsAtOnce) {}

AppSession::~AppSession() {
  engine_.reset();
  if (sdlStarted_) SDL_Quit();
}

std::optional<int> AppSession::Start() {
  const Options& o = o_;
  StopSignal::Install();
  const engine::ContentPaths found = engine::FindContent(engine::ProgramContentPlaces(), o.content);
  const std::string& contentDir = found.content;
  std::error_code contentError;
  if (!fs::is_directory(contentDir, contentError)) {
    std::cerr << "discduel: content folder '" << contentDir << "' not found\n";
    return 2;
  }
  std::string dataDir = DataDir(o);
  std::string storePath;
  if (!dataDir.empty()) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    storePath = dataDir + "/settings.db";
  } else {
    Log("no per-user data folder: settings are kept for this run only");
  }
  if (!o.get.empty()) {
    if (storePath.empty()) return 1;
    return PrintStored(storePath, o.get);
  }

  if (o.headless) {
    // no window and no sound device, whatever the environment says
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    if (!o.headless) {
      std::cerr << "discduel: no display could be opened (" << SDL_GetError()
                << ").\nRun it on a desktop, under a virtual display (xvfb-run -s '-screen 0 1080x1920x24' "
                   "discduel), or without one: discduel --headless --frames 600 --screenshot shot.png\n";
      return 1;
    }
    std::cerr << "discduel: SDL could not start: " << SDL_GetError() << "\n";
    return 1;
  }
  // every way out from here shuts SDL down, after the engine that uses it has gone
  sdlStarted_ = true;
  // pad layouts the player added: the pads already plugged in are announced in the first frame, after these
  if (!o.headless && !dataDir.empty())
    engine::ControllerDatabase::AddFromFile(dataDir + "/gamecontrollerdb.txt", Log);

  engine::EngineConfig& config = config_;
  config.contentDir = contentDir;
  config.picturesDir = found.pictures;
  config.storePath = storePath;
  config.seed = o.seed ? *o.seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  config.log = Log;
  config.width = o.width;
  config.height = o.height;
  // the platform: a window or an offscreen picture, the sound device or silence
  config.makeRenderBackend = [this](std::string* why) -> std::unique_ptr<engine::RenderBackend> {
    engine::SdlRenderBackend::Options options;
    options.headless = o_.headless;
    options.width = config_.width;
    options.height = config_.height;
    options.title = "Disc Duel";
#ifndef __EMSCRIPTEN__  // a page has no window icon (its manifest names the game's), so it is not drawn there
    if (!o_.headless)
      options.icon =
          engine::IconPicture(config_.contentDir + "/Sprites", "Icon/AppIcon.yaml", "Icon/AppIcon64", config_.picturesDir);
#endif
    options.keepLastFrame = !o_.headless && !o_.screenshot.empty();
    options.hidden = true;  // until the remembered shape is known

    auto backend = engine::SdlRenderBackend::Create(options, why);
    drawing_ = backend.get();
    return backend;
  };
  if (!o.headless) {
    config.makeAudio = [baked = config.picturesDir](const std::string& dir) {
      return std::make_unique<engine::SdlMixerAudio>(dir, Log, baked);
    };
    config.makeDevice = [] { return std::make_unique<engine::SdlDevice>(engine::VersionString(), Log); };
  }
  if (o.aiP1) game::SetComputerForPlayerOne(config.options, o.aiP1Level);
  // the first launch's wipe of an earlier install puts these back
  for (const auto& set : o.sets) game::AddLaunchSetting(config.options, set);

  std::string error;
  try {
    engine_ = engine::Engine::Create(config, game::RegisterGameComponents, &error);
  } catch (const engine::ContentError& e) {
    std::cerr << "discduel: " << e.what() << "\n";
    return 2;
  }
  if (!engine_) {
    std::cerr << "discduel: " << error << "\n";
    return 1;
  }
  // From here on the store may hold changes on their way to the file: a stop request waits
  // for the frame loop, whose way out closes the engine and with it the store.
  StopSignal::SetImmediate(false);
  engine::Services& svc = engine_->Svc();
  for (auto& [key, value] : o.sets) {
    if (std::holds_alternative<int>(value))
      svc.store->SetInt(key, std::get<int>(value));
    else
      svc.store->SetString(key, std::get<std::string>(value));
  }

  // The window opens as the player left it, unless the command line asks for a size.
  if (drawing_ && !drawing_->Headless()) window_ = drawing_->Window();
  if (window_) {
    int usableWidth = 0, usableHeight = 0;
    drawing_->UsableScreen(&usableWidth, &usableHeight);
    std::optional<engine::WindowShape> asked;
    if (o.sizeGiven) asked = engine::WindowShape{o.width, o.height, false};
    windowMemory_.emplace(*svc.store, engine::WindowShape{Options().width, Options().height, false}, usableWidth,
                          usableHeight, asked);
    drawing_->Place(windowMemory_->Start());
  }

  bindings_ = game::KeyBindings();
  try {
    if (!o.bindings.empty()) bindings_.OverrideFromFile(o.bindings);
    if (!o.input.empty()) {
      source_ = std::make_unique<engine::ScriptedInputSource>(
          engine::ScriptedInputSource::FromFile(o.input, bindings_.ButtonNames()));
    } else if (!o.headless) {
      auto sdl = std::make_unique<engine::SdlInputSource>(bindings_, config.width, config.height);
      if (window_) {
        sdl->FollowWindow(window_);
        engine::SdlRenderBackend* drawing = drawing_;
        sdl->OnFullscreenKey([drawing] { drawing->SetFullscreen(!drawing->Fullscreen()); });
      }
      source_ = std::move(sdl);
    }
  } catch (const engine::ContentError& e) {
    std::cerr << "discduel: " << e.what() << "\n";
    return 2;
  }
  engine_->SetInputSource(source_.get());
  if (!o.record.empty()) {
    recordFile_.open(o.record);
    if (!recordFile_) {
      std::cerr << "discduel: cannot write '" << o.record << "'\n";
      return 2;
    }
    recorder_ = std::make_unique<engine::InputRecorder>(recordFile_);
  }

  std::string firstScene = o.scene.empty() ? kFirstScene : o.scene;
  try {
    engine_->LoadScene(firstScene);
  } catch (const engine::ContentError& e) {
    std::cerr << "discduel: " << e.what() << "\n";
    return 2;
  }

  // A window runs the game in real time: each pass sleeps until a step is due, runs the steps
  // that are due and shows the result (a present that waits for the display's refresh paces it
  // too). Headless, steps run back to back and nothing is drawn until the end.
  paced_ = !o.headless;
  // one step is due at once: the first picture does not wait a step for nothing
  lastPass_ = std::chrono::steady_clock::now() -
              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                  std::chrono::duration<double>(engine::Clock::kFrameSeconds));
  return std::nullopt;
}

// The time away is neither played back nor a gap between pictures.
void AppSession::RestartPacing() {
  pacer_.Restart();
  lastPass_ = std::chrono::steady_clock::now();
  lastShown_.reset();
}

// A window that loses focus freezes the game (and its sound) until it comes back.
bool AppSession::AwayFromFocus(bool mayWait) {
  if (!away_) return false;
  if (!window_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS)) {
    away_ = false;
    engine_->Svc().audio->SetPaused(false);
    RestartPacing();
    return false;
  }
  if (StopSignal::Requested()) {
    quit_ = true;
    return true;
  }
  SDL_PumpEvents();
  SDL_Event e;
  if (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) {
    quit_ = true;
    return true;
  }
  if (mayWait) SDL_Delay(30);
  return true;
}

bool AppSession::Step(bool mayWait) {
  const Options& o = o_;
  engine::Services& svc = engine_->Svc();
  try {
    if (AwayFromFocus(mayWait)) return !quit_;
    if (quit_) return false;
    if (o.frames && frames_ >= *o.frames) return false;
    if (o.untilMatchEnd && engine_->Report().finished) return false;
    if (svc.device && svc.device->QuitRequested()) return false;
    if (StopSignal::Requested()) return false;
    int steps = 1;
    if (paced_) {
      auto now = std::chrono::steady_clock::now();
      steps = pacer_.Advance(std::chrono::duration<double>(now - lastPass_).count());
      lastPass_ = now;
      if (steps == 0) {
        if (mayWait) std::this_thread::sleep_for(std::chrono::duration<double>(pacer_.UntilNextStep()));
        return true;
      }
    }
    for (int i = 0; i < steps && !(o.frames && frames_ >= *o.frames); ++i) {
      auto t0 = std::chrono::steady_clock::now();
      engine_->Frame();
      stats_.AddUpdate(Ms(std::chrono::steady_clock::now() - t0));
      ++frames_;
      if (recorder_) recorder_->Record(frames_ - 1, *svc.input);
      if (svc.input->QuitRequested()) {
        quit_ = true;
        break;
      }
      if (svc.input->FocusLost()) {
        if (window_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS)) {
          away_ = true;
          svc.audio->SetPaused(true);
        } else {
          RestartPacing();
        }
        break;
      }
    }
    if (paced_ && !quit_ && !away_) {
      auto d0 = std::chrono::steady_clock::now();
      engine_->Draw();
      auto shown = std::chrono::steady_clock::now();
      stats_.AddDraw(Ms(shown - d0));
      if (lastShown_) stats_.AddInterval(Ms(shown - *lastShown_));
      lastShown_ = shown;
    }
  } catch (const engine::ContentError& e) {
    std::cerr << "discduel: " << e.what() << "\n";
    exitCode_ = 2;
    return false;
  }
  return !quit_;
}

int AppSession::Finish() {
  const Options& o = o_;
  if (exitCode_ != 0) return exitCode_;
  try {
    if (!o.screenshot.empty()) {
      auto d0 = std::chrono::steady_clock::now();
      engine_->Draw();
      stats_.AddDraw(Ms(std::chrono::steady_clock::now() - d0));
      if (!engine_->SaveScreenshot(o.screenshot)) {
        std::cerr << "discduel: could not save the screenshot '" << o.screenshot << "'\n";
        return 1;
      }
    }
  } catch (const engine::ContentError& e) {
    std::cerr << "discduel: " << e.what() << "\n";
    return 2;
  }
  if (recorder_) {
    recordFile_.close();
    if (recordFile_.fail()) {
      std::cerr << "discduel: could not write the recording '" << o.record << "' (disk full?)\n";
      return 1;
    }
  }
  if (windowMemory_) windowMemory_->Save(*engine_->Svc().store, drawing_->Shape());
  if (o.stats) std::cout << StatsLine(*engine_, stats_, window_ && drawing_->Vsync()) << "\n";
  engine_.reset();
  // stopped by a signal: say so in the exit code, as a killed program would
  if (const int sig = StopSignal::Requested()) return 128 + sig;
  return 0;
}

}  // namespace app
