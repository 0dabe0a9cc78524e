#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "discduel: " << parsed.error << "\n" << app::Usage();
    return 2;
  }
  try {
    return app::RunApp(parsed.options);
  } catch (const std::exception& e) {
    // the last line of defence: whatever slipped through is one line, never an abort
    std::cerr << "discduel: " << e.what() << "\n";
    return 1;
  }
}
