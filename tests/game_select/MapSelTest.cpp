// The map screen: the carousel and its wrap-around, the confirmations for each kind of
// opponent and the way on to the loading screen.
#include <gtest/gtest.h>

#include "game/menus/selection/MapSelButtonBehavior.h"
#include "game/menus/selection/MapSelManagerBehavior.h"
#include "SelectScreens.h"

using namespace select_test;

namespace {

// Drives the map screen's carousel and confirmations and checks the stored court, the card's texts
// and the scene that follows. A MapSel loads the screen and waits until its buttons answer; Step
// then taps an arrow and sits out the slide, while a bare Tap leaves the slide running. That
// difference matters, since taps during a slide are ignored. A complete confirmation opens the
// loading screen after roughly half a second, and a step before that withdraws the confirmations
// when two humans play.
constexpr int kAI = 1, kWall = 2;

struct MapSel {
  explicit MapSel(std::map<std::string, int> settings) : game(Settings(settings)) {
    game.Load("MapSelScene");
    game.RunSeconds(0.6);  // the entrance is over and the buttons answer
  }
  game::MapSelManagerBehavior& Manager() { return *game.Get<game::MapSelManagerBehavior>("$MapSelManager"); }
  // One step of the carousel, and the slide that follows it.
  void Step(const std::string& button) {
    Tap(game, button);
    // Without this wait the next tap would fall into the slide and be lost.
    game.RunSeconds(0.55);
  }
  bool Lit(const std::string& button) {
    auto* b = game.Get<game::MapSelButtonBehavior>(button);
    return b && b->ShowsSpriteOn();
  }
  TestGame game;
};

}  // namespace

TEST(MapSel, TheCarouselWrapsAroundBothWays) {
  // A stored 4 shows that the opening court does not depend on the last choice: the screen resets
  // it to 1 and stores that.
  MapSel s({{"SelectedMap", 4}});
  EXPECT_EQ(Stored(s.game, "SelectedMap"), 1) << "it always opens on the first court";
  EXPECT_EQ(TextOf(s.game, "P1MapName"), "OPEN AIR BEACH");

  struct Case {
    const char* button;
    int map;
    const char *name, *country, *city, *effect;
  };
  // Each row starts where the one before ended, so the order matters. From court 1, left gives 0
  // (random) and left again wraps to 6; three steps right then pass 0 and 1 to reach 2.
  const Case steps[] = {
      {"P1-Left", 0, "RANDOM MAP", "???", "???", "EFFECT: ???"},
      {"P1-Left", 6, "ICE RINK", "CANADA", "QUEBEC CITY", "EFFECT: FROZEN GOALS"},
      {"P1-Right", 0, "RANDOM MAP", "???", "???", "EFFECT: ???"},
      {"P1-Right", 1, "OPEN AIR BEACH", "FRANCE", "BISCARROSSE", "EFFECT: NET POLES"},
      {"P1-Right", 2, "X-WIND", "UNITED KINGDOM", "MANCHESTER", "EFFECT: FASTER DISC"},
  };
  for (const Case& c : steps) {
    SCOPED_TRACE(std::string(c.button) + " to " + std::to_string(c.map));
    s.Step(c.button);
    EXPECT_EQ(Stored(s.game, "SelectedMap"), c.map);
    EXPECT_EQ(TextOf(s.game, "P1MapName"), c.name);
    EXPECT_EQ(TextOf(s.game, "P1Info1"), c.country);
    EXPECT_EQ(TextOf(s.game, "P1Info2"), c.city);
    EXPECT_EQ(TextOf(s.game, "P1Info4"), c.effect);
    EXPECT_EQ(SpriteOf(s.game, "MapTemplateContainer"), "Menus/MapCard0" + std::to_string(c.map));
    EXPECT_EQ(CountNamed(s.game, "MapTemplateLeaving"), 0) << "the leaving card is gone after its slide";
  }
}

