/*
 * Builds the two tables of shouted lines once and draws single lines from them. Built runs the
 * Populate functions, which each fill fixed rows, and the two Random functions turn a character
 * number into a row and leave the checks and the draw to Draw. The tables are shifted by one
 * against each other, because intros have a row for the random pick and punchlines have none.
 */
#include "game/state/PunchlinesData.h"

#include "engine/time/Random.h"

namespace game {
namespace {

void Append(PunchlinesData::Lines& list, std::initializer_list<const char*> lines) {
  for (const char* line : lines) list.emplace_back(line);
}

std::string Draw(const std::vector<PunchlinesData::Lines>& lists, int index, engine::Random& random) {
  if (index < 0 || index >= static_cast<int>(lists.size())) return {};
  const auto& list = lists[static_cast<size_t>(index)];
  if (list.empty()) return {};
  // Range leaves out its upper end, so three lines give an index from 0 to 2; the empty list has
  // already returned.
  return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace

const PunchlinesData::Tables& PunchlinesData::Built() {
  static const Tables tables = [] {
    Tables t;
    // The rows must exist before the Populate functions run, as they index them without a check.
    t.punchlines.resize(6);
    t.intros.resize(7);
    PopulateRandom(t);
    PopulateUK(t);
    PopulateFR(t);
    PopulateDE(t);
    PopulateCA(t);
    PopulateUS(t);
    PopulateJA(t);
    return t;
  }();
  return tables;
}

const std::vector<PunchlinesData::Lines>& PunchlinesData::Punchlines() { return Built().punchlines; }

const std::vector<PunchlinesData::Lines>& PunchlinesData::Intros() { return Built().intros; }

std::string PunchlinesData::RandomPunchline(int characterNb, engine::Random& random) {
  // Character 4 reads row 3 here but row 4 of the intros; character 0 becomes -1, which Draw
  // answers with an empty string.
  return Draw(Punchlines(), characterNb - 1, random);
}

std::string PunchlinesData::RandomIntro(int characterRow, engine::Random& random) {
  return Draw(Intros(), characterRow, random);
}

void PunchlinesData::PopulateRandom(Tables& t) {
  Append(t.intros[0], {"WOW", "MUCH RISK", "SUCH SUSPENSE", "VERY BRAVE"});
}

void PunchlinesData::PopulateUK(Tables& t) {
  Append(t.punchlines[0], {"BYE DEAR", "U WOT M8", "IN YOUR TEETH"});
  Append(t.intros[1], {"FOR THE QUEEN", "HOLD MY BEER", "A CUP OF TEA"});
}

void PunchlinesData::PopulateFR(Tables& t) {
  Append(t.punchlines[1], {"SACREBLEU", "HON HON HON", "BON APPETIT"});
  Append(t.intros[2], {"C'EST PARTI", "MILLE SABORDS", "EN VOITURE SIMONE"});
}

void PunchlinesData::PopulateDE(Tables& t) {
  Append(t.punchlines[2], {"JAWOHL", "UNBEGRENZTE MACHT", "DAS BEER BOOT"});
  Append(t.intros[3], {"ACHTUNG!", "LOS LOS LOS", "KEINE GNADE"});
}

// One character's lines sit in two different rows: number 4 has punchlines[3] and intros[4].
void PunchlinesData::PopulateCA(Tables& t) {
  Append(t.punchlines[3], {"THANKS MATE", "BE POLITE. BE EFFICIENT", "STAY COOL"});
  Append(t.intros[4], {"PARDON MY FRENCH", "SORRY I'LL WIN", "FIGHTING ALLOWED"});
}

void PunchlinesData::PopulateUS(Tables& t) {
  Append(t.punchlines[4], {"USA! USA! USA!", "TAKE SOME FREEDOM", "BOOM HEADSHOT"});
  Append(t.intros[5], {"LET'S DO THIS", "READY FOR DUTY", "CHECK THOSE GUNS"});
}

void PunchlinesData::PopulateJA(Tables& t) {
  Append(t.punchlines[5], {"MUDADA", "YARE YARE DAZE", "RYU GA WAGA TEKI WO KURAU"});
  Append(t.intros[6], {"NANI?", "YAMERO BAKA", "NARUHODO"});
}

}  // namespace game
