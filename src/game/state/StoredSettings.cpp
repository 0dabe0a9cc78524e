/*
 * Reads the stored match settings and replaces values outside their permitted range. Most readers
 * go through ReadInRange; those with a gap in their range, a random fallback or on/off meaning
 * test the value themselves. They share LogFallback, which stays silent for a key that was never
 * written. Nothing is written back, so a bad value is met and logged again at the next read.
 */
#include "game/state/StoredSettings.h"

#include <string>

#include "engine/core/Services.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Random.h"
#include "game/state/CharactersData.h"
#include "game/state/Keys.h"
#include "game/state/MapsData.h"

namespace game {
namespace {

int StoredInt(const engine::Services& svc, const std::string& key, int defaultValue) {
  return svc.store ? svc.store->GetInt(key, defaultValue) : defaultValue;
}

// Only a value that was stored and cannot be used is worth a line; a key never written (a
// first start) simply takes its default.
void LogFallback(const engine::Services& svc, const std::string& key, int value, int used) {
  if (!svc.store || !svc.store->HasKey(key)) return;
  svc.Log("settings: stored " + key + " = " + std::to_string(value) + " is not usable, using " +
          std::to_string(used));
}

// The stored value when it lies in first..last, else the fallback (logged).
int ReadInRange(const engine::Services& svc, const std::string& key, int first, int last,
                int fallback) {
  // A missing key reads as 0 and then takes the same path as a stored 0: for MaxScore, with range
  // 1..99, both give 12, but only the stored one is logged.
  const int value = StoredInt(svc, key, 0);
  if (value >= first && value <= last) return value;
  LogFallback(svc, key, value, fallback);
  return fallback;
}

}  // namespace

// The bounds here and in the next three readers match the first and last enumerator, so the cast
// yields a named value; a longer enum needs its bound raised too.
GameMode ReadGameMode(const engine::Services& svc) {
  return static_cast<GameMode>(ReadInRange(svc, keys::GameMode, 0, 4, 0));
}

Opponent ReadOpponent(const engine::Services& svc) {
  return static_cast<Opponent>(ReadInRange(svc, keys::Opponent, 0, 5, 0));
}

Difficulty ReadDifficulty(const engine::Services& svc) {
  return static_cast<Difficulty>(ReadInRange(svc, keys::Difficulty, 0, 2, 0));
}

Bounce ReadBounce(const engine::Services& svc) {
  return static_cast<Bounce>(ReadInRange(svc, keys::Bounce, 0, 1, 0));
}

// 12 points and 2 sets are what the title screen's reset writes before any duel.
int ReadMaxScore(const engine::Services& svc) { return ReadInRange(svc, keys::MaxScore, 1, 99, 12); }

int ReadMaxSets(const engine::Services& svc) { return ReadInRange(svc, keys::MaxSets, 1, 99, 2); }

int ReadChallengeLevel(const engine::Services& svc) {
  return ReadInRange(svc, keys::CurrentChallengeDifficulty, 1, 3, 1);
}

int ReadCurrentBreakout(const engine::Services& svc) { return ReadInRange(svc, keys::CurrentBreakout, 1, 3, 1); }

// The mode wins over the stored opponent: Target mode with a stored AI (1) gives Target (3), and a
// duel with a stored Target gives AI. Player, AI and Wall pass unchanged in a duel or a
// tournament.
Opponent OpponentForMode(const engine::Services& svc, GameMode mode, Opponent stored) {
  Opponent wanted = stored;
  switch (mode) {
    case GameMode::Target: wanted = Opponent::Target; break;
    case GameMode::Catch: wanted = Opponent::Catch; break;
    case GameMode::Breakout: wanted = Opponent::Breakout; break;
    default:
      if (stored == Opponent::Target || stored == Opponent::Catch || stored == Opponent::Breakout) wanted = Opponent::AI;
      break;
  }
  if (wanted != stored)
    svc.Log("settings: stored Opponent = " + std::to_string(static_cast<int>(stored)) + " does not fit GameMode = " +
            std::to_string(static_cast<int>(mode)) + ", using " + std::to_string(static_cast<int>(wanted)));
  return wanted;
}

int ReadCharacter(const engine::Services& svc, int playerNb) {
  const std::string key = keys::CharacterKey(playerNb);
  const int value = StoredInt(svc, key, 0);
  if (value >= 1 && value <= CharactersData::kPlayableCount) return value;
  // Without a random source every draw lands on the first character.
  const int drawn = svc.random ? svc.random->Range(1, CharactersData::kPlayableCount + 1) : 1;
  LogFallback(svc, key, value, drawn);
  return drawn;
}

int ReadSelectedMap(const engine::Services& svc, int courtMap) {
  const int value = StoredInt(svc, keys::SelectedMap, 0);
  // 0 lies inside the bounds but means the random choice, which is no court to play, so it is
  // excluded by itself; -1 is the tutorial court. The fallback courtMap is returned without a
  // range check.
  if (value >= -1 && value <= MapsData::kPlayableCount && value != 0) return value;
  LogFallback(svc, keys::SelectedMap, value, courtMap);
  return courtMap;
}

bool ReadSwitch(const engine::Services& svc, const char* key) {
  const int value = StoredInt(svc, key, 1);
  // A stored 5 is logged and still counts as on; ReadSwitchOn turns the same 5 into off. The two
  // agree on 0, on 1 and on a missing key, which is on.
  if (value != 0 && value != 1) LogFallback(svc, key, value, 1);
  return value != 0;
}

bool ReadSwitchOn(const engine::Services& svc, const char* key) {
  const int value = StoredInt(svc, key, 1);
  if (value != 0 && value != 1) LogFallback(svc, key, value, 0);
  return value == 1;
}

int ReadScanLines(const engine::Services& svc) {
  const int value = StoredInt(svc, keys::ScanLines, 1);
  // The default of 1 is inside the range, so a missing key returns here and never reaches the log.
  if (value >= 0 && value <= 4) return value;
  LogFallback(svc, keys::ScanLines, value, 1);
  return 1;
}

}  // namespace game
