#include "engine/runtime/Version.h"

namespace engine {
const char* VersionString() { return DD_VERSION; }
const char* BuiltInContentDir() { return DD_CONTENT_DIR; }
const char* BuiltInPicturesDir() { return DD_PICTURES_DIR; }
}  // namespace engine
