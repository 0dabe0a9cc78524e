#pragma once
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

// The frame around the game in a window wider than 3:4 or taller than 9:21: opaque panels
// over what lies beyond the shown part of the window (pieces waiting off-screen, panels
// before they slide in), each with a light rim along the game's edge. The panels are the
// children "FrameLeft", "FrameRight", "FrameTop" and "FrameBottom" (tiled surfaces, each over
// a plain child "Backing" one unit square) and the
// rims "RimLeft", "RimRight", "RimTop" and "RimBottom" (sprites one unit square). They follow
// the camera every frame, so a shake or a zoom never lets the world show past them.
class ScreenFrameBehavior : public engine::ComponentOf<ScreenFrameBehavior> {
 public:
  static constexpr const char* kTypeName = "ScreenFrameBehavior";

  float TileSize = 1.2f;    // world size of one repeat of the panels' picture
  float RimWidth = 0.05f;   // world width of the rim along the game's edge

  void Update() override;

 private:
  struct Box {
    float left, bottom, right, top;
  };
  void Place(const char* panel, const char* rim, Box box, Box rimBox);
};

}  // namespace game
