/*
 * Holds the tutorial's texts as one base table worded for touch, plus a short table of
 * replacements for keyboard and pad. Page copies a base entry and swaps in the replacement content
 * when the controls call for it, so titles and the page count are the same for all controls.
 */
#include "game/menus/howtoplay/TutorialData.h"

#include <array>

namespace game {

// Built on the first call and shared by reference afterwards. Position is meaning here: the
// replacement indices below and the menu's first page with a disc (4, "AFTER CATCHING") count into
// this list, so inserting or moving a page means updating them too.
const std::vector<TutorialData::Tutorial>& TutorialData::Tutorials() {
  static const std::vector<Tutorial> pages = {
      {"BASIC MOVEMENTS", "MOVE WITH ARROWS"},
      {"DASHING", "VERTICAL DASH:\nDASH BUTTON"},
      {"DASHING", "HORIZONTAL DASH:\nHOLD ARROW + DASH BUTTON"},
      {"DASHING", "DIAGONAL DASH:\nDASH BUTTON THEN ARROW"},
      {"AFTER CATCHING", "YOU CANNOT MOVE\nAFTER CATCHING THE DISC"},
      {"DISC CONTROLS", "THROW DIRECTION:\tARROWS\nLIFT:\tFIRST BUTTON\nBASIC THROW:\tSECOND BUTTON"},
      {"BASIC LIFT", "CHOOSE A DIRECTION,\nTHEN LIFT"},
      {"ADVANCED LIFT", "CHOOSE A DIRECTION,\nLIFT AND IMMEDIATELY\nCHOOSE THE COUNTER DIRECTION"},
      {"QUICK THROW", "DO A BASIC THROW JUST AFTER\nCATCHING THE DISC.\nNOT POSSIBLE AFTER A DASH"},
      {"SUPER THROW", "EACH CHARACTER HAS A UNIQUE\nSUPER THROW,\nAND ITS COOLDOWN"},
      {"SUPER THROW", "THE COOLDOWN DECREASES EACH\nTIME YOU CATCH THE DISC"},
      {"SUPER THROW", "YOU ARE IMMOBILIZED FOR\nONE SECOND AFTER CASTING\nYOUR SUPER THROW"},
      {"SUPER THROW", "CATCH THE DISC DURING\nTHIS PHASE TO DO YOUR\nSUPER THROW"},
      {"SUPER THROW", "DO A QUICK THROW AFTER\nCATCHING THE OPPONENT'S SUPER\nTO THROW IT BACK TO HIM/HER"},
      {"GOALS", "SCORE POINTS HITTING GOALS,\nRED MEANS FIVE POINTS, ANY\nOTHER COLOR MEANS THREE"},
      {"PAUSE", "YOU CAN PAUSE THE GAME\nBY TOUCHING THE FIELD"},
      {"THAT'S ALL FOLKS", "GOOD LUCK"},
  };
  return pages;
}

namespace {

// The pages that name a control, as the keyboard (player one's default keys) and a pad
// (the first controller's buttons) have them. The throw key dashes when the disc is not in hand.
struct Reworded {
  int index;
  const char* keys;
  const char* pad;
};

// The size must match the number of rows. A row too few would leave a zeroed entry whose index 0
// matches the first page and whose texts are null pointers.
constexpr std::array<Reworded, 6> kReworded = {{
    {0, "MOVE WITH LEFT / RIGHT", "MOVE WITH THE D-PAD\nOR THE LEFT STICK"},
    {1, "VERTICAL DASH:\nUP OR SPACE", "VERTICAL DASH:\nA BUTTON"},
    {2, "HORIZONTAL DASH:\nHOLD LEFT / RIGHT + UP", "HORIZONTAL DASH:\nHOLD LEFT / RIGHT + A"},
    {3, "DIAGONAL DASH:\nUP THEN LEFT / RIGHT", "DIAGONAL DASH:\nA THEN LEFT / RIGHT"},
    {5, "THROW DIRECTION:\tLEFT / RIGHT\nLIFT:\tDOWN OR SHIFT\nBASIC THROW:\tUP OR SPACE",
     "THROW DIRECTION:\tLEFT / RIGHT\nLIFT:\tB OR X\nBASIC THROW:\tA"},
    {15, "YOU CAN PAUSE THE GAME\nWITH ESCAPE", "YOU CAN PAUSE THE GAME\nWITH START"},
}};

}  // namespace

// An index outside the list gives a page with empty title and content instead of reading past the
// end. Page 5 for Pad keeps the title "DISC CONTROLS" and takes the pad text, while page 4 has no
// replacement and comes back as touch players see it.
TutorialData::Tutorial TutorialData::Page(int index, Controls controls) {
  const std::vector<Tutorial>& pages = Tutorials();
  if (index < 0 || index >= Count()) return {};
  // A copy, so the rewording below never alters the shared table.
  Tutorial page = pages[index];
  if (controls == Controls::Touch) return page;
  for (const Reworded& r : kReworded)
    if (r.index == index) page.Content = controls == Controls::Keys ? r.keys : r.pad;
  return page;
}

}  // namespace game
