/*
 * Plays a goal's reaction to the disc and keeps its frozen state. GoalHit starts the animation,
 * stretch and flash, each undone by its own timer, and on one map freezes the goal as well. Freeze
 * and Unfreeze change the flag, tag, picture and stored value together, so these should be
 * switched through them and not one by one.
 */
#include "game/court/GoalBehavior.h"

#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/state/MatchHost.h"
#include "game/state/Keys.h"

namespace game {

engine::SpriteRenderer* GoalBehavior::SpriteView() const { return Object().Get<engine::SpriteRenderer>(); }

void GoalBehavior::Start() {
  IsFrozen = false;
  const MatchHost* host = FindMatchHost(GetScene());
  _isHowToPlay = host && host->InTutorial();
  const std::string& name = Object().Name();
  // Only the last character counts: a name ending in 3 gives 3, one ending in 12 gives 2. Without
  // a digit the id is 0, which StoreFrozen takes as nothing to store.
  _goalId = !name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) ? name.back() - '0' : 0;
}

void GoalBehavior::PlayState(const char* state) const {
  if (auto* a = Object().Get<engine::Animator>()) a->Play(state);
}

void GoalBehavior::GoalHit() {
  PlayState(Player == CurrentPlayer::PlayerTwo ? "GoalTop" : "GoalBot");
  StretchOnGoal();
  if (!_isHowToPlay) TiltOnGoal();
  // The last of the timers to run out: the flash ends after 0.1 seconds, the stretch after 0.3,
  // the animation after 0.5.
  Invoke("StopAnimation", 0.5, &GoalBehavior::StopAnimation);
  if (SettingsOf(*this).selectedMap == 6) Freeze();
}

void GoalBehavior::StopAnimation() { PlayState("Idle"); }

void GoalBehavior::StretchOnGoal() {
  Object().SetLocalScale({0.8f, 1.2f, 1});
  Invoke("ResetStretch", 0.3, &GoalBehavior::ResetStretch);
}

void GoalBehavior::ResetStretch() { Object().SetLocalScale({1, 1, 1}); }

void GoalBehavior::TiltOnGoal() {
  if (engine::SpriteRenderer* s = SpriteView()) {
    s->FlatColor = true;
    s->Tint = {1, 1, 1, 0.5f};
  }
  Invoke("ResetTilt", 0.1, &GoalBehavior::ResetTilt);
}

void GoalBehavior::ResetTilt() {
  if (engine::SpriteRenderer* s = SpriteView()) {
    s->FlatColor = false;
    s->Tint = {1, 1, 1, 1};
  }
}

void GoalBehavior::Freeze() {
  IsFrozen = true;
  Object().SetTag("FrozenWall");
  // A goal with no frozen picture set keeps the one it shows.
  if (engine::SpriteRenderer* s = SpriteView(); s && FrozenStateSprite) s->Sprite = FrozenStateSprite;
  if (engine::SceneObject* fx = GetScene().TryInstantiate("Prefabs/FreezeEffect01")) {
    fx->SetPosition(Object().Position());
    if (Player == CurrentPlayer::PlayerTwo) {
      engine::Vec3 e = fx->LocalEuler();
      // Added to the prefab's own angle, turning the effect over for player two's side.
      e.x += 180;
      fx->SetLocalEuler(e);
    }
  }
  StoreFrozen(1);
}

void GoalBehavior::Unfreeze() {
  IsFrozen = false;
  Object().SetTag("Goal");
  if (engine::SpriteRenderer* s = SpriteView(); s && NormalStateSprite) s->Sprite = NormalStateSprite;
  StoreFrozen(0);
}

// Brings the picture in line with IsFrozen without touching the tag, the store or the freeze
// effect.
void GoalBehavior::Actualize() {
  engine::SpriteRenderer* s = SpriteView();
  if (!s) return;
  const engine::SpriteRef& pic = IsFrozen ? FrozenStateSprite : NormalStateSprite;
  if (pic) s->Sprite = pic;
}

void GoalBehavior::StoreFrozen(int value) const {
  if (!Svc().store || _goalId == 0) return;
  // The key holds both goal id and side, so goals with the same number on opposite sides are
  // stored apart.
  Svc().store->SetInt(keys::FrozenGoalKey(_goalId, Player == CurrentPlayer::PlayerTwo ? 2 : 1), value);
}

}  // namespace game
