#pragma once

namespace app {

// SIGINT and SIGTERM. Until the engine exists a stop request ends the program at once
// (nothing has been stored yet); from then on the loop sees it before or between two
// frames and shuts down in order: the store's last changes reach the file, and the
// recording, the screenshot and the stats line still come out. A second signal always
// ends the program at once.
class StopSignal {
 public:
  // Installs the handlers; call before SDL starts so that it does not take them over.
  static void Install();
  // true: a signal exits at once; false: it is only noted for the frame loop.
  static void SetImmediate(bool immediate);
  // The signal that asked the program to stop, or 0.
  static int Requested();
};

}  // namespace app
