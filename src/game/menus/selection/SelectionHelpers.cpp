/*
 * Holds what the character and map screens share: touch positions and hit tests, animation states,
 * button hit boxes, sounds, focus set-up and scene loading. The functions keep no state and mostly
 * do nothing when an object or component they look for is absent.
 */
#include "game/menus/selection/SelectionHelpers.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Touch.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/court/Colliders.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/MenuFocusBehavior.h"
#include "game/ui/MenuLookup.h"

namespace game::selection {

engine::Vec2 TouchToWorld(const engine::Component& self, const engine::Touch& touch) {
  const engine::Vec2 pixel{touch.x, touch.y};
  if (engine::RenderSystem* render = self.Svc().render) {
    // Brings the view up to date first, so the conversion uses the camera as it stands now.
    render->UpdateView(self.GetScene());
    return render->ScreenToWorld(pixel);
  }
  // nothing draws (a logic test): the portrait window and the scene's camera
  const float w = 540, h = 960;
  float half = 4.8f;
  engine::Vec3 c;
  if (engine::SceneObject* cam = self.GetScene().Find("Camera")) {
    c = cam->Position();
    if (auto* camera = cam->Get<engine::Camera>()) half = camera->OrthographicSize;
  }
  // With half = 4.8 a pixel is 0.01 units: pixel (270, 480) lands on the camera's centre and (540,
  // 0) lies 2.7 right and 4.8 up. Pixel y grows downwards, hence the minus.
  const float unitsPerPixel = 2 * half / h;
  return {c.x + (pixel.x - w / 2) * unitsPerPixel, c.y - (pixel.y - h / 2) * unitsPerPixel};
}

engine::SceneObject* ObjectUnder(const engine::Component& self, engine::Vec2 world) {
  if (!self.Svc().physics) return nullptr;
  return self.GetScene().Live(self.Svc().physics->OverlapPoint(world));
}

void PlayState(engine::Scene& scene, engine::ObjectId id, const std::string& state) {
  engine::SceneObject* o = scene.Live(id);
  if (!o) return;
  if (auto* anim = o->Get<engine::Animator>()) anim->Play(state);
}

void SetButtonHitBoxes(engine::Scene& scene, bool on) {
  for (engine::SceneObject* o : scene.FindAllWithTag("Button")) SetCollidersEnabled(*o, on);
}

void PlaySelectionSound(engine::Scene& scene, int soundType) {
  const GenericMenuManagerBehavior* menu = FindMenuManager(scene);
  if (!menu) return;
  // Any type other than 0 plays the confirm sound.
  menu->PlaySound(soundType == 0 ? menu->MenuBipSelectAudioFileID : menu->MenuBipConfirmAudioFileID);
}

// The two flags act separately: one removes player two's focus object, the other clears player
// one's Prefix so that it is no longer tied to one side.
void ArrangeFocus(engine::Scene& scene, bool playerTwoFocus, bool playerOneEverywhere) {
  if (!playerTwoFocus)
    if (engine::SceneObject* second = scene.Find("$MenuFocusP2")) scene.Destroy(second);
  if (playerOneEverywhere)
    if (engine::SceneObject* first = scene.Find("$MenuFocus"))
      if (auto* focus = first->Get<MenuFocusBehavior>()) focus->Prefix.clear();
}

void PressBackButton(engine::SceneObject& hit) {
  if (auto* back = hit.Get<GenericMenuButtonBehavior>()) back->DoAction();
}

void LoadIfPresent(const engine::Component& self, const std::string& sceneName) {
  engine::Scene& scene = self.GetScene();
  // Without a factory the check is skipped and the load is attempted anyway.
  if (scene.Factory() && !scene.Factory()->HasScene(sceneName)) {
    self.Svc().Log(std::string(self.TypeName()) + ": scene '" + sceneName + "' is missing, staying here");
    return;
  }
  scene.LoadScene(sceneName);
}

}  // namespace game::selection
