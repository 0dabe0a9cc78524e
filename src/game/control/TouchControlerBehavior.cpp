#include "game/control/TouchControlerBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/TouchControlBehavior.h"
#include "game/court/Colliders.h"
#include "game/court/PlayerBehavior.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/UiGeometry.h"

namespace game {

engine::ObjectId TouchControlerBehavior::Lookup(const char* name) const {
  engine::SceneObject* o = GetScene().Find(name);
  return o ? o->Id() : engine::ObjectId{};
}

void TouchControlerBehavior::Start() {
  _aiP1 = Lookup("AiP1");
  _aiP2 = Lookup("AiP2");
  _currentButton = {};
  _match = FindMatchHandle(GetScene());
  _keysP1 = MakeKeySet("P1");
  // a second human at the same desk plays with a key set and a pad of its own
  _keysP2 = MakeKeySet("P2");
}

TouchControlerBehavior::KeySet TouchControlerBehavior::MakeKeySet(const std::string& side) const {
  return {Lookup(("Left" + side).c_str()), Lookup(("Right" + side).c_str()), Lookup(("Throw" + side).c_str()),
          Lookup(("Lift" + side).c_str()),  Lookup(("Super" + side).c_str()), "Left" + side,
          "Right" + side,                   "Throw" + side,                   "Lift" + side};
}

TouchControlBehavior* TouchControlerBehavior::Button(engine::ObjectId id) const {
  engine::SceneObject* o = GetScene().Live(id);
  if (!o) return nullptr;
  return o->Get<TouchControlBehavior>();
}

bool TouchControlerBehavior::SpriteShown(engine::ObjectId id) const {
  engine::SceneObject* o = GetScene().Live(id);
  auto* s = o ? o->Get<engine::SpriteRenderer>() : nullptr;
  return s && s->Enabled();
}

engine::Vec2 TouchControlerBehavior::ScreenToWorld(engine::Vec2 pixel) const {
  if (engine::RenderSystem* render = Svc().render) {
    render->UpdateView(GetScene());
    return render->ScreenToWorld(pixel);
  }
  // no drawing: the portrait window and the scene's camera
  const float w = 540, h = 960;
  float half = 4.8f;
  engine::Vec3 c;
  if (engine::SceneObject* cam = GetScene().Find("Camera")) {
    c = cam->Position();
    if (auto* camera = cam->Get<engine::Camera>()) half = camera->OrthographicSize;
  }
  const float unitsPerPixel = 2 * half / h;
  return {c.x + (pixel.x - w / 2) * unitsPerPixel, c.y - (pixel.y - h / 2) * unitsPerPixel};
}

void TouchControlerBehavior::Update() {
  DispatchTouches();
  DispatchKeys();
}

void TouchControlerBehavior::DispatchTouches() {
  if (!Svc().input) return;
  const engine::InputState& input = *Svc().input;
  engine::Scene& scene = GetScene();
  for (size_t i = 0; i < input.Touches().size(); ++i) {
    const engine::Touch touch = input.Touches()[i];
    const engine::Vec2 world = ScreenToWorld({touch.x, touch.y});
    _touchPosWorld = {world.x, world.y, 0};
    const bool began = touch.phase == engine::TouchPhase::Began;
    const bool ended = touch.phase == engine::TouchPhase::Ended;

    // the frame of a landscape window hides what lies there: a finger on it touches nothing
    engine::SceneObject* hit = Svc().physics && InShownArea(*this, {touch.x, touch.y}) ? TouchedObject(world) : nullptr;
    if (hit) {
      if (hit->CompareTag("Button") && HasEnabledCollider(*hit)) {
        if (auto* b = hit->Get<TouchControlBehavior>()) {
          if (ended)
            b->EndAction();
          else if (began)
            b->BeganAction();
          else
            b->DoAction();
        }
      } else if (hit->CompareTag("ButtonPopup")) {
        // the pause popup's buttons answer on release, wherever that finger is
        if (began) {
          if (auto* b = hit->Get<GenericMenuButtonBehavior>()) b->PressSprite();
          _currentButton = hit->Id();
        }
      } else if (hit->CompareTag("Player")) {
        auto* p = hit->Get<PlayerBehavior>();
        if (p && p->Player == CurrentPlayer::PlayerTwo)
          if (auto* b = hit->Get<TouchControlBehavior>()) b->EndAction();
      }
    } else if (!began && !ended) {
      // a finger that slid off a button stops the walking of the half it is in
      if (world.y < 0 && Button(_keysP1.left))
        Button(_keysP1.left)->EndAction();
      else if (Button(_keysP2.left))
        Button(_keysP2.left)->EndAction();
    }
    if (ended && _currentButton) {
      engine::SceneObject* popup = scene.Live(_currentButton);
      if (popup && popup->CompareTag("ButtonPopup")) {
        if (auto* b = popup->Get<GenericMenuButtonBehavior>()) b->DoAction();
        ResetCurrentButton();
      }
      _currentButton = {};
    }
  }
}

engine::SceneObject* TouchControlerBehavior::TouchedObject(engine::Vec2 world) const {
  engine::Scene& scene = GetScene();
  const std::vector<engine::ObjectId> hits = Svc().physics->OverlapPointAll(world);
  // an open popup lies over the whole court: its boxes win, in the order it lists them (its
  // full-screen backdrop last)
  for (engine::ObjectId id : hits)
    if (engine::SceneObject* o = scene.Live(id); o && o->CompareTag("ButtonPopup")) return o;
  return hits.empty() ? nullptr : scene.Live(hits.front());
}

void TouchControlerBehavior::DispatchKeys() {
  if (!Svc().input) return;
  // the players' keys wait while the match is paused; the popup has keys of its own
  if (const MatchHost* host = _match.Get(GetScene()); host && host->MatchPaused()) return;
  const engine::InputState& in = *Svc().input;
  DispatchPlayerKeys(in, _keysP1);
  DispatchPlayerKeys(in, _keysP2);  // its buttons are gone unless player two is human
  if (in.ButtonUp("AiP1"))
    if (TouchControlBehavior* b = Button(_aiP1)) b->EndAction();
  if (in.ButtonUp("AiP2"))
    if (TouchControlBehavior* b = Button(_aiP2)) b->EndAction();
}

void TouchControlerBehavior::DispatchPlayerKeys(const engine::InputState& in, const KeySet& keys) {
  auto began = [this](engine::ObjectId id) {
    if (TouchControlBehavior* b = Button(id)) b->BeganAction();
  };
  const std::string& left = keys.leftName;
  const std::string& right = keys.rightName;
  if (in.ButtonDown(left))
    began(keys.left);
  else if (in.ButtonDown(right))
    began(keys.right);
  else if (in.Button(left)) {
    if (TouchControlBehavior* b = Button(keys.left)) b->DoAction();
  } else if (in.Button(right)) {
    if (TouchControlBehavior* b = Button(keys.right)) b->DoAction();
  } else if (in.ButtonUp(left)) {
    if (TouchControlBehavior* b = Button(keys.left)) b->EndAction();
  } else if (in.ButtonUp(right)) {
    if (TouchControlBehavior* b = Button(keys.right)) b->EndAction();
  }
  // the throw button hides while the super is offered: both keys then release the super
  if (in.ButtonDown(keys.throwName)) began(SpriteShown(keys.throwButton) ? keys.throwButton : keys.super);
  if (in.ButtonDown(keys.liftName)) began(SpriteShown(keys.throwButton) ? keys.lift : keys.super);
}

// A popup button that does not keep its state flips back to its first picture.
void TouchControlerBehavior::ResetCurrentButton() {
  engine::SceneObject* o = GetScene().Live(_currentButton);
  auto* b = o ? o->Get<GenericMenuButtonBehavior>() : nullptr;
  if (b && !b->KeepState) b->SwitchSprite();
}

}  // namespace game
