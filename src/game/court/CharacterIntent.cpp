/*
 * Translates wishes to and from their text names through one table indexed by the enum's value.
 */
#include "game/court/CharacterIntent.h"

namespace game {

namespace {
// Must follow the order of Wish, since both directions use the position; a new wish also needs
// kWishCount raised.
constexpr const char* kNames[CharacterIntent::kWishCount] = {
    "AimLeft", "AimRight", "WalkLeft", "WalkRight", "Stop",     "Throw",
    "Lift",    "Super",    "Dash",     "DashLeft",  "DashRight", "StepBack"};
}  // namespace

const char* CharacterIntent::Name(Wish w) {
  const auto i = static_cast<size_t>(w);
  return i < static_cast<size_t>(kWishCount) ? kNames[i] : "?";
}

std::optional<CharacterIntent::Wish> CharacterIntent::FromName(std::string_view name) {
  for (int i = 0; i < kWishCount; ++i)
    if (name == kNames[i]) return static_cast<Wish>(i);
  return std::nullopt;
}

}  // namespace game
