// The least a program of this kind costs: a window made as the game's SDL backend makes it, a
// few textures made from pixels here, and 72 textured quads (a busy court frame) drawn and
// presented every 1/60 s. It uses SDL only, so its start-up time and memory are the floor the
// game's own figures stand on.
//   bare_loop [--frames N]   (default 600; quits sooner on a close or SIGTERM)
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kQuads = 72;
constexpr double kFrameSeconds = 1.0 / 60.0;

// A filled disc with a darker rim, a bordered tile and a soft stripe: small pictures with
// edges, alpha and colour, like the game's sprites.
std::vector<Uint32> Pixels(int kind, int size) {
  std::vector<Uint32> px(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
  const float c = (static_cast<float>(size) - 1) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
      const float r = std::sqrt(dx * dx + dy * dy) / c;
      Uint32 argb = 0;
      if (kind == 0 && r <= 1) argb = r > 0.8f ? 0xff803010 : 0xfff0a040;
      if (kind == 1) argb = (x < 2 || y < 2 || x >= size - 2 || y >= size - 2) ? 0xff204080 : 0xff60a0e0;
      if (kind == 2) argb = (static_cast<Uint32>(255 * (1 - std::fabs(dy) / c)) << 24) | 0x00e0e0e0;
      px[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] = argb;
    }
  return px;
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 600;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) {
      frames = std::atol(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: bare_loop [--frames N]\n");
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bare_loop: no display (%s)\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "bare_loop: cannot open a window (%s)\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "bare_loop: no renderer (%s)\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

  constexpr int kKinds = 3, kSize = 64;
  SDL_Texture* textures[kKinds];
  for (int k = 0; k < kKinds; ++k) {
    const std::vector<Uint32> px = Pixels(k, kSize);
    textures[k] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
    SDL_UpdateTexture(textures[k], nullptr, px.data(), kSize * 4);
    SDL_SetTextureBlendMode(textures[k], SDL_BLENDMODE_BLEND);
  }

  // paced as the game paces its frames: a lag that fills with real time, one frame per 1/60 s
  auto last = std::chrono::steady_clock::now();
  double lag = 0;
  long done = 0;
  bool quit = false;
  while (!quit && done < frames) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) quit = true;
    const auto now = std::chrono::steady_clock::now();
    lag += std::chrono::duration<double>(now - last).count();
    last = now;
    if (lag < kFrameSeconds) {
      SDL_Delay(1);
      continue;
    }
    if (lag > 0.25) lag = kFrameSeconds;
    lag -= kFrameSeconds;

    SDL_SetRenderDrawColor(renderer, 24, 40, 72, 255);
    SDL_RenderClear(renderer);
    for (int q = 0; q < kQuads; ++q) {
      const float t = static_cast<float>(done) * 0.02f + static_cast<float>(q);
      const float size = 24.0f + static_cast<float>(q % 5) * 12.0f;
      const SDL_FRect dst{(static_cast<float>(kWidth) - size) * (0.5f + 0.45f * std::sin(t * 0.7f)),
                          (static_cast<float>(kHeight) - size) * (0.5f + 0.45f * std::cos(t * 0.45f)), size, size};
      SDL_RenderCopyF(renderer, textures[q % kKinds], nullptr, &dst);
    }
    SDL_RenderPresent(renderer);
    ++done;
  }
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
