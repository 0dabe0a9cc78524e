// Frames per second of the match scene headless, and draw time per frame offscreen.
//   build/bench/bench_match [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "BenchEngine.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Version.h"
#include "engine/store/SettingsStore.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "game/GameComponents.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/GameManagerBehavior.h"

namespace {

// Both players throw straight back as soon as they hold the disc: an endless rally.
class RallyInput : public engine::InputSource {
 public:
  // The scene is kept by reference and looked up again on every feed, so it has to outlive this
  // source. Both rally benchmarks declare the engine first, which gives that order.
  explicit RallyInput(engine::Scene& scene) : scene_(scene) {}

 protected:
  // A throw takes two calls per side: one presses the button, the next releases it. With the disc
  // in hand over three calls, the button goes down, up, then down again, so a throw that misses
  // its moment is tried again.
  void Feed(long, engine::InputState& state) override {
    for (const char* side : {"1", "2"}) {
      std::string button = std::string("ThrowP") + side;
      // The release is checked first and skips the rest of the turn. Without that, a player still
      // holding the disc would keep the button down and never produce a second press.
      if (state.Button(button)) {
        state.Apply(engine::InputEvent::ButtonUp(button));
        continue;
      }
      // Looked up by name each time instead of cached; a missing object or component gives null,
      // and that side just isn't pressed.
      engine::SceneObject* o = scene_.Find(side[0] == '1' ? "PlayerOne" : "PlayerTwo");
      auto* p = o ? o->Get<game::PlayerBehavior>() : nullptr;
      // A side played by the computer gets no presses from here, so this source can't disturb it.
      if (p && p->HasTheDisc && !p->IsControlledByAI) state.Apply(engine::InputEvent::ButtonDown(button));
    }
  }

 private:
  engine::Scene& scene_;
};

using bench_support::Video;

// The map number goes in twice, as the SelectedMap setting and in the scene name, and the two must
// agree: map 4 gives "Map04". The prefix already holds the zero, so only single digits form a name
// of this shape.
std::unique_ptr<engine::Engine> MakeEngine(Video video, int opponent, int map = 1) {
  return bench_support::MakeBenchEngine({video,
                                         {{"Opponent", opponent},
                                          {"P1Character", 1},
                                          {"P2Character", 3},
                                          {"MaxScore", 12},
                                          {"MaxSets", 2},
                                          {"SelectedMap", map}},
                                         "Map0" + std::to_string(map)});
}

// The argument is the Opponent setting, and no input source is set here, unlike in the rally
// benchmarks.
void FramesMap01(benchmark::State& state) {
  auto e = MakeEngine(Video::None, static_cast<int>(state.range(0)));
  // These frames run before the timed loop, so the scene's start isn't counted in the figures.
  for (int i = 0; i < 120; ++i) e->Frame();
  for (auto _ : state) e->Frame();
  // One iteration is one frame, and kIsRate divides the count by the measured time: 3000
  // iterations in half a second show as 6000.
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FramesMap01)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A rally between two humans on each court, headless.
void RallyFrames(benchmark::State& state) {
  // Here the argument picks the map, 1 to 6, while the opponent stays at 0 so that RallyInput
  // drives both sides.
  auto e = MakeEngine(Video::None, 0, static_cast<int>(state.range(0)));
  RallyInput input(e->GetScene());
  // The engine is given a plain pointer to a local, so input must stay in scope for all the frames
  // run below.
  e->SetInputSource(&input);
  for (int i = 0; i < 240; ++i) e->Frame();
  for (auto _ : state) e->Frame();
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Counted once after the loop, so this is the number of discs at the last frame, not an average.
  state.counters["discs"] = static_cast<double>(e->GetScene().FindAllWithTag("Disc").size());
  // The sum of both scores as they stand at the end, a sign of whether the rally ever lets a point
  // through. If the object or its component isn't found, the counter is left out of the report.
  if (auto* gm = e->GetScene().Find("$GameManager"))
    if (auto* g = gm->Get<game::GameManagerBehavior>()) state.counters["points"] = g->ScorePlayerOne + g->ScorePlayerTwo;
}
BENCHMARK(RallyFrames)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// Draw time in the middle of a rally, trails and effects on screen.
void RallyDrawOffscreen(benchmark::State& state) {
  auto e = MakeEngine(Video::Offscreen, 0, static_cast<int>(state.range(0)));
  RallyInput input(e->GetScene());
  e->SetInputSource(&input);
  for (int i = 0; i < 200; ++i) e->Frame();
  for (auto _ : state) {
    // The update is timed along with the draw, so the rally moves on and each draw sees a new
    // state. RallyFrames times the update alone on the same courts, for comparison.
    e->Frame();
    e->Draw();
  }
  state.counters["quads"] = e->Svc().render->Stats().quads;
}
BENCHMARK(RallyDrawOffscreen)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// Each challenge's first level with the computer as player one, headless and drawn: its
// frames per second over runs that fail and start over on the court (a goal out of reach, so
// that no run is won and leaves it), and the draw time of its court.
std::unique_ptr<engine::Engine> MakeChallenge(Video video, int mode) {
  // Modes 2 to 4 are run: mode 2 plays on Map01 with Opponent 3, modes 3 and 4 on Map03 with
  // Opponents 4 and 5.
  const int map = mode == 2 ? 1 : 3;
  return bench_support::MakeBenchEngine({video,
                                         {{"GameMode", mode},
                                          {"Opponent", mode + 1},
                                          {"CurrentChallengeDifficulty", 1},
                                          {"SelectedMap", map},
                                          {"P1Character", 2},
                                          {"MaxScore", 99}},
                                         "Map0" + std::to_string(map),
                                         2});
}

void ChallengeFrames(benchmark::State& state) {
  // The argument is the game mode, which also settles the map and the opponent in MakeChallenge.
  auto e = MakeChallenge(Video::None, static_cast<int>(state.range(0)));
  for (int i = 0; i < 120; ++i) e->Frame();
  for (auto _ : state) e->Frame();
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ChallengeFrames)->DenseRange(2, 4)->Unit(benchmark::kMicrosecond);

void ChallengeDrawOffscreen(benchmark::State& state) {
  auto e = MakeChallenge(Video::Offscreen, static_cast<int>(state.range(0)));
  for (int i = 0; i < 200; ++i) e->Frame();
  for (auto _ : state) {
    // As in the rally, update and draw are timed together; ChallengeFrames has the update alone
    // for the same mode.
    e->Frame();
    e->Draw();
  }
  state.counters["quads"] = e->Svc().render->Stats().quads;
}
BENCHMARK(ChallengeDrawOffscreen)->DenseRange(2, 4)->Unit(benchmark::kMillisecond);

void DrawMap01Offscreen(benchmark::State& state) {
  auto e = MakeEngine(Video::Offscreen, 0);
  for (int i = 0; i < 60; ++i) e->Frame();
  // No frame is run between draws, so every iteration draws the state left by the 60 frames above
  // and the time is that of drawing alone.
  for (auto _ : state) e->Draw();
  state.counters["draw_calls"] = e->Svc().render->Stats().drawCalls;
  state.counters["quads"] = e->Svc().render->Stats().quads;
}
BENCHMARK(DrawMap01Offscreen)->Unit(benchmark::kMillisecond);

void StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    // The engine is built and destroyed inside the loop, so the time covers set-up, one update,
    // one draw and the teardown at the end of the body.
    auto e = MakeEngine(Video::Offscreen, 0);
    e->Frame();
    e->Draw();
    benchmark::DoNotOptimize(e.get());
  }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
