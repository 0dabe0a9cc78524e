#pragma once
// Runs the built program as a child process and collects what it prints.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace program_test {

struct Result {
  int code;
  std::string out;
};

// `env` sets the child's environment; `streams` says which output is kept ("2>&1": both,
// "2>/dev/null": standard output only).
inline Result RunProgram(const std::string& args,
                         const std::string& env = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                         const std::string& streams = "2>&1") {
  std::string cmd = "env " + env + " " + DD_PROGRAM + " " + args + " " + streams;
  FILE* p = popen(cmd.c_str(), "r");
  Result r{-1, ""};
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace program_test
