// The title screen, driven by taps and keys on the real scene.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "engine/audio/NullAudio.h"
#include "engine/device/Device.h"
#include "game/menus/title/TitleManagerBehavior.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/MenuLookup.h"

using menu_test::Back;
using menu_test::Enter;
using menu_test::Reached;
using menu_test::Tap;
using menu_test::TapAt;
using menu_test::TestGame;
using menu_test::TextOf;

namespace {

// The manager is looked up by object name at each call, so no test holds a pointer across a scene
// change. Callers use the result without a null check, so TitleScene has to be active.
game::TitleManagerBehavior* Title(TestGame& game) { return game.Get<game::TitleManagerBehavior>("$TitleManager"); }

// This counts over the whole recorded list of audio calls, so a test that cares about one moment
// takes a reading before it and another after it.
int PlayedCount(TestGame& game, int soundId) {
  int n = 0;
  for (const auto& c : game.Audio().calls) n += c.what == "PlaySound" && c.id == soundId;
  return n;
}

// Log lines about a stored value that could not be used.
int StoredValueLines(TestGame& game) {
  int n = 0;
  // The match is on the word "stored" with the space after it, so these counts depend on the
  // wording of the log. A line counts once, however often it has the word.
  for (const auto& l : game.logLines) n += l.find("stored ") != std::string::npos;
  return n;
}

// Progress a player could have made, to see what the popups leave of it.
const std::map<std::string, int> kProgress = {{"Targets", 2}, {"Catch", 3}, {"Breakout", 1}, {"Tournament", 2},
                                              {"Music", 0}, {"FirstTime", 0}};

// One game goes through all the checkpoints, and the count of taps carries on from one to the
// next. 41 and 209 ask nothing, 42 and 84 unlock, and 210 is 5 × 42, where the erase question must
// win over the unlock.
TEST(TitleScreen, TapsOnTheNameAskToEraseEveryFifthAndUnlockEveryFortySecond) {
  struct Checkpoint {
    int taps;
    const char* popupTitle;  // "" for none
    bool unlocked;           // the challenge progress was written by this tap
  };
  const std::vector<Checkpoint> checkpoints = {
      {4, "", false},          {5, "Watchout", false}, {10, "Watchout", false}, {41, "", false},
      {42, "HEHE BOY", true},  {84, "HEHE BOY", true}, {209, "", false},
      {210, "Watchout", false},  // a multiple of both: the erase question alone, nothing written
  };
  TestGame game(kProgress);
  Enter(game, "TitleScene");
  int taps = 0;
  for (const Checkpoint& c : checkpoints) {
    SCOPED_TRACE(c.taps);
    while (taps < c.taps) {
      if (Title(game)->IsDisplayingPopup()) {  // a popup on the way: answered no, or OK
        // The two-button popup is the erase question, and its Button02Background is the no. The
        // other popup has just Button01Background, its OK. Answering yes by mistake would erase
        // the progress that later checks read.
        ASSERT_TRUE(Tap(game, game.Find("Button02Background") ? "Button02Background" : "Button01Background"));
      }
      // progress that an unlock would overwrite
      game.Store().SetInt("Targets", 2);
      // Both values are put back before each tap, so a checkpoint shows what the last tap alone
      // wrote. At 84 they would otherwise still be the 4 and 0 from tap 42.
      game.Store().SetInt("Tournament", 2);
      ASSERT_TRUE(Tap(game, "GameName"));
      ++taps;
    }
    EXPECT_EQ(Title(game)->TitleClick(), c.taps);
    EXPECT_EQ(Title(game)->IsDisplayingPopup(), *c.popupTitle != 0);
    if (*c.popupTitle) {
      EXPECT_EQ(TextOf(game, "PopupTitle"), c.popupTitle);
    }
    EXPECT_EQ(game.Find("Button02Background") != nullptr, std::string(c.popupTitle) == "Watchout");
    EXPECT_EQ(game.Store().GetInt("Targets", 1), c.unlocked ? 4 : 2);
    // "Catch" is not put back between taps, so the 4 written by tap 42 stays: 3 is right up to 41
    // taps and 4 from then on, at 209 and 210 too.
    EXPECT_EQ(game.Store().GetInt("Catch", 1), c.unlocked || c.taps > 42 ? 4 : 3);
    EXPECT_EQ(game.Store().GetInt("Tournament", -1), c.unlocked ? 0 : 2);
  }
  EXPECT_EQ(game.Store().GetInt("Music", 1), 0);  // no erase was answered yes
}

// Each answer gets a new game, since a yes would leave nothing for a later case to erase. The
// first button erases; the second button, a tap on the backdrop and the escape key just close the
// question.
TEST(TitleScreen, TheEraseQuestionDeletesOnlyOnYes) {
  struct Case {
    const char* answer;
    bool erased;
  };
  for (const Case& c : {Case{"no", false}, Case{"backdrop", false}, Case{"escape", false}, Case{"yes", true}}) {
    SCOPED_TRACE(c.answer);
    TestGame game(kProgress, {{"TournamentOpponents", "123"}});
    Enter(game, "TitleScene");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Tap(game, "GameName"));
    ASSERT_TRUE(Title(game)->IsDisplayingPopup());
    const std::string answer = c.answer;
    if (answer == "no") {
      ASSERT_TRUE(Tap(game, "Button02Background"));
    }
    if (answer == "yes") {
      ASSERT_TRUE(Tap(game, "Button01Background"));
    }
    if (answer == "backdrop") TapAt(game, {1.8f, -3.2f});
    if (answer == "escape") Back(game);
    game.Run(1);
    EXPECT_FALSE(Title(game)->IsDisplayingPopup());
    EXPECT_EQ(game.Find("PopupBackground"), nullptr);
    // Presence is checked and not the value, because "Music" is stored as 0, which a read with a
    // default of 0 could not tell from a deleted key.
    EXPECT_EQ(game.Store().HasKey("Music"), !c.erased);
    EXPECT_EQ(game.Store().HasKey("Targets"), !c.erased);
    EXPECT_EQ(game.Store().HasKey("TournamentOpponents"), !c.erased);
    // A missing key would read as 1 here, so after a yes "FirstTime" must still be stored as 0
    // although the keys above are gone.
    EXPECT_EQ(game.Store().GetInt("FirstTime", 1), 0);  // never a first launch again
    EXPECT_EQ(game.Scene().ActiveSceneName(), "TitleScene");
    // the name answers taps again
    ASSERT_TRUE(Tap(game, "GameName"));
    // The count goes on from 5 to 6 whatever the answer was, so neither closing the popup nor
    // erasing starts it again.
    EXPECT_EQ(Title(game)->TitleClick(), 6);
  }
}

