// The options screen, driven by taps and keys on the real scene, and the places that obey
// what it stores: the menu music, the overlay, the court's camera, the match's sounds and
// the screen after a match.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/MusicSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/court/CameraBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "game/menus/backdrop/MenuBackgroundBehavior.h"
#include "game/menus/backdrop/ScanLinesBehaviours.h"
#include "game/state/LaunchChoices.h"
#include "game_title/MenuTestSupport.h"

using menu_test::Back;
using menu_test::Enter;
using menu_test::SpriteOf;
using menu_test::Tap;
using menu_test::TestGame;
using menu_test::TextOf;

namespace {

struct Switch {
  const char* key;
  const char* button;
  const char* label;
};
// in the screen's order, top to bottom
const std::vector<Switch> kSwitches = {
    {"Ads", "AdsButtonBackground", "AdsButtonText"},
    {"Vibrations", "VibrationsButtonBackground", "VibrationsButtonText"},
    {"ScanLines", "ScanlinesButtonBackground", "ScanlinesButtonText"},
    {"ScreenShake", "ScreenShakeButtonBackground", "ScreenShakeButtonText"},
    {"Music", "MusicButtonBackground", "MusicButtonText"},
    {"Effects", "EffectsButtonBackground", "EffectsButtonText"},
};

// The overlay that the first screen leaves to all the others, as the opening does, made on
// the title screen before the way to the options.
engine::SceneObject& AddScanLines(TestGame& game) {
  game.Load("TitleScene");
  game.Run(1);
  engine::SceneObject& lines = game.Scene().CreateObject("ScanLines");
  lines.Add<engine::SpriteRenderer>();
  lines.Add<game::ScanLinesBehaviours>();
  game.Scene().AwakeTree(lines);
  game.Run(1);
  return lines;
}

float Opacity(engine::SceneObject& lines) { return lines.Get<engine::SpriteRenderer>()->Tint.a; }

// The backdrop whose tune is heard: the copy that did not give way.
engine::MusicSource* MenuMusic(TestGame& game) {
  for (engine::SceneObject* o : game.Scene().FindAllWithTag("MenuBackground")) {
    auto* b = o->Get<game::MenuBackgroundBehavior>();
    if (b && !b->IsDuplicate()) return b->Music();
  }
  return nullptr;
}

bool LooksOn(TestGame& game, const char* button) { return SpriteOf(game, button) == "Menus/OptionsSwitchOn"; }

TEST(OptionsMenu, AnEmptyStoreShowsEverythingOnAndStoresTheDefaults) {
  TestGame game;
  engine::SceneObject& lines = AddScanLines(game);
  Enter(game, "OptionsMenu");
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.key);
    EXPECT_EQ(TextOf(game, s.label), std::string(s.key) == "ScanLines" ? "1" : "ON");
    EXPECT_EQ(TextOf(game, std::string(s.label) + "Shadow"), TextOf(game, s.label));
    EXPECT_TRUE(LooksOn(game, s.button));
    EXPECT_EQ(game.Store().GetInt(s.key, -9), 1) << "entering writes every default";
  }
  EXPECT_FLOAT_EQ(Opacity(lines), 0.1f);
  game.Run(60);  // the note comes in after the switches
  for (const char* row : {"Game", "GameButtons", "Graphics", "GraphicsButtons", "Audio", "AudioButtons",
                          "WhyAdsContent"})
    EXPECT_NEAR(game.Find(row)->LocalPosition().x, 0, 1e-4) << row << " has slid in";
  for (const std::string& line : game.logLines)
    EXPECT_NE(line.find("Opacity set to 10%"), std::string::npos) << "only the overlay's own lines: " << line;
}

TEST(OptionsMenu, ScanLinesStepThroughOffAndBackWithTheOverlayFollowing) {
  TestGame game;
  engine::SceneObject& lines = AddScanLines(game);
  Enter(game, "OptionsMenu");
  struct Step {
    const char* shown;
    int stored;
    bool lit;
  };
  for (const Step& step : {Step{"2", 2, true}, Step{"3", 3, true}, Step{"4", 4, true}, Step{"OFF", 0, false},
                           Step{"1", 1, true}}) {
    SCOPED_TRACE(step.shown);
    ASSERT_TRUE(Tap(game, "ScanlinesButtonBackground"));
    EXPECT_EQ(TextOf(game, "ScanlinesButtonText"), step.shown);
    EXPECT_EQ(LooksOn(game, "ScanlinesButtonBackground"), step.lit);
    EXPECT_EQ(game.Store().GetInt("ScanLines", -9), step.stored);
    EXPECT_FLOAT_EQ(Opacity(lines), step.stored * 0.1f);
  }
}

