#include "engine/runtime/ContentPaths.h"

#include <SDL.h>

#include <filesystem>

#include "engine/runtime/Version.h"

namespace engine {

namespace fs = std::filesystem;

ContentPlaces ProgramContentPlaces() {
  ContentPlaces p;
  // SDL reads the program's own path from the system, so a symbolic link or a relative
  // start leads to the real install
  if (char* base = SDL_GetBasePath()) {
    p.programDir = base;
    SDL_free(base);
  }
  p.installData = InstalledDataFromProgram();
  p.builtContent = BuiltInContentDir();
  p.builtPictures = BuiltInPicturesDir();
  return p;
}

ContentPaths FindContent(const ContentPlaces& places, const std::string& choice) {
  ContentPaths out{places.builtContent, places.builtPictures};
  if (!places.programDir.empty() && !places.installData.empty()) {
    const fs::path data = (fs::path(places.programDir) / places.installData).lexically_normal();
    std::error_code ec;
    if (fs::is_directory(data / "content", ec)) out = {(data / "content").string(), (data / "pictures").string()};
  }
  if (!choice.empty()) out.content = choice;
  return out;
}

}  // namespace engine
