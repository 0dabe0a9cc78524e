#include "app/StopSignal.h"

#include <SDL_hints.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace app {
namespace {

std::atomic<int> g_requested{0};
std::atomic<bool> g_immediate{true};

extern "C" void OnStopSignal(int sig) {
  const int before = g_requested.exchange(sig);
  if (g_immediate.load() || before != 0) _exit(128 + sig);
}

}  // namespace

void StopSignal::Install() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // SDL would turn them into a quit event that nobody reads while a scene loads
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void StopSignal::SetImmediate(bool immediate) { g_immediate.store(immediate); }

int StopSignal::Requested() { return g_requested.load(); }

}  // namespace app
