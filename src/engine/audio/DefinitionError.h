#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A mistake in a definition file, with the line (1-based, 0 = unknown) it is on.
class DefinitionError : public std::runtime_error {
 public:
  DefinitionError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

}  // namespace engine
