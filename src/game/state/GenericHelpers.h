#pragma once

namespace engine {
class SettingsStore;
}

namespace game {

struct GenericHelpers {
  // True only when float1 lies strictly inside (float2 - precision, float2 + precision).
  static bool FloatEqualsPrecision(float float1, float float2, float precision);
  // Clears the saved match: scores, sets and frozen goals to 0, player one serves next.
  static void ResetGameInProgress(engine::SettingsStore& store);
};

}  // namespace game
