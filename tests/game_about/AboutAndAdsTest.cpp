// The about screen and the suggested game after a match, driven on their real scenes by
// taps, keys and the stored settings.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "game/menus/about/AdsData.h"
#include "game_title/MenuTestSupport.h"

using menu_test::Enter;
using menu_test::SpriteOf;
using menu_test::Tap;
using menu_test::TapAt;
using menu_test::TestGame;
using menu_test::TextOf;

namespace {

// Hands out the device's own list by reference, so it shows pages opened later too, and it must
// not outlive the game.
const std::vector<std::string>& Opened(TestGame& game) { return game.Svc().device->openedUrls; }

// Notes for each block the first frame in which it has left its starting side, then checks that
// these frames strictly rise and that every block ends at local x 0.
TEST(AboutMenu, BlocksSlideInOneAfterAnother) {
  TestGame game;
  game.Load("AboutMenu");
  const std::array<const char*, 6> order = {"Who", "WhoContent", "What", "WhatContent", "Why", "WhyContent"};
  std::array<int, 6> movedAt{};
  // Frames count from 0, so -1 can stand for a block that has not moved yet.
  movedAt.fill(-1);
  for (int frame = 0; frame < 60; ++frame) {
    game.Run(1);
    // Only the first frame past -11.9 is kept; a block stays past that mark while it slides on,
    // and without the check on movedAt each later frame would overwrite it.
    for (size_t i = 0; i < order.size(); ++i)
      if (movedAt[i] < 0 && game.Find(order[i])->LocalPosition().x > -11.9f) movedAt[i] = frame;
  }
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(order[i]);
    // Stops the test here, because a leftover -1 would let the comparison for the next block pass
    // with any frame.
    ASSERT_GE(movedAt[i], 0) << "never came in";
    // The first block has no predecessor. For the others the comparison is strict, so two blocks
    // setting off in the same frame fail.
    if (i > 0) {
      EXPECT_GT(movedAt[i], movedAt[i - 1]) << "after " << order[i - 1];
    }
    EXPECT_NEAR(game.Find(order[i])->LocalPosition().x, 0, 1e-4) << "settled in its place";
  }
  EXPECT_EQ(game.logLines, std::vector<std::string>{});
}

// Anywhere on the band at the top, the link plate by touch or by keys, opens the stored page;
// lower down, or on the back button, nothing opens.
TEST(AboutMenu, TheTopBandOpensTheStoredPage) {
  const std::string page = "https://example.org/discduel/news";
  struct Case {
    const char* how;
    bool opens;
  };
  // Every case builds its own game, so a page opened by one way of touching cannot be counted for
  // the next.
  for (const Case& c : {Case{"band", true}, Case{"link", true}, Case{"keys", true}, Case{"heading", false},
                        Case{"text", false}, Case{"back", false}}) {
    SCOPED_TRACE(c.how);
    TestGame game({}, {{"AboutPageUrl", page}});
    Enter(game, "AboutMenu");
    const std::string how = c.how;
    if (how == "band") TapAt(game, {-0.5f, 2.45f});  // under the back button, beside the plate
    if (how == "link") {
      ASSERT_TRUE(Tap(game, "PageLinkBackground"));
    }
    // The press goes to whatever has the focus, so the test gives up if the plate cannot be
    // reached with the right key.
    if (how == "keys") {
      ASSERT_TRUE(menu_test::FocusOn(game, "PageLinkBackground", "MenuRight"));
      menu_test::Key(game, "MenuPress");
    }
    if (how == "heading") {
      ASSERT_TRUE(Tap(game, "Who"));
    }
    if (how == "text") {
      ASSERT_TRUE(Tap(game, "WhatContent"));
    }
    if (how == "back") {
      ASSERT_TRUE(Tap(game, "BackButton"));
    }
    game.Run(2);
    // Compares the whole list, so a page opened twice by one tap fails as well as a wrong one.
    EXPECT_EQ(Opened(game), c.opens ? std::vector<std::string>{page} : std::vector<std::string>{});
    EXPECT_EQ(game.Scene().ActiveSceneName(), how == "back" ? "TitleScene" : "AboutMenu");
    EXPECT_EQ(game.logLines, std::vector<std::string>{});
  }
}

