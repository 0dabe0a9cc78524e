/*
 * Holds the character rows and turns a character number into its row or its template path; the
 * table is built on the first call and kept, so returned references stay valid.
 */
#include "game/state/CharactersData.h"

#include "game/state/MatchHost.h"

namespace game {

const std::vector<CharactersData::Character>& CharactersData::Characters() {
  static const std::vector<Character> characters = {
      {"RANDOM", "???"},
      {"MARY POPPIN", "SCONES\nAND TEA"},
      {"LISE BAGUET", "OMELETTE DU FROMAGE"},
      {"HANS GRUBER", "PANZER-\nSCHRECK"},
      {"SARA BEAVER", "SORRY FOR BEING SORRY"},
      {"MARK FRIDOM", "SNIPER\nRIFLE"},
      {"DZAK ITSHAN", "OMAE WA MOU SHINDEIRU"},
  };
  return characters;
}

// The number goes in unchecked, unlike in Get: 0 gives "Prefabs/Player00".
std::string CharactersData::Template(int characterNb) {
  return "Prefabs/Player" + TwoDigits(characterNb);
}

const CharactersData::Character& CharactersData::Get(int characterNb) {
  const auto& rows = Characters();
  if (characterNb < 0 || characterNb >= static_cast<int>(rows.size())) return rows[0];
  return rows[static_cast<size_t>(characterNb)];
}

}  // namespace game
