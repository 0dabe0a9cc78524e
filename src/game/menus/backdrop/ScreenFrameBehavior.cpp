/*
 * Turns the shown part of the window from pixels into world units around the camera and stretches
 * panels and rims over what lies outside it. Update works out two boxes, the window and the game,
 * and hands each side to Place, which moves the children found by name or switches them off. The
 * boxes are rebuilt on each call, so no earlier window size or camera position lingers.
 */
#include "game/menus/backdrop/ScreenFrameBehavior.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TiledSurface.h"
#include "game/ui/UiGeometry.h"

namespace game {

namespace {
// panels reach this far past the window's edges, so rounding never leaves a seam there
constexpr float kOverhang = 0.5f;
// narrower than this in pixels, a panel is not drawn at all
constexpr float kLeastPixels = 0.5f;
}  // namespace

void ScreenFrameBehavior::Update() {
  engine::RenderSystem* render = Svc().render;
  if (!render || render->ScreenWidth() <= 0 || render->ScreenHeight() <= 0) return;
  engine::Camera* cam = render->MainCamera(GetScene());
  if (!cam) return;
  const float w = static_cast<float>(render->ScreenWidth()), h = static_cast<float>(render->ScreenHeight());
  const ShownArea shown = ShownAreaOf(w, h);
  const engine::Vec3 c = cam->Object().Position();
  // The orthographic size is half the view's height: size 5 in a window 1000 pixels high gives
  // 0.01 units per pixel, used for both axes.
  const float unitsPerPixel = 2 * cam->OrthographicSize / h;
  const Box window{c.x - w * 0.5f * unitsPerPixel, c.y - h * 0.5f * unitsPerPixel, c.x + w * 0.5f * unitsPerPixel,
                   c.y + h * 0.5f * unitsPerPixel};
  // shown.y counts down from the window's top while world y grows upwards, hence the subtraction.
  // With the top at 5, shown.y 100, height 800 and 0.01 units per pixel, the game spans from 4
  // down to -4.
  const Box game{window.left + shown.x * unitsPerPixel, window.top - (shown.y + shown.height) * unitsPerPixel,
                 window.left + (shown.x + shown.width) * unitsPerPixel, window.top - shown.y * unitsPerPixel};
  // The gap before the shown area decides for both opposite panels, so they come and go in pairs.
  const bool sides = shown.x >= kLeastPixels, ends = shown.y >= kLeastPixels;
  const float o = kOverhang, r = RimWidth;
  // A box without area tells Place to switch the panel and its rim off.
  const Box none{0, 0, 0, 0};
  // The overhang is added on the window's outer edges only; on the inner side a panel stops
  // exactly at the game's edge and covers nothing of it.
  const Box left{window.left - o, window.bottom - o, game.left, window.top + o};
  const Box right{game.right, window.bottom - o, window.right + o, window.top + o};
  const Box bottom{window.left - o, window.bottom - o, window.right + o, game.bottom};
  const Box top{window.left - o, game.top, window.right + o, window.top + o};
  Place("FrameLeft", "RimLeft", sides ? left : none, {game.left - r, game.bottom, game.left, game.top});
  Place("FrameRight", "RimRight", sides ? right : none, {game.right, game.bottom, game.right + r, game.top});
  Place("FrameBottom", "RimBottom", ends ? bottom : none, {game.left, game.bottom - r, game.right, game.bottom});
  Place("FrameTop", "RimTop", ends ? top : none, {game.left, game.top, game.right, game.top + r});
}

// The panel's box alone decides whether both children are on. Each is looked up separately, so a
// missing panel does not keep its rim from being placed.
void ScreenFrameBehavior::Place(const char* panel, const char* rim, Box box, Box rimBox) {
  const float width = box.right - box.left, height = box.top - box.bottom;
  const bool on = width > 0 && height > 0;
  if (engine::SceneObject* p = Object().FindChild(panel)) {
    p->SetActive(on);
    if (on) {
      p->SetPosition({(box.left + box.right) * 0.5f, (box.bottom + box.top) * 0.5f, 0});
      if (auto* t = p->Get<engine::TiledSurface>()) {
        // The lower limit keeps a zero or negative TileSize from breaking the divisions below. A
        // width of 3 with tiles of 1.2 gives 2.5 repeats.
        const float tile = std::max(TileSize, 0.01f);
        t->Size = {width, height};
        t->Tiling = {width / tile, height / tile};
        // the picture stays put in the world while the panel grows or shakes
        t->Offset = {box.left / tile, box.bottom / tile};
      }
      // the picture's motifs are see-through: a plain backing keeps the world from showing
      if (engine::SceneObject* back = p->FindChild("Backing")) back->SetLocalScale({width, height, 1});
    }
  }
  if (engine::SceneObject* e = Object().FindChild(rim)) {
    e->SetActive(on);
    if (on) {
      e->SetPosition({(rimBox.left + rimBox.right) * 0.5f, (rimBox.bottom + rimBox.top) * 0.5f, 0});
      e->SetLocalScale({rimBox.right - rimBox.left, rimBox.top - rimBox.bottom, 1});
    }
  }
}

}  // namespace game
