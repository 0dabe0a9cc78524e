/*
 * Returns the version and data paths from DD_ macros, which must expand to C strings.
 */
#include "engine/runtime/Version.h"

namespace engine {
const char* VersionString() { return DD_VERSION; }
const char* BuiltInContentDir() { return DD_CONTENT_DIR; }
const char* BuiltInPicturesDir() { return DD_PICTURES_DIR; }
const char* InstalledDataFromProgram() { return DD_DATA_FROM_PROGRAM; }
}  // namespace engine
