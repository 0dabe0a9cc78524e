#pragma once
// Runs the built program as a child process and collects what it prints.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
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

// A program started in the background, for tests that signal it while it runs.
struct Child {
  pid_t pid = -1;
  int out = -1;  // its standard output and error
};

inline Child StartProgram(const std::string& args,
                          const std::string& env = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy") {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::string cmd = "exec env " + env + " " + DD_PROGRAM + " " + args + " 2>&1";
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  return {pid, fds[0]};
}

// Collects its output until it ends; after `timeoutSeconds` it is killed and the code is
// -100. An exit gives its code, death by a signal minus the signal's number.
inline Result WaitProgram(Child& child, double timeoutSeconds) {
  Result r{-100, ""};
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  bool timedOut = false;
  std::array<char, 4096> buf{};
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      kill(child.pid, SIGKILL);
      break;
    }
    pollfd p{child.out, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = read(child.out, buf.data(), buf.size());
    if (n <= 0) break;
    r.out.append(buf.data(), static_cast<size_t>(n));
  }
  close(child.out);
  int status = 0;
  waitpid(child.pid, &status, 0);
  if (!timedOut) r.code = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
  return r;
}

// The key=value pairs of the last stats line the program printed.
inline std::map<std::string, std::string> StatsOf(const std::string& out) {
  std::map<std::string, std::string> kv;
  const size_t at = out.rfind("scene=");
  std::istringstream line(at == std::string::npos ? std::string() : out.substr(at));
  std::string word;
  while (line >> word)
    if (size_t eq = word.find('='); eq != std::string::npos) kv[word.substr(0, eq)] = word.substr(eq + 1);
  return kv;
}

// A stored value as `--get` prints it, without its line break; empty when it is not stored.
inline std::string StoredValue(const std::filesystem::path& dataDir, const std::string& key) {
  std::string out = RunProgram("--headless --data-dir " + dataDir.string() + " --get " + key,
                               "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", "2>/dev/null")
                        .out;
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

}  // namespace program_test
