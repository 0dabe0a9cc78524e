#pragma once
#include <string>

namespace engine {

// Where a program may find its content and the pictures its build drew.
struct ContentPlaces {
  std::string programDir;   // the running program's folder, empty when unknown
  std::string installData;  // the installed data folder (content/ and pictures/), relative to programDir
  std::string builtContent, builtPictures;  // a build folder's own: the source tree's and the build's
};

struct ContentPaths {
  std::string content, pictures;
};

// The places of this program: its own folder, the install layout and the build it came from.
ContentPlaces ProgramContentPlaces();

// An installed copy beside the program wins over the build's folders, so a binary still
// works when its build folder has gone; `choice` (from the command line) wins over both for
// the content. The pictures stay those of the install or build: a picture file only ever
// matches the sprite file it was drawn from, so foreign content just draws its own.
ContentPaths FindContent(const ContentPlaces& places, const std::string& choice);

}  // namespace engine
