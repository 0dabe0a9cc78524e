#pragma once
#include "app/CommandLine.h"

namespace app {

// Runs the program for the parsed command line; returns the exit code.
int RunApp(const Options& options);

}  // namespace app
