#pragma once

namespace engine {
const char* VersionString();
const char* BuiltInContentDir();
// The built-in content's pictures, drawn by the build.
const char* BuiltInPicturesDir();
// Where an install puts the content and pictures, from the program's folder ("../share/...").
const char* InstalledDataFromProgram();
}  // namespace engine
