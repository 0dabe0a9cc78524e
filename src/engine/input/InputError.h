#pragma once

#include "engine/core/ContentError.h"

namespace engine {

// A fault in an input script or a bindings file: a content error of those files.
class InputError : public ContentError {
 public:
  using ContentError::ContentError;
};

}  // namespace engine