// With nothing stored, a built-in https page opens. A stored market link is opened as it stands,
// while a plain http or javascript address opens nothing and leaves one log line.
TEST(AboutMenu, OnlyASafeStoredPageIsOpened) {
  struct Case {
    const char* stored;  // null: never written
    std::string opened;
  };
  for (const Case& c : {Case{nullptr, "https://example.org/discduel"}, Case{"http://example.org/discduel", ""},
                        Case{"javascript:alert(1)", ""}, Case{"", ""},
                        Case{"market://details?id=org.example.discduel", "market://details?id=org.example.discduel"}}) {
    SCOPED_TRACE(c.stored ? c.stored : "<absent>");
    TestGame game;
    // The setting has to be written before the menu is entered. The null case skips the write,
    // since a missing key is what it tests.
    if (c.stored) game.Store().SetString("AboutPageUrl", c.stored);
    Enter(game, "AboutMenu");
    ASSERT_TRUE(Tap(game, "PageLinkBackground"));
    EXPECT_EQ(Opened(game), c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
    EXPECT_EQ(game.logLines.size(), c.opened.empty() ? 1u : 0u) << "a refused page is said once";
  }
}

// The index is not checked here; callers keep it from 0 to 8.
const game::AdsData::GameAd& Ad(int i) { return game::AdsData::GameAds()[static_cast<size_t>(i)]; }

// The game on screen: name, both pictures and the text come from one record.
void ExpectShows(TestGame& game, int i) {
  const auto& ad = Ad(i);
  EXPECT_EQ(TextOf(game, "GameName"), ad.Name);
  EXPECT_EQ(TextOf(game, "GameDescriptionText"), ad.Description);
  EXPECT_EQ(SpriteOf(game, "GameIcon"), game::AdsData::IconSprite(ad));
  EXPECT_EQ(SpriteOf(game, "GameImage"), game::AdsData::ImageSprite(ad));
  // The names can match even when no picture was found for them, so the sprite must also have a
  // valid, non-negative id.
  EXPECT_GE(game.Get<engine::SpriteRenderer>("GameImage")->Sprite.id, 0);
}

// The order of the list matters to the other tests, which pick games by index: 0 and 1 are web
// pages, 2 to 8 are store games. Each link must also pass the device's own check, or a tap on that
// game would open nothing.
TEST(AdsData, NineGamesWebPagesFirstThenStoreGames) {
  const auto& ads = game::AdsData::GameAds();
  ASSERT_EQ(ads.size(), 9u);
  for (size_t i = 0; i < ads.size(); ++i) {
    SCOPED_TRACE(ads[i].Name);
    EXPECT_EQ(ads[i].IsMobileGame, i >= 2);
    EXPECT_TRUE(engine::Device::IsAllowedURL(game::AdsData::Link(ads[i]))) << game::AdsData::Link(ads[i]);
  }
  EXPECT_EQ(game::AdsData::PictureFolder(ads[1]), "Ads/TheBattleforWesnoth/");
}

// Each visit shows the stored game and stores the next one, the last one followed by the first.
TEST(AdScene, EachVisitShowsTheNextGame) {
  struct Case {
    int stored, shown, storedAfter;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{1, 1, 2}, Case{7, 7, 8}, Case{8, 8, 0}}) {
    SCOPED_TRACE(c.stored);
    TestGame game({{"CurrentAd", c.stored}});
    game.Load("AdScene");
    game.Run(2);
    ExpectShows(game, c.shown);
    // The fallback of -9 is no valid index, so a key that was never written cannot pass for a
    // stored game.
    EXPECT_EQ(game.Store().GetInt("CurrentAd", -9), c.storedAfter);
    EXPECT_EQ(game.logLines, std::vector<std::string>{});
  }
  // One game is kept over ten visits, so each visit reads what the one before stored. It starts
  // with no stored index, which counts as 0, and visit 9 shows game 9 % 9 = 0 again.
  TestGame game;
  for (int visit = 0; visit < 10; ++visit) {
    SCOPED_TRACE(visit);
    game.Load("AdScene");
    game.Run(2);
    ExpectShows(game, visit % 9);
  }
}

// The bottom right, by touch or the arrow key, shows the next game; the bottom left does nothing.
TEST(AdScene, BottomRightShowsTheNextGameAndBottomLeftNothing) {
  // Entering shows game 7 and stores 8. The three steps that follow show 8, 0 and 1, storing 0, 1
  // and 2, so the run crosses the end of the list.
  TestGame game({{"CurrentAd", 7}});
  Enter(game, "AdScene");
  TapAt(game, {1.8f, -3.3f});
  ExpectShows(game, 8);
  ASSERT_TRUE(Tap(game, "NextGameBackground"));
  ExpectShows(game, 0);
  ASSERT_TRUE(menu_test::FocusOn(game, "NextGameBackground", "MenuDown"));
  menu_test::Key(game, "MenuPress");
  ExpectShows(game, 1);
  EXPECT_EQ(game.Store().GetInt("CurrentAd", -9), 2);
  // The mirror image of the first touch; both the shown game and the stored index must stay as
  // they were.
  TapAt(game, {-1.8f, -3.3f});
  ExpectShows(game, 1);
  EXPECT_EQ(game.Store().GetInt("CurrentAd", -9), 2);
  EXPECT_EQ(Opened(game), std::vector<std::string>{});
  EXPECT_EQ(game.Scene().ActiveSceneName(), "AdScene");
}

