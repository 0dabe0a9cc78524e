#pragma once
#include <string>

#include "engine/render/Image.h"

struct SDL_Window;

namespace engine {

// The pixels of sprite `sprite` ("Icon/AppIcon64") of the sprite file `file` ("Icon/AppIcon.yaml",
// below `spritesDir`): the baked ones when the build drew that file as it stands, else drawn
// now. Read on its own, ahead of the library, because the window opens first. An empty image
// on any fault: a window without its icon is no reason to stop the game.
Image IconPicture(const std::string& spritesDir, const std::string& file, const std::string& sprite,
                  const std::string& picturesDir);

// Gives the window `icon` as the picture its desktop shows for it; nothing for an empty one.
void SetWindowIcon(SDL_Window* window, const Image& icon);

}  // namespace engine
