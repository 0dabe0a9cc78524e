/*
 * A render backend without a screen: it hands out texture numbers, copies the vertices of each
 * draw into a list, and reports a size that is only a pair of stored numbers.
 */
#pragma once
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing; keeps what the last frame asked for, so tests can check the order of draws.
class NullRenderBackend : public RenderBackend {
 public:
  struct DrawRecord {
    int texture;
    std::vector<RenderVertex> vertices;
  };
  explicit NullRenderBackend(int width = 540, int height = 960) : width_(width), height_(height) {}

  int CreateTexture(const Image& image, bool nearest) override;
  void BeginFrame(Color clear) override;
  void DrawTriangles(int texture, const std::vector<RenderVertex>& vertices) override;
  void EndFrame() override {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // There are no pixels to write, so saving reports failure.
  bool SavePNG(const std::string&) override { return false; }

  void Resize(int width, int height) { width_ = width, height_ = height; }
  // In call order since the last BeginFrame; the list behind the reference is emptied by the next
  // one.
  const std::vector<DrawRecord>& Draws() const { return draws_; }
  Color LastClear() const { return clear_; }
  int TextureCount() const { return textures_; }
  int Frames() const { return frames_; }

 private:
  int width_, height_;
  int textures_ = 0;
  int frames_ = 0;
  Color clear_;
  std::vector<DrawRecord> draws_;
};

}  // namespace engine
