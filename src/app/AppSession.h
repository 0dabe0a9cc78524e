#pragma once
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/RunStats.h"
#include "engine/input/InputBindings.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/WindowMemory.h"

struct SDL_Window;

namespace engine {
class InputRecorder;
class InputSource;
class SdlRenderBackend;
}  // namespace engine

namespace app {

// One run of the program with a window or headless: Start sets it up, each Step is one pass of
// the frame loop, Finish writes what the command line asked for. Everything the loop uses is a
// member, so a browser, which calls the loop back from its own frames after the program's
// start has returned, finds it all still there.
class AppSession {
 public:
  explicit AppSession(Options options);
  ~AppSession();  // the engine goes before SDL shuts down
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // The exit code when the program ends before its first frame, or nothing to go on.
  std::optional<int> Start();
  // One pass: the game steps that are due, then a picture. With `mayWait` the pass sleeps
  // until a step is due or the window has the focus back; a browser's frames never wait.
  // False once the loop is over.
  bool Step(bool mayWait);
  // The exit code.
  int Finish();

 private:
  bool AwayFromFocus(bool mayWait);
  void RestartPacing();

  const Options o_;
  bool sdlStarted_ = false;
  engine::EngineConfig config_;
  engine::SdlRenderBackend* drawing_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  engine::InputBindings bindings_;
  std::unique_ptr<engine::InputSource> source_;
  std::ofstream recordFile_;
  std::unique_ptr<engine::InputRecorder> recorder_;
  SDL_Window* window_ = nullptr;
  std::optional<engine::WindowMemory> windowMemory_;
  RunStats stats_;
  bool paced_ = false;
  FramePacer pacer_;
  std::chrono::steady_clock::time_point lastPass_;
  std::optional<std::chrono::steady_clock::time_point> lastShown_;
  long frames_ = 0;
  bool quit_ = false;
  bool away_ = false;  // the window lost the focus: the game and its sound wait for it
  int exitCode_ = 0;   // set when the loop ends on an error
};

}  // namespace app
