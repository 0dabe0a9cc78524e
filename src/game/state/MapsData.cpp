/*
 * Holds the court rows and looks one up by map number; the table is built on the first call and
 * shared by every later one.
 */
#include "game/state/MapsData.h"

namespace game {

// A row's position is its map number, so inserting or reordering rows changes which court a stored
// number means.
const std::vector<MapsData::Map>& MapsData::Maps() {
  // Only the wind court has its walls and goals elsewhere, hence its own effect positions.
  static const std::vector<Map> maps = {
      {"RANDOM MAP", "???", "???", "???", 0.0f, 0.0f},
      {"OPEN AIR BEACH", "FRANCE", "BISCARROSSE", "NET POLES", 1.472f, 1.833f},
      {"X-WIND", "UNITED KINGDOM", "MANCHESTER", "FASTER DISC", 1.278f, 1.917f},
      {"EARTH WIND N RIVER", "JAPAN", "KYOTO", "ZEN", 1.472f, 1.833f},
      {"DOUBLE EDGED", "U.S.A", "NEW ORLEANS", "BACKFIRE GOALS", 1.472f, 1.833f},
      {"DER AUTOMAT", "GERMANY", "BERLIN", "MIDDLE WALLS", 1.472f, 1.833f},
      {"ICE RINK", "CANADA", "QUEBEC CITY", "FROZEN GOALS", 1.472f, 1.833f},
  };
  return maps;
}

const MapsData::Map& MapsData::Get(int mapNb) {
  const auto& rows = Maps();
  // The sign is tested before the cast, since -1 as size_t would be a huge index.
  if (mapNb < 0 || mapNb >= static_cast<int>(rows.size())) return rows[0];
  return rows[static_cast<size_t>(mapNb)];
}

}  // namespace game
