/*
 * Moves the shadow to its character's position plus a small offset every frame. Start makes a
 * first search for the character, and Update repeats it whenever the stored id has no live object.
 */
#include "game/court/ShadowBehavior.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/court/CourtLookup.h"
#include "game/state/MatchHost.h"

namespace game {

namespace {
// Anything but PlayerTwo, None included, counts as PlayerOne.
CurrentPlayer Side(CurrentPlayer p) { return p == CurrentPlayer::PlayerTwo ? p : CurrentPlayer::PlayerOne; }
}  // namespace

void ShadowBehavior::Start() {
  if (engine::SceneObject* o = FindCharacter(GetScene(), Side(Player))) _linkedPlayer = o->Id();
  _y = Player == CurrentPlayer::PlayerTwo ? 0.013f : -0.154f;
}

void ShadowBehavior::Update() {
  engine::SceneObject* linked = GetScene().Live(_linkedPlayer);
  // the character may be made after the shadow starts: look again by name
  if (!linked) {
    linked = FindCharacter(GetScene(), Side(Player));
    if (!linked) return;
    _linkedPlayer = linked->Id();
  }
  const engine::Vec3 p = linked->Position();
  // With the character at y 2, player two's shadow lies at 2.013 and player one's at 1.846.
  Object().SetPosition({p.x + 0.0278f, p.y + _y, p.z});
}

}  // namespace game
