#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A fault in a file the program reads (content, a script, a bindings file): says which
// file and, when it is known (above 0), which line. Every loader reports its faults this
// way; loading stops, and the program says it in one line and exits 2.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + what),
        file_(file),
        line_(line) {}
  const std::string& File() const { return file_; }
  int Line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

}  // namespace engine
