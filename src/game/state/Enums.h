#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

// Shared enumerations, stored and compared as plain integers.
enum class GameMode { Duel = 0, Tournament = 1, Target = 2, Catch = 3, Breakout = 4 };
enum class Opponent { Player = 0, AI = 1, Wall = 2, Target = 3, Catch = 4, Breakout = 5 };
enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };
enum class Bounce { Normal = 0, Random = 1 };
// A side of the court; its text is the name of that side's character object.
enum class CurrentPlayer { PlayerOne = 0, PlayerTwo = 1, None = 2 };
enum class Direction { Left = 0, Right = 1, Standby = 2, BackDash = 3 };
enum class ControlledAction { Recenter = 0, Celebrate = 1, None = 2 };

inline const char* ToString(CurrentPlayer p) {
  switch (p) {
    case CurrentPlayer::PlayerOne: return "PlayerOne";
    case CurrentPlayer::PlayerTwo: return "PlayerTwo";
    default: return "None";
  }
}

// Names for content files (fields written by name).
using EnumNames = std::vector<std::pair<std::string, int>>;
inline const EnumNames kCurrentPlayerNames = {{"PlayerOne", 0}, {"PlayerTwo", 1}, {"None", 2}};
inline const EnumNames kDirectionNames = {{"Left", 0}, {"Right", 1}, {"Standby", 2}, {"BackDash", 3}};
inline const EnumNames kControlledActionNames = {{"Recenter", 0}, {"Celebrate", 1}, {"None", 2}};

}  // namespace game
