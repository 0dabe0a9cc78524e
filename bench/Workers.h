#pragma once
// Runs job i = 0..count-1 in `jobs` forked worker processes; each job returns one line of
// text; they come back with their job's number, in job order. A worker that dies is reported
// as job -1.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace bench_support {

inline std::vector<std::pair<int, std::string>> RunInWorkers(int jobs, int count, const std::function<std::string(int)>& job) {
  std::vector<int> pipes;
  std::vector<pid_t> children;
  for (int w = 0; w < jobs; ++w) {
    int fd[2];
    if (pipe(fd) != 0) std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
      close(fd[0]);
      for (int i = w; i < count; i += jobs) {
        const std::string line = std::to_string(i) + " " + job(i) + "\n";
        if (write(fd[1], line.data(), line.size()) < 0) _exit(3);
      }
      close(fd[1]);
      _exit(0);
    }
    close(fd[1]);
    pipes.push_back(fd[0]);
    children.push_back(pid);
  }
  std::vector<std::pair<int, std::string>> numbered;
  for (int fd : pipes) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(fd);
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line.empty()) continue;
      const size_t space = line.find(' ');
      numbered.push_back({std::atoi(line.substr(0, space).c_str()), space == std::string::npos ? "" : line.substr(space + 1)});
    }
  }
  std::sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      numbered.push_back({-1, "a worker died (status " + std::to_string(status) + ")"});
  }
  return numbered;
}

}  // namespace bench_support
