#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

// A corner of a textured triangle: position in output pixels (origin top-left, y down),
// texture coordinates 0..1 and the colour the texture is multiplied by.
struct RenderVertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Where frames are drawn. Textures are made once from pictures; a frame is a clear and then
// blended triangle lists, each with one texture.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Returns a handle (>= 0), or -1 when the picture cannot be made into a texture.
  virtual int CreateTexture(const Image& image, bool nearest) = 0;
  virtual void BeginFrame(Color clear) = 0;
  // `vertices` holds whole triangles (3 per triangle).
  virtual void DrawTriangles(int texture, const std::vector<RenderVertex>& vertices) = 0;
  virtual void EndFrame() = 0;
  virtual int Width() const = 0;   // output size in pixels
  virtual int Height() const = 0;
  virtual bool SavePNG(const std::string& path) = 0;
  std::pair<int, int> OutputSize() const { return {Width(), Height()}; }
  int FrameDrawCalls() const { return drawCalls_; }  // in the frame being or last drawn

 protected:
  int drawCalls_ = 0;
};

}  // namespace engine
