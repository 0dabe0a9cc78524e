/*
 * Registers the tournament ladder component and exposes its two sprite lists as fields, under
 * names spelled exactly like the members.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameRegistration.h"
#include "game/menus/tournament/TournamentMatchBehavior.h"

namespace game {

void RegisterTournamentLadder(engine::ComponentRegistry& r) {
  r.Register<TournamentMatchBehavior>()
      .Field("FLags", &TournamentMatchBehavior::FLags)
      .Field("Characters", &TournamentMatchBehavior::Characters);
}

}  // namespace game
