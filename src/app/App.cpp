#include "app/App.h"

#include <iostream>
#include <memory>

#include "app/AppSession.h"
#include "engine/runtime/Version.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace app {

#ifdef __EMSCRIPTEN__
namespace {

// The browser calls this once per displayed frame; the session outlives RunApp's return.
void BrowserFrame(void* arg) {
  auto* session = static_cast<AppSession*>(arg);
  if (session->Step(false)) return;
  emscripten_cancel_main_loop();
  const int code = session->Finish();
  delete session;
  std::cout.flush();
  EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, code);
}

}  // namespace
#endif

int RunApp(const Options& o) {
  if (o.help) {
    std::cout << Usage();
    return 0;
  }
  if (o.version) {
    std::cout << "discduel " << engine::VersionString() << "\n";
    return 0;
  }
#ifdef __EMSCRIPTEN__
  auto* session = new AppSession(o);
  if (const std::optional<int> code = session->Start()) {
    delete session;
    return *code;
  }
  // returns at once: from here the browser's frames drive the loop
  emscripten_set_main_loop_arg(BrowserFrame, session, 0, 0);
  return 0;
#else
  AppSession session(o);
  if (const std::optional<int> code = session.Start()) return *code;
  while (session.Step(true)) {
  }
  return session.Finish();
#endif
}

}  // namespace app
