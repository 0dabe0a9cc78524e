/*
 * Applies one sampled animation value to a scene object. Position, scale, rotation and the active
 * flag go to the object itself; colour, alpha, sprite and enabled go to a component looked up on
 * each call, so components may come and go between frames.
 */
#include "engine/anim/TrackWriter.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace engine {

namespace {
// Colour and visibility belong to the object's sprite, or to its text when it has no sprite.
Color* TintOf(SceneObject& o) {
  // The pointer leads into the component, so it is used at once and not kept.
  if (auto* s = o.Get<SpriteRenderer>()) return &s->Tint;
  if (auto* t = o.Get<TextLabel>()) return &t->Tint;
  return nullptr;
}

Component* DrawnPart(SceneObject& o) {
  if (auto* s = o.Get<SpriteRenderer>()) return s;
  return o.Get<TextLabel>();
}
}  // namespace

bool WriteTrackValue(SceneObject& target, AnimProperty property, const AnimValue& value) {
  const auto& v = value.v;
  switch (property) {
    case AnimProperty::Position:
      target.SetLocalPosition({v[0], v[1], v[2]});
      return true;
    case AnimProperty::Scale:
      target.SetLocalScale({v[0], v[1], v[2]});
      return true;
    case AnimProperty::Rotation:
      target.SetLocalEuler({v[0], v[1], v[2]});
      return true;
    case AnimProperty::Color:
      if (Color* c = TintOf(target)) {
        *c = {v[0], v[1], v[2], v[3]};
        return true;
      }
      return false;
    case AnimProperty::Alpha:
      if (Color* c = TintOf(target)) {
        // Only the alpha changes; red, green and blue stay as a colour track or code left them.
        c->a = v[0];
        return true;
      }
      return false;
    case AnimProperty::Sprite:
      if (auto* s = target.Get<SpriteRenderer>()) {
        s->Sprite = value.sprite;
        return true;
      }
      return false;
    case AnimProperty::Active:
      target.SetActive(v[0] > 0.5f);
      return true;
    case AnimProperty::Enabled:
      if (Component* c = DrawnPart(target)) {
        c->SetEnabled(v[0] > 0.5f);
        return true;
      }
      return false;
  }
  // Reached only by a value that matches none of the cases.
  return false;
}

}  // namespace engine
