/*
 * Runs the breakout challenge by replacing one wall of bricks with the next and placing a ball
 * shortly after each change. The layout to build is kept in the settings store, so the cycle
 * carries on from one run to the next.
 */
#include "game/match/rules/BreakoutRules.h"

#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/match/GameManagerBehavior.h"
#include "game/match/MatchStore.h"
#include "game/state/Keys.h"
#include "game/state/StoredSettings.h"

namespace game {

void BreakoutRules::SetUpCourt(GameManagerBehavior& match) {
  // NewBreakout adds one for each wall it builds, so starting at -1 makes the opening wall count
  // as 0.
  match.SetChallengeScoreCount(-1);
  NewBreakout(match);
  TurnTopGoalsIntoWalls(match);
}

void BreakoutRules::LostDisc(GameManagerBehavior& match) {
  // Gives back the point that DiscEnded took before this call: a count of 4 went to 3 and is 4
  // again.
  match.SetChallengeScoreCount(match.ChallengeScoreCount() + 1);
  match.Invoke("PlaceBall", 0.1, &GameManagerBehavior::PlaceBall);
}

void BreakoutRules::NewBreakout(GameManagerBehavior& match) {
  engine::Scene& scene = match.GetScene();
  match.SetChallengeScoreCount(match.ChallengeScoreCount() + 1);
  if (engine::SceneObject* old = scene.Find("Breakout")) scene.Destroy(old);
  match.UpdateChallengeBanner();
  match.UpdateChallengeProgression();
  const int layout = ReadCurrentBreakout(match.Svc());
  const std::string path = "Prefabs/Breakout" + TwoDigits(match.ChallengeLevel()) + TwoDigits(layout);
  // Stores the layout for the next call, not this one; the order is 1, 2, 3 and then 1 again.
  StoreInt(match.Svc(), keys::CurrentBreakout, layout + 1 > 3 ? 1 : layout + 1);
  // a wall missing from the content would leave the run without bricks for ever
  if (scene.Factory() && !scene.Factory()->HasTemplate(path))
    throw engine::ContentError(path + ".yaml", 0, "the breakout challenge needs this wall of bricks, which is missing");
  if (engine::SceneObject* wall = scene.TryInstantiate(path)) {
    if (engine::SceneObject* canvas = scene.Find("Canvas")) wall->SetParent(canvas);
    wall->SetName("Breakout");
  }
  match.Invoke("PlaceBall", 0.1, &GameManagerBehavior::PlaceBall);
}

}  // namespace game
