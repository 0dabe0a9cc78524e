#pragma once

namespace engine {

// SDL reports the mouse in window coordinates and fingers as fractions of the window, but
// the game places touches in the pixels it draws: on a high-density screen a window point
// covers more than one of them (two on most, one and a half on some).
class PointerScale {
 public:
  // The window's size in its own coordinates and in drawn pixels; sizes below 1 count as 1.
  PointerScale(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

  float X(float windowX) const { return windowX * scaleX_; }
  float Y(float windowY) const { return windowY * scaleY_; }
  float FingerX(float fraction) const { return fraction * pixelWidth_; }
  float FingerY(float fraction) const { return fraction * pixelHeight_; }
  // Whether a point in drawn pixels lies on the picture.
  bool Inside(float x, float y) const { return x >= 0.0f && y >= 0.0f && x < pixelWidth_ && y < pixelHeight_; }
  // A window resized to (width, height) of its coordinates on the same screen.
  PointerScale Resized(int windowWidth, int windowHeight) const;

 private:
  float windowWidth_, windowHeight_, pixelWidth_, pixelHeight_;
  float scaleX_, scaleY_;
};

}  // namespace engine