TEST(OptionsMenu, TwoStateSwitchesFlipAndStoreAtOnce) {
  TestGame game;
  Enter(game, "OptionsMenu");
  for (const Switch& s : kSwitches) {
    if (std::string(s.key) == "ScanLines") continue;
    SCOPED_TRACE(s.key);
    ASSERT_TRUE(Tap(game, s.button));
    EXPECT_EQ(TextOf(game, s.label), "OFF");
    EXPECT_FALSE(LooksOn(game, s.button));
    EXPECT_EQ(game.Store().GetInt(s.key, -9), 0);
    ASSERT_TRUE(Tap(game, s.button));
    EXPECT_EQ(TextOf(game, s.label), "ON");
    EXPECT_EQ(game.Store().GetInt(s.key, -9), 1);
  }
}

// Values no switch writes: a two-state one shows off and the first tap turns it on; the scan
// lines fall back to their default. One line each.
TEST(OptionsMenu, StrayStoredValuesShowSafelyAndSayItOnce) {
  struct Case {
    const char* key;
    int stored;
    std::string shown, afterTap;
    int storedAfterTap;
    int lines;  // the backdrop's own reader of the music speaks up too
  };
  for (const Case& c : {Case{"Ads", 2, "OFF", "ON", 1, 1}, Case{"Vibrations", -5, "OFF", "ON", 1, 1},
                        Case{"ScreenShake", 3, "OFF", "ON", 1, 1}, Case{"Music", 2, "OFF", "ON", 1, 2},
                        Case{"Effects", 7, "OFF", "ON", 1, 1}, Case{"ScanLines", 9, "1", "2", 2, 1},
                        Case{"ScanLines", -1, "1", "2", 2, 1}}) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    TestGame game({{c.key, c.stored}});
    Enter(game, "OptionsMenu");
    const Switch& s = *std::find_if(kSwitches.begin(), kSwitches.end(),
                                    [&](const Switch& w) { return std::string(w.key) == c.key; });
    EXPECT_EQ(TextOf(game, s.label), c.shown);
    int said = 0;
    for (const std::string& line : game.logLines) said += line.find(c.key) != std::string::npos;
    EXPECT_EQ(said, c.lines);
    EXPECT_EQ(game.Store().GetInt(c.key, -9), c.key == std::string("ScanLines") ? 1 : 0) << "stored as shown";
    ASSERT_TRUE(Tap(game, s.button));
    EXPECT_EQ(TextOf(game, s.label), c.afterTap);
    EXPECT_EQ(game.Store().GetInt(c.key, -9), c.storedAfterTap);
  }
}

// The tune behind the menus stops and comes back at the tap, and stays silent on the title.
TEST(OptionsMenu, MusicFollowsTheSwitchAtOnceAndOnIntoTheTitle) {
  TestGame game;
  Enter(game, "TitleScene");
  ASSERT_TRUE(Tap(game, "OptionsBackground"));
  game.Run(menu_test::kEntranceFrames);
  ASSERT_EQ(game.Scene().ActiveSceneName(), "OptionsMenu");
  engine::MusicSource* music = MenuMusic(game);
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->Volume, 1);

  ASSERT_TRUE(Tap(game, "MusicButtonBackground"));
  EXPECT_FLOAT_EQ(music->Volume, 0);
  ASSERT_TRUE(Tap(game, "MusicButtonBackground"));
  EXPECT_FLOAT_EQ(music->Volume, 1);
  ASSERT_TRUE(Tap(game, "MusicButtonBackground"));

  Back(game);
  game.Run(menu_test::kEntranceFrames);
  ASSERT_EQ(game.Scene().ActiveSceneName(), "TitleScene");
  ASSERT_EQ(MenuMusic(game), music) << "the same backdrop lives on";
  EXPECT_FLOAT_EQ(music->Volume, 0);
  EXPECT_EQ(game.logLines, std::vector<std::string>{});
}

// The back button and the back key both lead to the title screen.
TEST(OptionsMenu, BothWaysBackLeadToTheTitle) {
  for (bool button : {true, false}) {
    SCOPED_TRACE(button ? "back button" : "back key");
    TestGame game;
    Enter(game, "OptionsMenu");
    if (button)
      ASSERT_TRUE(Tap(game, "BackButton"));
    else
      Back(game);
    game.Run(2);
    EXPECT_EQ(game.Scene().ActiveSceneName(), "TitleScene");
  }
}

// The arrows walk the switches top to bottom and the press key flips the one in the frame.
TEST(OptionsMenu, KeysWalkEverySwitchAndPressFlipsIt) {
  TestGame game;
  Enter(game, "OptionsMenu");
  // the frame starts on the back button in the corner: the first step down lands on the top row
  menu_test::Key(game, "MenuDown");
  auto* focus = game.Get<game::MenuFocusBehavior>("$MenuFocus");
  menu_test::Key(game, "MenuDown");
  ASSERT_EQ(game.Scene().Live(focus->Focused()), game.Find("AdsButtonBackground"));
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.button);
    ASSERT_TRUE(menu_test::FocusOn(game, s.button, "MenuDown"));
    const std::string before = TextOf(game, s.label);
    menu_test::Key(game, "MenuPress");
    EXPECT_NE(TextOf(game, s.label), before);
  }
  EXPECT_EQ(game.Store().GetInt("Ads", -9), 0);
  EXPECT_EQ(game.Store().GetInt("ScanLines", -9), 2);
  EXPECT_EQ(game.Store().GetInt("Effects", -9), 0);
}

