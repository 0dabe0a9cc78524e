#include "engine/render/WindowIcon.h"

#include <SDL.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePack.h"

namespace engine {

namespace fs = std::filesystem;

Image IconPicture(const std::string& spritesDir, const std::string& file, const std::string& sprite,
                  const std::string& picturesDir) {
  const fs::path rel(file);
  std::ifstream in(fs::path(spritesDir) / rel);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  const std::string folder = rel.parent_path().empty() ? "" : rel.parent_path().generic_string() + "/";
  const std::string stem = rel.stem().string();
  // the same key the build baked the file under (see SpriteLibrary::ListDir)
  if (auto baked = SpritePack(picturesDir).Index(SpritePack::Hash(folder + stem + "\n" + text.str()))) {
    for (const PackedSprite& p : *baked) {
      Image out;
      if (p.sprite.name == sprite && SpritePack::ReadPixels(p.pixels, out)) return out;
    }
  }
  try {
    SpriteLibrary lib;
    lib.LoadText(text.str(), file, folder, stem);
    return lib.Pixels(lib.Id(sprite));
  } catch (const std::exception&) {
    return {};  // the library's own load reports the fault with its file and line
  }
}

void SetWindowIcon(SDL_Window* window, const Image& icon) {
  if (!window || icon.width <= 0 || icon.height <= 0) return;
  // SDL copies the pixels, so the surface only borrows the image's bytes
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                      icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

}  // namespace engine
