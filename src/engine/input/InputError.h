#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown for unreadable scripts and bindings; the message names the file and line.
class InputError : public std::runtime_error {
 public:
  explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
