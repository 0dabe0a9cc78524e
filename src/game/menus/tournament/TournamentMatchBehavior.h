#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Refs.h"

namespace game {

// The ladder shown before every duel of a tournament. The first visit draws the opponents
// and the courts; every visit shows who is next and, after a short wait, hands the duel's
// opponent, court and difficulty to the loading screen. All of the ladder lives in stored
// strings, one digit per duel, so a won duel that comes back here finds it unchanged.
class TournamentMatchBehavior : public engine::ComponentOf<TournamentMatchBehavior> {
 public:
  static constexpr const char* kTypeName = "TournamentMatchBehavior";
  // How long the ladder stays before the duel loads.
  static constexpr double kWaitSeconds = 3.0;
  static constexpr const char* kListItem = "Prefabs/VersusListItem";

  std::vector<engine::SpriteRef> FLags;       // the flag of character n at n - 1
  std::vector<engine::SpriteRef> Characters;  // the picture of character n at n (0: none)

  void Start() override;

  // Draws player one's character when none was chosen, then the opponents and the courts.
  void SetTournament();
  // Shows the ladder with duel `tournamentOpponent` (from 1) as the next one.
  void DisplayTournament(int tournamentOpponent);
  // Stores the next duel's settings and opens the loading screen.
  void ContinueTournament();

  const std::vector<int>& Opponents() const { return _opponents; }
  const std::vector<int>& Maps() const { return _maps; }

 private:
  // Why the stored ladder cannot be played as it is; empty when it can.
  std::string LadderFault(int n, int next) const;
  // The ladder cannot go on at all: one line, and back to the challenges.
  void EndTournament(const std::string& why);
  void ShowLabels(int next, int n);

  std::vector<int> _charactersBag;
  std::vector<int> _mapsBag;
  std::vector<int> _opponents;
  std::vector<int> _maps;
};

}  // namespace game
