/*
 * Turns the stored settings into the one rules object that a match then uses, owned by the caller.
 */
#include "game/match/rules/MatchRules.h"

#include "game/match/rules/BreakoutRules.h"
#include "game/match/rules/CatchRules.h"
#include "game/match/rules/DuelRules.h"
#include "game/match/rules/TargetRules.h"
#include "game/match/rules/TournamentRules.h"
#include "game/match/rules/TrainingRules.h"

namespace game {

std::unique_ptr<MatchRules> MakeMatchRules(const MatchSettings& settings) {
  // The mode is decided before the opponent, so a tournament or challenge gets its own rules
  // whoever the opponent is. Other modes fall through to the test below, where a wall means
  // training and the rest a duel.
  switch (settings.mode) {
    case GameMode::Tournament: return std::make_unique<TournamentRules>();
    case GameMode::Target: return std::make_unique<TargetRules>();
    case GameMode::Catch: return std::make_unique<CatchRules>();
    case GameMode::Breakout: return std::make_unique<BreakoutRules>();
    default: break;
  }
  if (settings.opponent == Opponent::Wall) return std::make_unique<TrainingRules>();
  return std::make_unique<DuelRules>();
}

}  // namespace game
