// The pause over a match: the back key opens and closes it, its buttons lead back to the
// menus (keeping or dropping the saved match), and nothing of the match moves meanwhile.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/time/Clock.h"
#include "game/court/BallBehavior.h"
#include "game/court/Colliders.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

std::map<std::string, int> Match(std::map<std::string, int> extra) {
  std::map<std::string, int> s = {{"GameMode", 0},    {"Opponent", 1},    {"MaxScore", 12}, {"MaxSets", 2},
                                  {"P1Character", 1}, {"P2Character", 2}, {"SelectedMap", 1}};
  for (auto& [k, v] : extra) s[k] = v;
  return s;
}

game::GameManagerBehavior& Manager(TestGame& game) { return *game.Get<game::GameManagerBehavior>("$GameManager"); }

double TimeScale(TestGame& game) { return game.Svc().clock->TimeScale(); }

// The court's window: 4 units across 540 pixels.
struct Pixel {
  float x, y;
};
Pixel PixelAt(float x, float y) { return {270 + x * 135.0f, 480 - y * 135.0f}; }
Pixel PixelOf(TestGame& game, const std::string& name) {
  engine::SceneObject* o = game.Find(name);
  return o ? PixelAt(o->Position().x, o->Position().y) : Pixel{-1000, -1000};
}

// A finger down, then up a frame later (the frame in which the button fires).
void Tap(TestGame& game, Pixel p) {
  game.input.queue.push_back(engine::InputEvent::TouchDown(5, p.x, p.y));
  game.Run(1);
  game.input.queue.push_back(engine::InputEvent::TouchUp(5, p.x, p.y));
  game.Run(1);
}

int LastSoundPlayed(TestGame& game) {
  int id = 0;
  for (const auto& call : game.Audio().calls)
    if (call.what == "PlaySound") id = call.id;
  return id;
}

std::string Label(TestGame& game, const std::string& name) {
  auto* label = game.Get<engine::TextLabel>(name);
  return label ? label->Text : "<missing " + name + ">";
}

TEST(Pause, BackKeyOpensAndClosesThePopup) {
  TestGame game(Match({}));
  game.Load("Map01");
  game.Run(3);
  auto& gm = Manager(game);
  game.BackKey();
  EXPECT_TRUE(gm.IsPaused);
  EXPECT_EQ(TimeScale(game), 0.0);
  ASSERT_NE(game.Find("PopupPause"), nullptr);
  EXPECT_EQ(LastSoundPlayed(game), gm.MenuBipReturnAudioFileID);
  EXPECT_EQ(Label(game, "Score01Text"), "SCORE: 00/00");
  EXPECT_EQ(Label(game, "Set02Text"), "SETS: 00/00");
  // player two's counts read from the top
  EXPECT_EQ(game.Find("Score02Text")->LocalEuler().z, 180.0f);
  game.BackKey();
  EXPECT_FALSE(gm.IsPaused);
  EXPECT_EQ(TimeScale(game), 1.0);
  EXPECT_EQ(game.Find("PopupPause"), nullptr);
  EXPECT_EQ(LastSoundPlayed(game), gm.MenuBipGoToAudioFileID);
}

TEST(Pause, ResumeAndATapBesideThePanelCloseIt) {
  for (const char* where : {"Button01Background", "beside"}) {
    SCOPED_TRACE(where);
    TestGame game(Match({}));
    game.Load("Map01");
    game.Run(3);
    game.BackKey();
    ASSERT_TRUE(Manager(game).IsPaused);
    Tap(game, std::string(where) == "beside" ? PixelAt(-1.9f, 3.2f) : PixelOf(game, where));
    EXPECT_FALSE(Manager(game).IsPaused);
    EXPECT_EQ(TimeScale(game), 1.0);
    EXPECT_EQ(game.Find("PopupPause"), nullptr);
    EXPECT_EQ(game.Scene().ActiveSceneName(), "Map01");
  }
}

TEST(Pause, APressedPopupButtonSpringsBackWhileTimeStandsStill) {
  TestGame game(Match({}));
  game.Load("Map01");
  game.Run(3);
  game.BackKey();
  const Pixel p = PixelOf(game, "Button03Background");
  game.input.queue.push_back(engine::InputEvent::TouchDown(5, p.x, p.y));  // held, not let go
  game.Run(1);
  engine::SceneObject* button = game.Find("Button03Background");
  ASSERT_NE(button, nullptr);
  EXPECT_NE(button->LocalScale().x, 1.0f);  // squashed by the press
  game.Run(8);
  EXPECT_EQ(TimeScale(game), 0.0);
  EXPECT_EQ(button->LocalScale().x, 1.0f);
  EXPECT_EQ(button->LocalScale().y, 1.0f);
}

