#pragma once
#include <string>
#include <vector>

namespace game {

// The court table: row m is map number m ("Map" + two digits); row 0 is the random choice.
struct MapsData {
  struct Map {
    std::string Name;
    std::string Country;
    std::string City;
    std::string Effect;  // shown after "EFFECT: "
    // World units from the centre line where a side-wall hit effect is drawn (mirrored left).
    float WallCollisionX = 0;
    // World units from the net where a goal explosion is drawn (mirrored for the bottom half).
    float GoalCollisionY = 0;
  };

  static constexpr int kPlayableCount = 6;  // rows 1..6

  static const std::vector<Map>& Maps();
  // Row m, or row 0 for a number outside the table (the tutorial court's -1 included).
  static const Map& Get(int mapNb);
};

}  // namespace game
