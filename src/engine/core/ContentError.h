#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A fault in a content file: says which file and line. Loading stops; the program exits 2.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + what), file_(file), line_(line) {}
  const std::string& File() const { return file_; }
  int Line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

}  // namespace engine
