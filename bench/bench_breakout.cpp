// The breakout court with its fullest wall: frames per second headless while the disc bounces
// off the bricks, and the draw time of one frame offscreen at 540 x 960.
//   build/bench/bench_breakout [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchEngine.h"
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
#include "game/court/PlayerBehavior.h"
#include "game/court/challenge/BrickBehavior.h"

namespace {

// Player one throws again as soon as the disc is back in hand.
class ThrowAgain : public engine::InputSource {
 public:
  explicit ThrowAgain(engine::Scene& scene) : scene_(scene) {}

 protected:
  void Feed(long, engine::InputState& state) override {
    if (state.Button("ThrowP1")) {
      state.Apply(engine::InputEvent::ButtonUp("ThrowP1"));
      return;
    }
    engine::SceneObject* o = scene_.Find("PlayerOne");
    auto* p = o ? o->Get<game::PlayerBehavior>() : nullptr;
    if (p && p->HasTheDisc) state.Apply(engine::InputEvent::ButtonDown("ThrowP1"));
  }

 private:
  engine::Scene& scene_;
};

using bench_support::Video;

// Level 3's first wall has the most bricks of the nine.
std::unique_ptr<engine::Engine> MakeBreakout(Video video) {
  auto e = bench_support::MakeBenchEngine({video,
                                           {{"GameMode", 4},
                                            {"Opponent", 5},
                                            {"CurrentChallengeDifficulty", 3},
                                            {"CurrentBreakout", 1},
                                            {"SelectedMap", 1},
                                            {"P1Character", 1},
                                            {"MaxScore", 1}},
                                           "Map01"});
  e->Frame();
  engine::Scene& scene = e->GetScene();
  // the wall stays whole and the run never ends: the bricks outlast the bench, and player
  // one's goals only send the disc back
  if (engine::SceneObject* wall = scene.Find("Breakout"))
    for (engine::ObjectId id : wall->Children())
      if (engine::SceneObject* b = scene.Live(id)) b->Get<game::BrickBehavior>()->HP += 1000000;
  for (const char* goal : {"GoalBot01", "GoalBot02", "GoalBot03"})
    if (engine::SceneObject* g = scene.Find(goal)) g->SetTag("MiddleWall");
  return e;
}

size_t Bricks(engine::Engine& e) {
  engine::SceneObject* wall = e.GetScene().Find("Breakout");
  return wall ? wall->ChildCount() : 0;
}

// Hit points left on the wall: the drop over a run shows that the disc kept meeting bricks.
long WallHp(engine::Engine& e) {
  long hp = 0;
  engine::Scene& scene = e.GetScene();
  if (engine::SceneObject* wall = scene.Find("Breakout"))
    for (engine::ObjectId id : wall->Children())
      if (engine::SceneObject* b = scene.Live(id)) hp += b->Get<game::BrickBehavior>()->HP;
  return hp;
}

void BreakoutFrames(benchmark::State& state) {
  auto e = MakeBreakout(Video::None);
  ThrowAgain input(e->GetScene());
  e->SetInputSource(&input);
  for (int i = 0; i < 240; ++i) e->Frame();
  const long hpBefore = WallHp(*e);
  for (auto _ : state) e->Frame();
  state.counters["brick_hits"] = static_cast<double>(hpBefore - WallHp(*e));
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bricks"] = static_cast<double>(Bricks(*e));
  state.counters["discs"] = static_cast<double>(e->GetScene().FindAllWithTag("Disc").size());
}
BENCHMARK(BreakoutFrames)->Unit(benchmark::kMicrosecond);

// Only the drawing is timed; a game frame runs between two draws so the disc and the
// squashed bricks move.
void BreakoutDrawOffscreen(benchmark::State& state) {
  auto e = MakeBreakout(Video::Offscreen);
  ThrowAgain input(e->GetScene());
  e->SetInputSource(&input);
  for (int i = 0; i < 200; ++i) e->Frame();
  for (auto _ : state) {
    e->Frame();
    const auto t0 = std::chrono::steady_clock::now();
    e->Draw();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["bricks"] = static_cast<double>(Bricks(*e));
  state.counters["quads"] = e->Svc().render->Stats().quads;
  state.counters["draw_calls"] = e->Svc().render->Stats().drawCalls;
}
BENCHMARK(BreakoutDrawOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