// The picture, the card, the title above it and the keys all lead to the link of the game on
// screen. The stored index picks that game, so 0 and 1 expect a web page and 2, 4 and 8 a store
// page.
TEST(AdScene, ATouchOnTheGameOpensItsWebOrStorePage) {
  struct Case {
    int stored;
    const char* how;
    std::string opened;
  };
  for (const Case& c : {Case{0, "card", "https://play0ad.com"}, Case{1, "picture", "https://www.wesnoth.org"},
                        Case{2, "card", "market://details?id=org.supertuxkart.stk"},
                        Case{4, "name", "market://details?id=com.shatteredpixel.shatteredpixeldungeon"},
                        Case{8, "keys", "market://details?id=com.unciv.app"}}) {
    SCOPED_TRACE(c.opened);
    TestGame game({{"CurrentAd", c.stored}});
    Enter(game, "AdScene");
    const std::string how = c.how;
    if (how == "card") {
      ASSERT_TRUE(Tap(game, "GameCardBackground"));
    }
    if (how == "picture") {
      ASSERT_TRUE(Tap(game, "GameImage"));
    }
    if (how == "name") TapAt(game, {0.5f, 2.9f});  // the title over the card
    if (how == "keys") {
      menu_test::Key(game, "MenuDown");  // the first key only shows the frame
      ASSERT_TRUE(menu_test::FocusOn(game, "GameCardBackground", "MenuUp"));
      menu_test::Key(game, "MenuPress");
    }
    EXPECT_EQ(Opened(game), std::vector<std::string>{c.opened});
    EXPECT_EQ(game.Scene().ActiveSceneName(), "AdScene");
  }
}

// The leave button, once it has slid in, and the back key go where a match end without this
// screen would; a stored mode no menu writes counts as a duel.
TEST(AdScene, TheWayOnLeadsToTheMenuTheMatchCameFrom) {
  struct Case {
    int mode;
    bool backKey;
    std::string next;
    bool badMode;  // said once here; the menus after it may say so again
  };
  for (const Case& c : {Case{0, false, "CharSelScene", false}, Case{1, false, "ChallengesMenu", false},
                        Case{2, true, "ChallengesMenu", false}, Case{3, false, "ChallengesMenu", false},
                        Case{4, false, "ChallengesMenu", false}, Case{0, true, "CharSelScene", false},
                        Case{9, false, "CharSelScene", true}}) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.backKey ? " back key" : " leave button"));
    TestGame game({{"GameMode", c.mode}, {"Opponent", 1}});
    game.Load("AdScene");
    // The button is still left of -3 after one second and can be tapped after two. Tapping it
    // sooner would miss it, so the wait is part of the test.
    game.RunSeconds(1.0);
    EXPECT_LT(game.Find("LeaveButtonBackground")->Position().x, -3.0f) << "still on its way";
    game.RunSeconds(1.0);
    if (c.backKey)
      menu_test::Back(game);
    else
      ASSERT_TRUE(Tap(game, "LeaveButtonBackground"));
    game.Run(2);
    EXPECT_EQ(game.Scene().ActiveSceneName(), c.next);
    // Only the first log line is looked at, because later menus may add their own. The check for
    // an empty log comes first, as reading entry 0 of an empty list is undefined.
    if (c.badMode) {
      ASSERT_FALSE(game.logLines.empty());
      EXPECT_NE(game.logLines[0].find("GameMode = 9"), std::string::npos) << game.logLines[0];
    } else {
      EXPECT_EQ(game.logLines, std::vector<std::string>{});
    }
  }
}

// Tries the values just outside both ends, -1 and 9, and one far beyond. Game 0 is shown and 1 is
// stored, so the bad value is replaced and the next visit carries on normally.
TEST(AdScene, AStoredGameOutOfRangeFallsBackToTheFirst) {
  for (int stored : {-1, 9, 40}) {
    SCOPED_TRACE(stored);
    TestGame game({{"CurrentAd", stored}});
    game.Load("AdScene");
    game.Run(2);
    ExpectShows(game, 0);
    EXPECT_EQ(game.Store().GetInt("CurrentAd", -9), 1);
    ASSERT_EQ(game.logLines.size(), 1u);
    EXPECT_NE(game.logLines[0].find("CurrentAd = " + std::to_string(stored)), std::string::npos) << game.logLines[0];
  }
}

}  // namespace
