// The character acting on what its side asks for: the one door for keys, touches, the
// computer and a replay.
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/court/PlayerBehavior.h"

namespace game {

using Wish = CharacterIntent::Wish;

void PlayerBehavior::ApplyIntent() {
  std::swap(_acted, Intent);  // the two buffers keep their room: no allocation a frame
  Intent.Clear();
  _actedFrame = Svc().clock ? Svc().clock->Frame() : -1;
  // while the match walks the character back to its line, its side has no say
  if (IsControlledByAI) return;
  for (const Wish w : _acted.wishes) {
    switch (w) {
      case Wish::AimLeft: DecrementAngle(); break;
      case Wish::AimRight: IncrementAngle(); break;
      case Wish::WalkLeft: Move(game::Direction::Left); break;
      case Wish::WalkRight: Move(game::Direction::Right); break;
      case Wish::Stop: Standby(); break;
      case Wish::Throw: Throw(); break;
      case Wish::Lift: Lift(); break;
      case Wish::Super: Super(); break;
      case Wish::Dash: Dash(); break;
      case Wish::DashLeft:
        Direction = game::Direction::Left;
        Dash();
        break;
      case Wish::DashRight:
        Direction = game::Direction::Right;
        Dash();
        break;
      case Wish::StepBack: StepBack(); break;
    }
  }
}

bool PlayerBehavior::StepBack() {
  const float line = std::fabs(_backCourtY);
  engine::Vec3 at = Object().Position();
  if (Player == CurrentPlayer::PlayerOne && at.y > -line)
    at.y -= WalkDistance;
  else if (Player == CurrentPlayer::PlayerTwo && at.y < line)
    at.y += WalkDistance;
  else
    return false;  // on the line already
  Object().SetPosition(at);
  // walking back down the middle, the character shows its back
  if (std::fabs(at.x) < 0.2f) {
    Direction = game::Direction::BackDash;
    SetOrientation(false);
  }
  return true;
}

}  // namespace game
