#pragma once
#include "game/state/Enums.h"

namespace engine {
struct Services;
}

namespace game {

// Checked readers of the stored match settings. A value that no menu could have written
// (a hand-edited or older store, or a court started directly) is replaced by a safe one
// and logged once through svc.Log, naming the key and the value. Without a store every
// reader sees the key as absent.

GameMode ReadGameMode(const engine::Services& svc);          // bad -> Duel
Opponent ReadOpponent(const engine::Services& svc);          // bad -> Player
Difficulty ReadDifficulty(const engine::Services& svc);      // bad -> Easy
Bounce ReadBounce(const engine::Services& svc);              // bad -> Normal
int ReadMaxScore(const engine::Services& svc);               // 1..99, else 12
int ReadMaxSets(const engine::Services& svc);                // 1..99, else 2
int ReadChallengeLevel(const engine::Services& svc);         // 1..3, else 1
int ReadCurrentBreakout(const engine::Services& svc);        // 1..3, else 1
// A challenge's own opponent whatever was stored beside its mode; a duel's opponent is never a
// challenge's (the computer takes that place). A mismatch is logged.
Opponent OpponentForMode(const engine::Services& svc, GameMode mode, Opponent stored);
// "P<n>Character": 1..6 kept; 0 (random) and bad values -> a row drawn from 1..6.
int ReadCharacter(const engine::Services& svc, int playerNb);
// "SelectedMap": -1..6 kept except 0; 0 and bad values -> courtMap, the court being played.
int ReadSelectedMap(const engine::Services& svc, int courtMap);
// A 0/1 option that defaults to on ("Music", "Effects", "Vibrations", "Ads"): anything
// but 0 counts as on.
bool ReadSwitch(const engine::Services& svc, const char* key);
// A 0/1 option that acts only when it is exactly 1 ("Ads", "ScreenShake"), as the options
// screen shows it: anything else counts as off and is logged.
bool ReadSwitchOn(const engine::Services& svc, const char* key);
// "ScanLines": 0..4, else 1 (logged).
int ReadScanLines(const engine::Services& svc);

}  // namespace game
