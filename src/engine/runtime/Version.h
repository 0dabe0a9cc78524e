#pragma once

namespace engine {
const char* VersionString();
const char* BuiltInContentDir();
}  // namespace engine
