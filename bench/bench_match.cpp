// Frames per second of the match scene headless, and draw time per frame offscreen.
//   build/bench/bench_match [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Version.h"
#include "engine/store/SettingsStore.h"
#include "game/GameComponents.h"

namespace {

std::unique_ptr<engine::Engine> MakeEngine(engine::EngineConfig::Video video, int opponent) {
  engine::EngineConfig c;
  c.contentDir = engine::BuiltInContentDir();
  c.video = video;
  c.seed = 7;
  c.log = [](const std::string&) {};
  std::string error;
  auto e = engine::Engine::Create(c, game::RegisterGameComponents, &error);
  if (!e) std::abort();
  e->Svc().store->SetInt("Opponent", opponent);
  e->Svc().store->SetInt("P1Character", 1);
  e->Svc().store->SetInt("P2Character", 3);
  e->Svc().store->SetInt("MaxScore", 12);
  e->Svc().store->SetInt("MaxSets", 2);
  e->LoadScene("Map01");
  return e;
}

void FramesMap01(benchmark::State& state) {
  auto e = MakeEngine(engine::EngineConfig::Video::None, static_cast<int>(state.range(0)));
  for (int i = 0; i < 120; ++i) e->Frame();
  for (auto _ : state) e->Frame();
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FramesMap01)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void DrawMap01Offscreen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto e = MakeEngine(engine::EngineConfig::Video::Offscreen, 0);
  for (int i = 0; i < 60; ++i) e->Frame();
  for (auto _ : state) e->Draw();
  state.counters["draw_calls"] = e->Svc().render->Stats().drawCalls;
  state.counters["quads"] = e->Svc().render->Stats().quads;
}
BENCHMARK(DrawMap01Offscreen)->Unit(benchmark::kMillisecond);

void StartToFirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  for (auto _ : state) {
    auto e = MakeEngine(engine::EngineConfig::Video::Offscreen, 0);
    e->Frame();
    e->Draw();
    benchmark::DoNotOptimize(e.get());
  }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
