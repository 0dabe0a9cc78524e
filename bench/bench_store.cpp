// Time the game's thread spends in the settings store's writes, on a real file.
//   bench_store [--serves N] [--gap-ms M]
// Plays back what a match saves around each serve (the server, the point with the next
// server, a frozen goal, now and then a set's counts and the cleared score) on a store in a
// fresh folder under the current one: a tmpfs would hide the disk's sync. The serves come
// M ms apart (20 by default; 0 sends them all at once). Prints the mean and the worst time
// per call, then how long closing the store took.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "game/state/Keys.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Calls {
  std::vector<double> ms;
  template <typename F>
  void Time(F&& call) {
    const auto t0 = Clock::now();
    call();
    ms.push_back(Ms(Clock::now() - t0));
  }
};

void Serve(engine::SettingsStore& store, int serve, Calls& calls) {
  namespace keys = game::keys;
  const std::string server = serve % 2 ? "PlayerTwo" : "PlayerOne";
  const int score = serve % 12;
  calls.Time([&] { store.SetString(keys::GameInProgressServingPlayerName, server); });
  calls.Time([&] { store.SetInt(keys::FrozenGoalKey(1 + serve % 3, 1 + serve % 2), serve % 2); });
  calls.Time([&] {
    store.SetValues({{serve % 2 ? keys::GameInProgressScoreP2 : keys::GameInProgressScoreP1, score},
                     {keys::GameInProgressServingPlayerName, server}});
  });
  if (score == 11) {
    calls.Time([&] {
      store.SetValues({{keys::GameInProgressSetP1, serve / 24},
                       {keys::GameInProgressSetP2, serve / 24},
                       {keys::GameInProgressScoreP1, 0},
                       {keys::GameInProgressScoreP2, 0}});
    });
  }
}

}  // namespace

int main(int argc, char** argv) {
  int serves = 200;
  int gapMs = 20;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--serves") == 0) serves = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--gap-ms") == 0) gapMs = std::max(0, std::atoi(argv[++i]));
  }

  std::string folder = (std::filesystem::current_path() / "bench-store-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    std::perror("bench_store: cannot make a folder here");
    return 1;
  }
  Calls calls;
  double settleMs = 0;
  {
    auto store = engine::SettingsStore::Open(folder + "/settings.db", nullptr);
    store->SetInt(game::keys::GameInProgress, 1);
    for (int serve = 0; serve < serves; ++serve) {
      Serve(*store, serve, calls);
      std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
    }
    const auto t0 = Clock::now();
    store.reset();
    settleMs = Ms(Clock::now() - t0);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);

  double sum = 0, worst = 0;
  for (double ms : calls.ms) {
    sum += ms;
    worst = std::max(worst, ms);
  }
  std::sort(calls.ms.begin(), calls.ms.end());
  const double p99 = calls.ms[calls.ms.size() * 99 / 100];
  std::printf("%d serves %d ms apart, %zu calls: mean %.4f ms, p99 %.4f ms, max %.4f ms per call; "
              "closing the store %.2f ms\n",
              serves, gapMs, calls.ms.size(), sum / static_cast<double>(calls.ms.size()), p99, worst, settleMs);
  return 0;
}
