// Draw time of each menu screen at 540 x 960 offscreen, start-up to the opening's first frame,
// and the frame times of a walk through every menu into a court, scene changes included.
//   build/bench/bench_menus [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Version.h"
#include "engine/store/SettingsStore.h"
#include "game/GameComponents.h"

namespace {

// Events pushed here wait for the next feed and are applied once, in the order they were pushed. A
// press and its release queued together would land in the same feed, which is why the taps below
// run a frame between them.
class Pushed : public engine::InputSource {
 public:
  std::vector<engine::InputEvent> queue;

 protected:
  void Feed(long, engine::InputState& state) override {
    for (auto& e : queue) state.Apply(e);
    // Without the clear, old touches would be applied again on every later frame.
    queue.clear();
  }
};

std::unique_ptr<engine::Engine> MakeEngine() {
  // Has to be set before the engine makes its backend, since SDL reads the variable when its video
  // starts. The last argument overwrites a value already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::EngineConfig c;
  c.contentDir = engine::BuiltInContentDir();
  c.makeRenderBackend = [](std::string* error) -> std::unique_ptr<engine::RenderBackend> {
    engine::SdlRenderBackend::Options o;
    o.headless = true;
    return engine::SdlRenderBackend::Create(o, error);
  };
  // A fixed seed, so that repeated runs start from the same random state.
  c.seed = 7;
  c.log = [](const std::string&) {};
  std::string error;
  auto e = engine::Engine::Create(c, game::RegisterGameComponents, &error);
  // Callers use the engine without checking it, so a failed start ends the program here.
  if (!e) std::abort();
  // Written before any scene is loaded: the callers load theirs after this returns.
  e->Svc().store->SetInt("FirstTime", 0);
  return e;
}

// The benchmark's argument is an index into this list, so its range of 0 to 5 must change along
// with the number of entries.
const char* const kScenes[] = {"SplashScene", "TitleScene", "DuelMenu", "CharSelScene", "MapSelScene",
                               "GameLoadingScene"};

// One screen after its entrance (the opening with its name up), drawn again and again.
void DrawMenuOffscreen(benchmark::State& state) {
  auto e = MakeEngine();
  e->Svc().store->SetInt("Opponent", 0);  // both players' panels on the selection screens
  e->LoadScene(kScenes[state.range(0)]);
  // Seven seconds at 60 frames a second, untimed. The loop after it only draws, so the screen
  // stays as these frames left it.
  for (int i = 0; i < 420; ++i) e->Frame();
  for (auto _ : state) e->Draw();
  state.SetLabel(kScenes[state.range(0)]);
  state.counters["quads"] = e->Svc().render->Stats().quads;
}
BENCHMARK(DrawMenuOffscreen)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void StartToOpeningFirstFrame(benchmark::State& state) {
  // Engine creation, scene load, first update, first draw and teardown all fall inside the timed
  // body.
  for (auto _ : state) {
    auto e = MakeEngine();
    e->LoadScene("SplashScene");
    e->Frame();
    e->Draw();
    benchmark::DoNotOptimize(e.get());
  }
}
BENCHMARK(StartToOpeningFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The player's way from the opening to a court, every frame updated and drawn and timed.
class Walk {
 public:
  Walk() : e_(MakeEngine()) {
    // Done in the constructor's body because input_ is declared after e_ and is only built once e_
    // is. The engine keeps pointing at this member while the walk runs.
    e_->SetInputSource(&input_);
    e_->LoadScene("SplashScene");
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // A copy of the name, taken before the update, since the update may replace the scene.
      const std::string before = e_->GetScene().ActiveSceneName();
      const auto t0 = std::chrono::steady_clock::now();
      e_->Frame();
      const auto t1 = std::chrono::steady_clock::now();
      e_->Draw();
      const auto t2 = std::chrono::steady_clock::now();
      const double update = std::chrono::duration<double, std::milli>(t1 - t0).count();
      const double draw = std::chrono::duration<double, std::milli>(t2 - t1).count();
      updates.push_back(update);
      draws.push_back(draw);
      // the frame that builds the next scene and the one that starts its objects
      if (e_->GetScene().ActiveSceneName() != before) afterChange_ = 2;
      // The counter is set to 2 and lowered in the same frame, so a change in frame 10 counts
      // frames 10 and 11 but not 12. Another change in frame 11 would start the two again.
      if (afterChange_ > 0) {
        --afterChange_;
        changeFrames = std::max(changeFrames, update + draw);
      }
    }
  }
  // Seconds of game time, not of the clock: 1.5 means 90 frames, run as fast as they go.
  void RunSeconds(double s) { Run(static_cast<int>(s * 60)); }
  // Taps the middle of a named object by way of its screen position. If the object isn't there,
  // nothing is sent and no frame is run; the walk then goes astray and the check of its last scene
  // is what shows it.
  void Tap(const std::string& name) {
    engine::SceneObject* o = e_->GetScene().Find(name);
    if (!o) return;
    engine::RenderSystem& r = *e_->Svc().render;
    // The view is brought up to date with the scene first, because the conversion to screen
    // coordinates depends on it.
    r.UpdateView(e_->GetScene());
    const engine::Vec2 p = r.WorldToScreen({o->Position().x, o->Position().y});
    input_.queue.push_back(engine::InputEvent::TouchDown(1, p.x, p.y));
    // The press gets a frame of its own before the release, so each tap adds two frames to the
    // timings.
    Run(1);
    input_.queue.push_back(engine::InputEvent::TouchUp(1));
    Run(1);
  }
  void TapScreen() {
    // A fixed point in screen coordinates, midway across the 540-wide screen, for screens where no
    // particular object has to be hit.
    input_.queue.push_back(engine::InputEvent::TouchDown(1, 270, 600));
    Run(1);
    input_.queue.push_back(engine::InputEvent::TouchUp(1));
    Run(1);
  }
  std::string Scene() const { return e_->GetScene().ActiveSceneName(); }

  std::vector<double> updates, draws;
  double changeFrames = 0;  // the longest frame that changed the scene

 private:
  std::unique_ptr<engine::Engine> e_;
  Pushed input_;
  int afterChange_ = 0;
};

// Takes the vector by value, so sorting leaves the caller's timings in frame order.
double P99(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // For 250 values the index is 247.5 cut to 247, leaving two longer ones above it. The minimum
  // keeps the index inside the vector.
  return v[std::min(v.size() - 1, static_cast<size_t>(v.size() * 0.99))];
}

// The waits between taps give each screen time to be ready for the next one, so changing an
// entrance's length may call for changing them. If every tap finds its object, a walk is 596
// frames.
void MenuWalkFrames(benchmark::State& state) {
  for (auto _ : state) {
    Walk w;
    w.Run(10);
    for (int i = 0; i < 4; ++i) w.TapScreen();
    w.RunSeconds(1.5);
    w.Tap("DuelBackground");
    w.RunSeconds(1);
    w.Tap("AIBackground");
    w.Tap("ConfirmBackground");
    w.RunSeconds(1);
    w.Tap("P1-3");
    w.Tap("P1-Confirm");
    w.RunSeconds(1.7);
    w.Tap("P1-Right");
    w.RunSeconds(0.7);
    w.Tap("P1-Confirm");
    w.RunSeconds(3.5);
    // A missed tap would leave figures for some other path, so the walk counts only if it ends on
    // this court.
    if (w.Scene() != "Map02") state.SkipWithError(("the walk ended on " + w.Scene()).c_str());
    // The counters are assigned anew in each iteration, so the report shows those of the last
    // walk.
    state.counters["frames"] = static_cast<double>(w.updates.size());
    state.counters["update_p99_ms"] = P99(w.updates);
    state.counters["draw_p99_ms"] = P99(w.draws);
    state.counters["update_max_ms"] = *std::max_element(w.updates.begin(), w.updates.end());
    state.counters["draw_max_ms"] = *std::max_element(w.draws.begin(), w.draws.end());
    state.counters["scene_change_frame_max_ms"] = w.changeFrames;
  }
}
BENCHMARK(MenuWalkFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