TEST(TitleScreen, EscapeAsksToLeaveAndASecondEscapeClosesWithTheGoToSound) {
  TestGame game;
  Enter(game, "TitleScene");
  auto* menu = game::FindMenuManager(game.Scene());
  ASSERT_NE(menu, nullptr);
  Back(game);
  ASSERT_TRUE(Title(game)->IsDisplayingPopup());
  EXPECT_EQ(TextOf(game, "PopupTitle"), "LEAVING GAME");
  EXPECT_EQ(TextOf(game, "PopupText"), "DO YOU WANT TO LEAVE THE GAME?");
  EXPECT_EQ(PlayedCount(game, menu->MenuBipReturnAudioFileID), 1);
  // The sound may have played before this point, so the second escape is judged by an increase of
  // one and not by a total.
  const int goTo = PlayedCount(game, menu->MenuBipGoToAudioFileID);
  Back(game);
  game.Run(1);
  EXPECT_FALSE(Title(game)->IsDisplayingPopup());
  EXPECT_EQ(game.Find("PopupTitle"), nullptr);
  EXPECT_EQ(PlayedCount(game, menu->MenuBipGoToAudioFileID), goTo + 1);
  EXPECT_FALSE(game.Svc().device->QuitRequested());
}

TEST(TitleScreen, YesToLeavingQuitsTheProgram) {
  TestGame game;
  Enter(game, "TitleScene");
  Back(game);
  ASSERT_TRUE(Tap(game, "Button01Background"));
  // The device notes the request and does not end the process, so the test goes on and can read
  // it.
  EXPECT_TRUE(game.Svc().device->QuitRequested());
}