// A saved score and sets that decide the match as soon as it resumes.
TEST(Pause, BackKeyAfterTheMatchEndDoesNothing) {
  TestGame game(Match({{"MaxScore", 1}, {"MaxSets", 1}, {"GameInProgress", 1}, {"GameInProgressScoreP1", 1}}));
  game.Load("Map01");
  auto& gm = Manager(game);
  for (int guard = 0; !gm.GameEnded() && guard < 600; ++guard) game.Run(1);
  ASSERT_TRUE(gm.GameEnded());
  game.BackKey();
  EXPECT_FALSE(gm.IsPaused);
  EXPECT_EQ(TimeScale(game), 1.0);
  EXPECT_EQ(game.Find("PopupPause"), nullptr);
  game.RunSeconds(5);
  EXPECT_NE(game.Scene().ActiveSceneName(), "Map01") << "the way off the court still comes";
}

// The middle button leads to the menu the match came from.
TEST(Pause, SecondButtonLeadsBackByMode) {
  struct Case {
    const char* name;
    int mode, opponent;
    const char* label;
    const char* scene;
    bool keepsSavedMatch;
  };
  for (const Case& c : {Case{"duel", 0, 1, "Versus menu", "CharSelScene", false},
                        Case{"duel against the wall", 0, 2, "Versus menu", "CharSelScene", false},
                        Case{"tournament", 1, 1, "Challenges", "ChallengesMenu", true},
                        Case{"catch challenge", 3, 4, "Challenges", "ChallengesMenu", true}}) {
    SCOPED_TRACE(c.name);
    TestGame game(Match({{"GameMode", c.mode}, {"Opponent", c.opponent}}));
    game.Load("Map01");
    game.Run(3);
    // a match under way, as the record has it after some points
    const int inProgress = game.Store().GetInt("GameInProgress", 0);
    game.Store().SetInt("GameInProgressScoreP1", 7);
    game.BackKey();
    EXPECT_EQ(Label(game, "Button02Text"), c.label);
    Tap(game, PixelOf(game, "Button02Background"));
    EXPECT_EQ(game.Scene().ActiveSceneName(), c.scene);
    EXPECT_EQ(TimeScale(game), 1.0);
    EXPECT_EQ(game.Store().GetInt("GameInProgress", -1), c.keepsSavedMatch ? inProgress : 0);
    EXPECT_EQ(game.Store().GetInt("GameInProgressScoreP1", -1), c.keepsSavedMatch ? 7 : 0);
  }
}

TEST(Pause, TutorialHasNoMenuToGoBackTo) {
  TestGame game(Match({{"Opponent", 2}}));
  game.Load("Map01");
  Manager(game).IsHowToPlay = true;  // the tutorial court is this court with the flag on
  game.Run(3);
  game.BackKey();
  engine::SceneObject* back = game.Find("Button02Background");
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(game::HasEnabledCollider(*back));
  EXPECT_EQ(back->LocalScale().x, 1.0f);
  EXPECT_LT(back->Get<engine::SpriteRenderer>()->Tint.r, 1.0f) << "shown pressed";
  Tap(game, PixelOf(game, "Button02Background"));
  EXPECT_FALSE(Manager(game).IsPaused) << "a tap on it goes to the backdrop under it: the match resumes";
  EXPECT_EQ(game.Scene().ActiveSceneName(), "Map01");
}

TEST(Pause, TitleButtonKeepsTheSavedMatch) {
  TestGame game(Match({}));
  game.Load("Map01");
  game.Run(3);
  game.Store().SetInt("GameInProgressSetP2", 1);
  game.BackKey();
  Tap(game, PixelOf(game, "Button03Background"));
  EXPECT_EQ(game.Store().GetInt("GameInProgress", 0), 1);
  EXPECT_EQ(game.Store().GetInt("GameInProgressSetP2", 0), 1);
  if (game.Scene().Factory()->HasScene("TitleScene")) {
    EXPECT_EQ(game.Scene().ActiveSceneName(), "TitleScene");
    EXPECT_EQ(TimeScale(game), 1.0);
  } else {
    // without a title to go to, the match waits paused and says why, once
    EXPECT_EQ(game.Scene().ActiveSceneName(), "Map01");
    EXPECT_TRUE(Manager(game).IsPaused);
    EXPECT_EQ(game.logLines.size(), 1u);
  }
}

