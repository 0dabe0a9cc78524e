// Writes the game's icon sprites as PNG files in the layout of a desktop icon theme, so the
// menu entry, the package and the window all show the same drawing.
//
//   app_icon <icon sprite file> <outDir> <name>
//
// Every sprite of the file named AppIcon<pixels> becomes <outDir>/<w>x<h>/apps/<name>.png.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/ContentError.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteLibrary.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: app_icon <icon sprite file> <outDir> <name>\n");
    return 2;
  }
  const fs::path file = argv[1], out = argv[2];
  const std::string name = argv[3];
  try {
    std::ifstream in(file);
    if (!in) throw engine::ContentError(file.string(), 0, "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    engine::SpriteLibrary lib;
    lib.LoadText(text.str(), file.string(), "", file.stem().string());
    int written = 0;
    for (int id = 0; id < lib.Count(); ++id) {
      const engine::Sprite* s = lib.Get(id);
      if (s->name.rfind("AppIcon", 0) != 0) continue;
      engine::Image img = lib.Pixels(id);
      const fs::path dir = out / (std::to_string(img.width) + "x" + std::to_string(img.height)) / "apps";
      fs::create_directories(dir);
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32,
                                                                img.width * 4, SDL_PIXELFORMAT_RGBA32);
      const bool ok = engine::WritePngFile(surface, (dir / (name + ".png")).string());
      SDL_FreeSurface(surface);
      if (!ok) {
        std::fprintf(stderr, "app_icon: cannot write %s\n", (dir / (name + ".png")).c_str());
        return 1;
      }
      ++written;
    }
    if (written == 0) throw engine::ContentError(file.string(), 0, "no AppIcon<pixels> sprite in the file");
    std::printf("icons: %d sizes written\n", written);
    return 0;
  } catch (const engine::ContentError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "app_icon: %s\n", e.what());
    return 1;
  }
}