TEST(TitleScreen, TheResumeButtonIsThereOnlyWithASavedMatchAndResumesByMode) {
  struct Case {
    std::map<std::string, int> settings;
    const char* target;  // "" when there is no button
    bool logged;         // the stored flag was not usable
  };
  // The flag decides on the button: absent, 0 and 7 give none, and 7 is also logged. With the flag
  // at 1 the mode picks the scene: 1 goes to TournamentMatch, 0 to GameLoadingScene, and the
  // unusable 9 to GameLoadingScene too, with log lines. The tournament case has 3 opponents, so
  // each ladder string stored for it needs 3 digits.
  for (const Case& c : {Case{{}, "", false},
                        Case{{{"GameInProgress", 0}}, "", false},
                        Case{{{"GameInProgress", 7}}, "", true},
                        Case{{{"GameInProgress", 1},
                              {"GameMode", 1},
                              {"NbOpponents", 3},
                              {"TournamentOpponent", 2},
                              {"P1Character", 1}},
                             "TournamentMatch",
                             false},
                        Case{{{"GameInProgress", 1}, {"GameMode", 0}, {"Opponent", 2}}, "GameLoadingScene", false},
                        Case{{{"GameInProgress", 1}, {"GameMode", 9}}, "GameLoadingScene", true}}) {
    SCOPED_TRACE(c.target);
    TestGame game(c.settings);
    // the ladder of the saved tournament match, for the resume to go back through
    if (c.settings.count("NbOpponents"))
      for (auto [key, value] : {std::pair{"TournamentOpponents", "234"}, {"TournamentMaps", "123"},
                                {"TournamentDifficulties", "001"}})
        game.Store().SetString(key, value);
    game.Load("TitleScene");
    game.Run(17);  // 0.28 s: the other rows are coming in, the resume button not yet
    if (engine::SceneObject* load = game.Find("LoadButton")) {
      EXPECT_LT(load->LocalPosition().x, -5);
    }
    game.Run(menu_test::kEntranceFrames);
    if (!*c.target) {
      EXPECT_EQ(game.Find("LoadButton"), nullptr);
      // Without a button no loading screen follows, so the title's own reading gives the single
      // line, for the flag of 7.
      EXPECT_EQ(StoredValueLines(game), c.logged ? 1 : 0);
      continue;
    }
    ASSERT_NE(game.Find("LoadButton"), nullptr);
    EXPECT_NEAR(game.Find("LoadButton")->LocalPosition().x, 0, 1e-4);
    const int mode = game.Store().GetInt("GameMode", 0);
    ASSERT_TRUE(Tap(game, "LoadBackground"));
    // one line from the title's reading, one from the loading screen's that follows it
    EXPECT_EQ(StoredValueLines(game), c.logged ? 2 : 0);
    game.Run(1);
    EXPECT_TRUE(Reached(game, c.target));
    EXPECT_EQ(game.Store().GetInt("GameInProgress", 0), 1);  // the record stays for the match
    EXPECT_EQ(game.Store().GetInt("GameMode", -1), mode);

  }
}

TEST(TitleScreen, TheDuelButtonClearsTheMatchSettingsAndTheSavedMatch) {
  // Each value stored here differs from the one expected below, "MaxScore" 30 against 12 for
  // example, so a setting that the button left alone fails the test.
  TestGame game({{"GameInProgress", 1}, {"GameInProgressScoreP1", 7}, {"GameInProgressFrozenGoal2P2", 1},
                 {"Opponent", 2}, {"Difficulty", 2}, {"Bounce", 1}, {"MaxScore", 30}, {"MaxSets", 5},
                 {"P1Character", 4}, {"P2Character", 6}},
                {{"GameInProgressServingPlayerName", "PlayerTwo"}});
  Enter(game, "TitleScene");
  ASSERT_TRUE(Tap(game, "DuelBackground"));
  game.Run(1);
  ASSERT_EQ(game.Scene().ActiveSceneName(), "DuelMenu");
  auto& s = game.Store();
  const std::map<std::string, int> expected = {
      {"GameInProgress", 0}, {"GameInProgressScoreP1", 0}, {"GameInProgressFrozenGoal2P2", 0},
      {"Opponent", 0},       {"Difficulty", 0},            {"Bounce", 0},
      {"MaxScore", 12},      {"MaxSets", 2},               {"P1Character", 1},
      {"P2Character", 1}};
  // No expected value is -1, so a key that was deleted and not written again fails too.
  for (const auto& [key, value] : expected) EXPECT_EQ(s.GetInt(key, -1), value) << key;
  EXPECT_EQ(s.GetString("GameInProgressServingPlayerName", ""), "PlayerOne");
  game.Run(menu_test::kEntranceFrames);
  EXPECT_EQ(TextOf(game, "ScoreNbText"), "12");
  EXPECT_EQ(TextOf(game, "SetsNbText"), "02");
  // back on the title, there is nothing left to resume
  Back(game);
  game.Run(menu_test::kEntranceFrames);
  ASSERT_EQ(game.Scene().ActiveSceneName(), "TitleScene");
  EXPECT_EQ(game.Find("LoadButton"), nullptr);
}

