// Draws the pictures of a sprite folder into a folder of baked files, which the game reads
// instead of drawing them at every start. Only files that changed are drawn again; files
// nothing refers to any more are removed.
//
//   bake_pictures <spritesDir> <picturesDir>
#include <cstdio>
#include <exception>
#include <thread>

#include "engine/core/ContentError.h"
#include "engine/render/SpritePack.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bake_pictures <spritesDir> <picturesDir>\n");
    return 2;
  }
  try {
    const auto count = engine::SpritePack(argv[2]).Bake(argv[1], std::thread::hardware_concurrency());
    std::printf("pictures: %d sprite files drawn, %d unchanged, %d old files removed\n", count.drawn, count.kept,
                count.removed);
    return 0;
  } catch (const engine::ContentError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake_pictures: %s\n", e.what());
    return 1;
  }
}
