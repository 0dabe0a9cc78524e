#pragma once
#include <string>

// Every key of the settings store. Readers pass the default noted beside each key;
// keys without a note default to 0 (ints) or "" (strings).
namespace game::keys {

// Settings of the coming match, written by the menus.
inline constexpr const char* GameMode = "GameMode";
inline constexpr const char* Opponent = "Opponent";
inline constexpr const char* Difficulty = "Difficulty";
inline constexpr const char* Bounce = "Bounce";
inline constexpr const char* MaxScore = "MaxScore";
inline constexpr const char* MaxSets = "MaxSets";
inline constexpr const char* P1Character = "P1Character";
inline constexpr const char* P2Character = "P2Character";
inline constexpr const char* SelectedMap = "SelectedMap";

// The saved match that the title screen offers to resume.
inline constexpr const char* GameInProgress = "GameInProgress";
inline constexpr const char* GameInProgressScoreP1 = "GameInProgressScoreP1";
inline constexpr const char* GameInProgressScoreP2 = "GameInProgressScoreP2";
inline constexpr const char* GameInProgressSetP1 = "GameInProgressSetP1";
inline constexpr const char* GameInProgressSetP2 = "GameInProgressSetP2";
inline constexpr const char* GameInProgressServingPlayerName = "GameInProgressServingPlayerName";  // "PlayerOne"
inline constexpr const char* DefaultServingPlayerName = "PlayerOne";

// Challenge progress and the challenge being played.
inline constexpr const char* Targets = "Targets";    // 1
inline constexpr const char* Catch = "Catch";        // 1
inline constexpr const char* Breakout = "Breakout";  // 1
inline constexpr const char* Tournament = "Tournament";
inline constexpr const char* CurrentChallengeDifficulty = "CurrentChallengeDifficulty";
inline constexpr const char* CurrentBreakout = "CurrentBreakout";  // 1

// The tournament ladder.
inline constexpr const char* NbOpponents = "NbOpponents";
inline constexpr const char* TournamentOpponent = "TournamentOpponent";
inline constexpr const char* TournamentOpponents = "TournamentOpponents";
inline constexpr const char* TournamentMaps = "TournamentMaps";
inline constexpr const char* TournamentDifficulties = "TournamentDifficulties";

// Options and screens.
inline constexpr const char* Music = "Music";            // 1
inline constexpr const char* Effects = "Effects";        // 1
inline constexpr const char* Vibrations = "Vibrations";  // 1
inline constexpr const char* ScanLines = "ScanLines";    // 1
inline constexpr const char* Ads = "Ads";                // 1
inline constexpr const char* ScreenShake = "ScreenShake";  // 1
inline constexpr const char* CurrentAd = "CurrentAd";
inline constexpr const char* AboutPageUrl = "AboutPageUrl";  // "https://example.org/discduel"
inline constexpr const char* ShowBack = "ShowBack";    // 1
inline constexpr const char* FirstTime = "FirstTime";  // 1

// "P1Character" / "P2Character".
inline std::string CharacterKey(int playerNb) { return "P" + std::to_string(playerNb) + "Character"; }
// "GameInProgressScoreP1" / "...P2".
inline std::string ScoreKey(int side) { return "GameInProgressScoreP" + std::to_string(side); }
// "GameInProgressSetP1" / "...P2".
inline std::string SetKey(int side) { return "GameInProgressSetP" + std::to_string(side); }
// Goal 1..3 of side 1 (bottom, player one) or 2 (top): "GameInProgressFrozenGoal2P1".
inline std::string FrozenGoalKey(int goal, int side) {
  return "GameInProgressFrozenGoal" + std::to_string(goal) + "P" + std::to_string(side);
}

}  // namespace game::keys
