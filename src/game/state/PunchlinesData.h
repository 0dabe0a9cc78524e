#pragma once
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace game {

// What the characters shout: a punchline at a super throw, an intro when their player
// confirms them in character selection.
struct PunchlinesData {
  using Lines = std::vector<std::string>;

  // Six lists: list k belongs to character number k + 1.
  static const std::vector<Lines>& Punchlines();
  // Seven lists, indexed like the character rows: 0 for a random pick, then one each.
  static const std::vector<Lines>& Intros();

  // A uniformly drawn line; "" for a number outside the table.
  static std::string RandomPunchline(int characterNb, engine::Random& random);
  static std::string RandomIntro(int characterRow, engine::Random& random);

 private:
  struct Tables {
    std::vector<Lines> punchlines;
    std::vector<Lines> intros;
  };
  static const Tables& Built();
  static void PopulateRandom(Tables& t);
  static void PopulateUK(Tables& t);
  static void PopulateFR(Tables& t);
  static void PopulateDE(Tables& t);
  static void PopulateCA(Tables& t);
  static void PopulateUS(Tables& t);
  static void PopulateJA(Tables& t);
};

}  // namespace game
