/*
 * Records a frame's draws in memory; they stay readable until the next BeginFrame clears them.
 */
#include "engine/render/NullRenderBackend.h"

namespace engine {

int NullRenderBackend::CreateTexture(const Image& image, bool) {
  if (image.width <= 0 || image.height <= 0) return -1;
  // Handles count up from 0, and a refused image uses none.
  return textures_++;
}

void NullRenderBackend::BeginFrame(Color clear) {
  clear_ = clear;
  draws_.clear();
  drawCalls_ = 0;
  ++frames_;
}

void NullRenderBackend::DrawTriangles(int texture, const std::vector<RenderVertex>& vertices) {
  ++drawCalls_;
  draws_.push_back({texture, vertices});
}

}  // namespace engine