// Goals and wall hits kick the court's camera unless the shaking is switched off; a stray
// value counts as off, as the options show it.
TEST(OptionsEffects, ScreenShakeOffKeepsTheCourtCameraStill) {
  struct Case {
    int stored;
    bool shakes;
    size_t lines;
  };
  for (const Case& c : {Case{1, true, 0}, Case{0, false, 0}, Case{2, false, 1}}) {
    SCOPED_TRACE(c.stored);
    TestGame game({{"Opponent", 0}, {"P1Character", 1}, {"P2Character", 2}, {"ScreenShake", c.stored}});
    game.Load("Map01");
    game.Run(2);
    engine::SceneObject* cam = game.Find("Camera");
    auto* camera = cam->Get<engine::Camera>();
    const engine::Vec3 rest = cam->Position();
    const float size = camera->OrthographicSize;
    auto* behavior = cam->Get<game::CameraBehavior>();
    for (const char* kick : {"goal", "wall"}) {
      SCOPED_TRACE(kick);
      bool moved = false;
      if (kick == std::string("goal"))
        behavior->GoalHit(3);
      else
        behavior->WallHit();
      for (int i = 0; i < 60; ++i) {
        moved = moved || cam->Position().x != rest.x || cam->Position().y != rest.y || camera->OrthographicSize != size;
        game.Run(1);
      }
      EXPECT_EQ(moved, c.shakes);
      EXPECT_EQ(cam->Position().x, rest.x) << "back at rest";
      EXPECT_FLOAT_EQ(camera->OrthographicSize, size);
    }
    EXPECT_EQ(game.logLines.size(), c.lines);
  }
}

// Only a plain 1 asks for the recommendations after a match.
TEST(OptionsEffects, AdsOtherThanOneSkipTheRecommendations) {
  struct Case {
    int ads;
    const char* next;
    size_t lines;
  };
  for (const Case& c : {Case{1, "AdScene", 0}, Case{0, "CharSelScene", 0}, Case{2, "CharSelScene", 1}}) {
    SCOPED_TRACE(c.ads);
    TestGame game({{"MaxScore", 12}, {"MaxSets", 2}, {"P1Character", 1}, {"P2Character", 2}, {"Opponent", 1},
                   {"SelectedMap", 2}, {"Ads", c.ads}});
    game.Load("Map02");
    game.Run(1);
    game.Get<game::GameManagerBehavior>("$GameManager")->EndGame();
    game.Run(2);
    EXPECT_EQ(game.Scene().ActiveSceneName(), c.next);
    EXPECT_EQ(game.logLines.size(), c.lines);
  }
}

// Music and effects switched off on the screen: from there through the loading screen into
// a match, nothing is heard, while the sounds and tunes are still asked for.
TEST(OptionsEffects, MusicAndEffectsOffSilenceTheWayIntoAMatchAndTheMatch) {
  TestGame game({{"Opponent", 1}, {"Difficulty", 2}, {"MaxScore", 12}, {"MaxSets", 2}, {"P1Character", 1},
                 {"P2Character", 2}, {"SelectedMap", 1}, {"GameMode", 0}});
  game::SetComputerForPlayerOne(game.E().Options(), 0);
  Enter(game, "OptionsMenu");
  ASSERT_TRUE(Tap(game, "MusicButtonBackground"));
  ASSERT_TRUE(Tap(game, "EffectsButtonBackground"));
  const size_t from = game.Audio().calls.size();
  Back(game);
  game.Run(30);
  ASSERT_EQ(game.Scene().ActiveSceneName(), "TitleScene");
  game.Load("GameLoadingScene");
  game.RunSeconds(4);
  ASSERT_EQ(game.Scene().ActiveSceneName(), "Map01");
  game.RunSeconds(20);

  std::map<int, float> volume;
  std::map<int, bool> playing;
  int played = 0, effects = 0;
  float loudest = 0;
  const auto& calls = game.Audio().calls;
  for (size_t i = 0; i < calls.size(); ++i) {
    const auto& call = calls[i];
    if (call.what == "SetMusicVolume") volume[call.id] = call.left;
    if (call.what == "PlayMusic") playing[call.id] = true;
    if (call.what == "StopMusic" || call.what == "PauseMusic" || call.what == "DestroyMusicSource")
      playing[call.id] = false;
    if (i < from) continue;  // the screen's own taps were heard before they switched it off
    if (call.what == "PlayMusic") ++played;
    for (const auto& [id, on] : playing)
      if (on) loudest = std::max(loudest, volume[id]);
    if (call.what == "PlaySound") {
      ++effects;
      EXPECT_EQ(call.left, 0);
      EXPECT_EQ(call.right, 0);
    }
  }
  EXPECT_GE(played, 2) << "the loading screen's and the court's tunes were started";
  EXPECT_GT(effects, 0) << "the match asked for its sounds";
  EXPECT_EQ(loudest, 0);
}

}  // namespace
