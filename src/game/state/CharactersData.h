#pragma once
#include <string>
#include <vector>

namespace game {

// The character table: row n is character number n; row 0 is the random choice that
// the selection screen shows and that is never played.
struct CharactersData {
  struct Character {
    std::string Name;
    std::string Skill;  // "\n" marks where the selection screen breaks the line
  };

  static constexpr int kPlayableCount = 6;  // rows 1..6

  static const std::vector<Character>& Characters();
  // Row n, or row 0 for a number outside the table.
  static const Character& Get(int characterNb);
  // The template a match makes the character from: "Prefabs/Player04" for character 4.
  static std::string Template(int characterNb);
};

}  // namespace game