TEST(TitleScreen, HowToPlayStartsTheTutorialCourt) {
  TestGame game({{"GameInProgress", 1}, {"GameMode", 3}, {"SelectedMap", 4}});
  Enter(game, "TitleScene");
  ASSERT_TRUE(Tap(game, "HowToPlayBackground"));
  game.Run(1);
  EXPECT_TRUE(Reached(game, "GameLoadingScene"));
  const std::map<std::string, int> expected = {{"GameInProgress", 0}, {"GameMode", 0}, {"Opponent", 2},
                                               {"Bounce", 0},         {"P1Character", 2}, {"SelectedMap", -1},
                                               {"MaxScore", 12}};
  // The default is -9 because -1 is the expected "SelectedMap"; with -1 as the default a missing
  // key would pass.
  for (const auto& [key, value] : expected) EXPECT_EQ(game.Store().GetInt(key, -9), value) << key;
}

TEST(TitleScreen, TheOtherButtonsLeadToTheirScreensAndATapComesBack) {
  // the options screen has its own way there and back (tests/game_options)
  for (const char* button : {"ChallengesBackground", "AboutBackground"}) {
    SCOPED_TRACE(button);
    TestGame game;
    Enter(game, "TitleScene");
    // The target is read before the tap, because the button goes away with the title scene.
    const std::string target = game.Get<game::GenericMenuButtonBehavior>(button)->NextSceneName;
    ASSERT_TRUE(Tap(game, button));
    game.Run(2);
    EXPECT_EQ(game.Scene().ActiveSceneName(), target);
    game.Run(menu_test::kEntranceFrames);
    // a built screen comes back through its back button, a stand-in through a tap anywhere
    if (!Tap(game, "BackButton")) TapAt(game, {0, 0});
    game.Run(1);
    EXPECT_EQ(game.Scene().ActiveSceneName(), "TitleScene");
    EXPECT_EQ(game.logLines, std::vector<std::string>{});
  }
}

TEST(TitleScreen, TheVersionIsWrittenAtTheBottom) {
  TestGame game;
  Enter(game, "TitleScene");
  EXPECT_EQ(TextOf(game, "VersionWatermark"), game.Svc().device->Version());
  // Without this check an empty label would match an empty version string, and the line above
  // would pass.
  EXPECT_FALSE(TextOf(game, "VersionWatermark").empty());
}

TEST(TitleScreen, MenuKeysReachTheDuelButton) {
  TestGame game;
  Enter(game, "TitleScene");
  menu_test::Key(game, "MenuDown");  // the first key only shows the focus, on the first button
  auto* focus = game.Get<game::MenuFocusBehavior>("$MenuFocus");
  ASSERT_NE(focus, nullptr);
  ASSERT_NE(game.Scene().Live(focus->Focused()), nullptr);
  EXPECT_EQ(game.Scene().Live(focus->Focused())->Name(), "DuelBackground");
  for (engine::ObjectId id : focus->Items())  // the name's secret taps stay a secret
    EXPECT_NE(game.Scene().Live(id)->Name(), "GameName");
  menu_test::Key(game, "MenuPress");
  game.Run(1);
  EXPECT_EQ(game.Scene().ActiveSceneName(), "DuelMenu");
}

}  // namespace
