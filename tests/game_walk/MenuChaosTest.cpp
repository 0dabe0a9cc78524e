// Fingers, menu keys and the back key at random, fast and overlapping, from the opening on:
// taps in the middle of slides and scene changes, two fingers on two buttons, the back key
// hammered while a screen leaves. Nothing may throw, no menu world may be left doubled, and
// no button may lead to a scene that is not there.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/input/InputEvent.h"
#include "engine/time/Clock.h"
#include "support/TestGame.h"

namespace {

using testing_support::TestGame;

const std::set<std::string> kScenes = {
    "SplashScene",   "TitleScene",    "DuelMenu",  "CharSelScene",  "MapSelScene", "GameLoadingScene",
    "ChallengesMenu", "OptionsMenu",  "AboutMenu", "HowToPlayMenu", "AdScene",     "TournamentMatch",
    "Map01",         "Map02",         "Map03",     "Map04",         "Map05",       "Map06"};

int CountNamed(TestGame& game, const std::string& name) {
  int n = 0;
  for (engine::SceneObject* o : game.Scene().AllObjects())
    if (o->Name() == name && !o->IsDestroyed()) ++n;
  return n;
}

class MenuChaos : public ::testing::TestWithParam<int> {};

TEST_P(MenuChaos, RandomFingersAndKeysNeverBreakTheMenus) {
  const int seed = GetParam();
  TestGame game({{"FirstTime", 0}}, {}, static_cast<uint64_t>(seed));
  game.Load("SplashScene");
  std::mt19937 rng(static_cast<unsigned>(seed));
  auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
  const char* keys[] = {"MenuUp", "MenuDown", "MenuLeft", "MenuRight", "MenuPress", "MenuPressP2", "MenuRightP2", "MenuBack"};
  bool down[3] = {false, false, false};
  std::set<std::string> visited;
  std::string last;
  for (int frame = 0; frame < 4000 && !game.Svc().device->QuitRequested(); ++frame) {
    for (int f = 0; f < 3; ++f) {
      if (!down[f] && chance(6)) {
        game.input.queue.push_back(engine::InputEvent::TouchDown(f, static_cast<float>(rng() % 540),
                                                                 static_cast<float>(rng() % 960)));
        down[f] = true;
      } else if (down[f] && chance(25)) {
        game.input.queue.push_back(chance(10) ? engine::InputEvent::TouchCancel(f) : engine::InputEvent::TouchUp(f));
        down[f] = false;
      }
    }
    if (chance(4)) game.Press(keys[rng() % std::size(keys)]);
    if (chance(8))
      for (const char* k : keys) game.Release(k);
    if (chance(2)) {  // the back key, sometimes several frames running
      game.input.queue.push_back(engine::InputEvent::Of(engine::InputEventKind::BackDown));
      game.input.queue.push_back(engine::InputEvent::Of(engine::InputEventKind::BackUp));
    }
    ASSERT_NO_THROW(game.Run(1)) << "frame " << frame << " on " << game.Scene().ActiveSceneName();
    const std::string scene = game.Scene().ActiveSceneName();
    visited.insert(scene);
    ASSERT_TRUE(kScenes.count(scene)) << scene;
    // a new scene's own manager steps aside as it starts, in the frame after the change
    if (scene == last) {
      ASSERT_LE(CountNamed(game, "$GenericMenuManager"), 1) << "frame " << frame << " on " << scene;
    }
    last = scene;
    ASSERT_LE(game.Scene().FindAllWithTag("MenuBackground").size(), 1u) << "frame " << frame << " on " << scene;
    ASSERT_LE(CountNamed(game, "ScanLines"), 1) << "frame " << frame << " on " << scene;
    // the courts and the tutorial's court stop the clock while paused
    if (scene.rfind("Map", 0) != 0 && scene != "HowToPlayMenu") {
      ASSERT_EQ(game.Svc().clock->TimeScale(), 1.0) << "a menu with the clock stopped";
    }
  }
  for (const std::string& line : game.logLines) EXPECT_EQ(line.find("missing"), std::string::npos) << line;
  EXPECT_GE(visited.size(), 3u) << "the random player should get past the title";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MenuChaos, ::testing::Range(1, 9));

}  // namespace