TEST(MapSel, ATapDuringASlideIsNotAStep) {
  MapSel s({});
  // A tap lasts two frames, so this one and the two below all fall within a single slide.
  Tap(s.game, "P1-Right");
  EXPECT_EQ(CountNamed(s.game, "MapTemplateLeaving"), 1);
  Tap(s.game, "P1-Right");
  Tap(s.game, "P1-Confirm");
  s.game.RunSeconds(0.6);
  // The opening court 1 plus one step; a second step would have given 3.
  EXPECT_EQ(Stored(s.game, "SelectedMap"), 2);
  EXPECT_FALSE(s.Manager().IsConfirmed(1));
}

TEST(MapSel, AgainstAHumanBothAgreeAndAStepByEitherStartsAgain) {
  MapSel s({});
  ASSERT_TRUE(s.Manager().AgainstHuman());
  Tap(s.game, "P1-Confirm");
  EXPECT_TRUE(s.Lit("P1-Confirm"));
  s.game.RunSeconds(1);
  EXPECT_EQ(s.game.Scene().ActiveSceneName(), "MapSelScene") << "one side alone does not go on";

  s.Step("P2-Right");  // player two wants another court: both must confirm again
  EXPECT_FALSE(s.Manager().IsConfirmed(1));
  EXPECT_FALSE(s.Lit("P1-Confirm"));
  Tap(s.game, "P2-Confirm");
  // Player one's withdrawn confirmation is what holds the screen here, although both players have
  // confirmed at some time.
  s.game.RunSeconds(1);
  EXPECT_EQ(s.game.Scene().ActiveSceneName(), "MapSelScene");
  Tap(s.game, "P1-Confirm");
  s.game.RunSeconds(0.55);
  EXPECT_EQ(s.game.Scene().ActiveSceneName(), "GameLoadingScene");
  EXPECT_EQ(Stored(s.game, "SelectedMap"), 2);
}

TEST(MapSel, AgainstTheComputerOrTheWallPlayerOneGoesOnAlone) {
  for (int opponent : {kAI, kWall}) {
    SCOPED_TRACE(opponent);
    MapSel s({{"Opponent", opponent}});
    EXPECT_EQ(s.game.Find("PLAYER TWO"), nullptr);
    EXPECT_EQ(s.game.Find("$MenuFocusP2"), nullptr);
    // Two full steps from court 1 lead to court 3, the value expected at the end.
    s.Step("P1-Right");
    s.Step("P1-Right");
    Tap(s.game, "P1-Confirm");
    // Still inside the delay after the confirmation. The tap on P1-Left therefore comes late, and
    // would store court 2 if it counted.
    s.game.RunSeconds(0.4);
    EXPECT_EQ(s.game.Scene().ActiveSceneName(), "MapSelScene");
    Tap(s.game, "P1-Left");
    s.game.RunSeconds(0.15);
    EXPECT_EQ(s.game.Scene().ActiveSceneName(), "GameLoadingScene");
    EXPECT_EQ(Stored(s.game, "SelectedMap"), 3) << "the court shown; the late tap changed nothing";
  }
}

TEST(MapSel, TwoPlayersAgreeAtOnceWithTheirOwnKeys) {
  MapSel s({});
  // Player two is placed on the confirmation and player one on the arrow, so that a confirmation
  // can be given and then undone by the other side.
  FocusBoth(s.game, "P1-Right", "MenuRight", "P2-Confirm", "MenuRightP2");
  Key(s.game, "MenuPressP2");
  EXPECT_TRUE(s.Manager().IsConfirmed(2));
  Key(s.game, "MenuPress");  // player one steps on, which clears player two's confirmation
  EXPECT_EQ(Stored(s.game, "SelectedMap"), 2);
  EXPECT_FALSE(s.Manager().IsConfirmed(2));
  // Lets the slide from player one's step end, since a confirmation during it would be ignored.
  s.game.RunSeconds(0.6);
  // FocusBoth presses no key for a focus already on its target, so player two's can stay where it
  // is while player one's moves.
  FocusBoth(s.game, "P1-Confirm", "MenuLeft", "P2-Confirm", "MenuRightP2");
  PressBoth(s.game);
  s.game.RunSeconds(0.55);
  EXPECT_EQ(s.game.Scene().ActiveSceneName(), "GameLoadingScene");
  EXPECT_EQ(Stored(s.game, "SelectedMap"), 2);
}