// Keys and pads: the arrows move a focus over the popup's buttons and Enter taps it.
TEST(Pause, KeysPickAPopupButton) {
  TestGame game(Match({}));
  game.Load("Map01");
  game.Run(3);
  game.BackKey();
  for (const char* key : {"MenuDown", "MenuDown", "MenuPress"}) {
    game.Press(key);
    game.Run(1);
    game.Release(key);
    game.Run(1);
  }
  game.Run(2);  // the tap goes down and up
  EXPECT_EQ(game.Scene().ActiveSceneName(), "CharSelScene");
  EXPECT_EQ(TimeScale(game), 1.0);
}

// While paused, nothing of the match moves: no game time passes, a scheduled throw waits,
// a flying disc hangs still and a held arrow walks nobody.
TEST(Pause, TheMatchStandsStill) {
  TestGame game(Match({}));
  game.Load("Map01");
  game.Run(3);
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  engine::SceneObject* disc = game.Scene().FindWithTag("Disc");
  ASSERT_TRUE(p1->HasTheDisc);
  ASSERT_NE(disc, nullptr);
  auto* flight = disc->Get<game::BallBehavior>();
  game.Press("ThrowP1");
  game.Run(1);
  game.Release("ThrowP1");
  ASSERT_TRUE(p1->IsInvoking("ThrowBallAfterDelay"));
  game.BackKey();
  ASSERT_TRUE(Manager(game).IsPaused);
  const double time = game.Time();
  const float x = game.Find("PlayerOne")->Position().x;
  game.Press("LeftP1");
  game.Run(60);
  game.Release("LeftP1");
  game.Run(1);
  EXPECT_EQ(game.Time(), time);
  EXPECT_EQ(flight->IsThrownBy, game::CurrentPlayer::None) << "the throw waits for the match";
  EXPECT_EQ(game.Find("PlayerOne")->Position().x, x);

  game.BackKey();
  game.RunSeconds(0.2);
  EXPECT_EQ(flight->IsThrownBy, game::CurrentPlayer::PlayerOne) << "the throw goes once the match runs again";
  game.BackKey();
  const engine::Vec3 at = disc->Position();
  game.Run(30);
  EXPECT_EQ(disc->Position().x, at.x);
  EXPECT_EQ(disc->Position().y, at.y);
  game.BackKey();
  game.Run(2);
  EXPECT_NE(disc->Position().y, at.y) << "and flies on";
}

// A saved match that no match to the stored marks could have left starts afresh.
TEST(SavedMatch, ImpossibleScoreIsDroppedForAFreshMatch) {
  struct Case {
    const char* key;
    int value;
  };
  for (const Case& c : {Case{"GameInProgressScoreP1", -3}, Case{"GameInProgressScoreP2", 40},
                        Case{"GameInProgressSetP1", 3}, Case{"GameInProgressSetP2", -1}}) {
    SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
    TestGame game(Match({{"GameInProgress", 1}, {"GameInProgressScoreP1", 4}, {c.key, c.value}}));
    game.Store().SetInt(c.key, c.value);
    game.Load("Map01");
    game.Run(3);
    EXPECT_EQ(game.logLines.size(), 1u) << ::testing::PrintToString(game.logLines);
    auto& gm = Manager(game);
    EXPECT_EQ(gm.ScorePlayerOne + gm.ScorePlayerTwo + gm.SetPlayerOne + gm.SetPlayerTwo, 0);
    EXPECT_EQ(game.Scene().FindAllWithTag("Disc").size(), 1u) << "a fresh match serves at once";
    EXPECT_EQ(game.Store().GetInt("GameInProgress", 0), 1);
    EXPECT_EQ(game.Store().GetInt(c.key, -99), 0);
  }
  // the most a last throw can carry past the mark is still a match to resume
  TestGame game(Match({{"GameInProgress", 1}, {"GameInProgressScoreP1", 21}, {"GameInProgressSetP2", 2}}));
  game.Load("Map01");
  game.Run(3);
  EXPECT_TRUE(game.logLines.empty()) << ::testing::PrintToString(game.logLines);
  EXPECT_EQ(Manager(game).ScorePlayerOne, 21);
}

}  // namespace

namespace {

// The pause names player one's moves in the words of the controls last used.
TEST(Pause, NamesTheMovesForTheControlsInHand) {
  TestGame game(Match({}));
  game.Load("Map01");
  game.Run(3);
  game.BackKey();  // a key: the keyboard's names
  EXPECT_NE(Label(game, "MovesText").find("UP OR SPACE"), std::string::npos) << Label(game, "MovesText");
  game.BackKey();
  // a tap on the court pauses too, and names the buttons on the screen
  Tap(game, PixelAt(0, 0.5f));
  ASSERT_TRUE(Manager(game).IsPaused);
  EXPECT_NE(Label(game, "MovesText").find("ARROW BUTTONS"), std::string::npos) << Label(game, "MovesText");
}

}  // namespace
