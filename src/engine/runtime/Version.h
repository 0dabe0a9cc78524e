#pragma once

namespace engine {
const char* VersionString();
const char* BuiltInContentDir();
// The built-in content's pictures, drawn by the build.
const char* BuiltInPicturesDir();
}  // namespace engine
