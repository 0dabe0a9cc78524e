// The opening: its stages by the clock and by touches, keys and pad buttons counting as
// touches, one trip to the title however the touches fall, and the first launch's wipe.
#include <gtest/gtest.h>

#include <string>

#include "SplashTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/MusicSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TiledSurface.h"
#include "game/court/CameraBehavior.h"
#include "game/menus/backdrop/MenuBackgroundBehavior.h"
#include "game/menus/splash/SplashScreenManagerBehavior.h"
#include "game/state/LaunchChoices.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/MenuLookup.h"

using game::SplashScreenManagerBehavior;
using splash_test::StandInScenes;
using splash_test::Tap;
using testing_support::TestGame;

namespace {

// What the player sees of the opening at one moment.
struct Seen {
  // One flag per thing on screen, in the order the stage constants below list them. The defaulted
  // comparison lets a whole stage be checked in one expectation, and the stream operator makes a
  // failure name each flag.
  bool black, backdrop, name, prompt, caption;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "black " << s.black << " backdrop " << s.backdrop << " name " << s.name << " prompt " << s.prompt
             << " caption " << s.caption;
}

// The cover and the caption count as seen for as long as their objects exist, while the backdrop,
// name and prompt must also be enabled. An object that is missing and one that is present but
// switched off therefore both read as false.
Seen Look(TestGame& g) {
  engine::Scene& scene = g.Scene();
  auto* backdrop = g.Get<game::MenuBackgroundBehavior>("MovingBackground");
  engine::SceneObject* name = scene.Find("GameName");
  engine::SceneObject* prompt = scene.Find("TouchToStart");
  return {scene.Find("BlackBackground") != nullptr,
          backdrop && backdrop->Surface() && backdrop->Surface()->Enabled(),
          name && name->Get<engine::SpriteRenderer>()->Enabled(),
          prompt && prompt->Get<engine::TextLabel>()->Enabled(),
          scene.Find("VexlorPresents") != nullptr};
}

// The stages in playing order, with the flags as black, backdrop, name, prompt, caption. Switching
// on swaps the cover for the backdrop but leaves the caption; the name and the prompt then arrive
// together as the caption goes.
constexpr Seen kDark{true, false, false, false, true};
constexpr Seen kSwitchedOn{false, true, false, false, true};
constexpr Seen kName{false, true, true, true, false};

SplashScreenManagerBehavior* Splash(TestGame& g) {
  return g.Get<SplashScreenManagerBehavior>("$SplashScreenManager");
}

// How often the menu sound of that id has been played, at normal speed.
int Played(TestGame& g, int id) {
  int n = 0;
  // Each comparison adds 0 or 1, and the call list is never cleared here, so the result is the
  // total since the game was made. A test that expects no further sound compares the same total
  // again later.
  for (const auto& c : g.Audio().calls) n += c.what == "PlaySound" && c.id == id && c.rate == 1;
  return n;
}

// A missing object gives "(gone)" instead of failing, so a removal can be checked like any other
// animation state.
std::string StateOf(TestGame& g, const char* object) {
  engine::SceneObject* o = g.Find(object);
  return o ? o->Get<engine::Animator>()->CurrentState() : "(gone)";
}

}  // namespace

TEST(Splash, WithoutTouchesTheStagesFollowTheClockAndTheNameStays) {
  // A stored FirstTime of 0 marks a later launch, so the wipe stays out of this test.
  TestGame g({{"FirstTime", 0}});
  StandInScenes standIn(g.Scene());
  g.Load("SplashScene");
  struct Moment {
    double at;
    Seen seen;
  };
  // The times sit 0.1 s either side of each change: the picture must switch on between 0.9 and 1.1
  // s, and the name must appear between 5.4 and 5.6 s. The moment at 30 s shows that nothing
  // follows by itself.
  const Moment moments[] = {{0.9, kDark}, {1.1, kSwitchedOn}, {5.4, kSwitchedOn}, {5.6, kName}, {30, kName}};
  for (const Moment& m : moments) {
    // The table holds times since the start while RunSeconds takes a duration, so only the
    // difference is run, for example about 0.2 s from 0.9 to 1.1. The rows must stay in rising
    // order.
    g.RunSeconds(m.at - g.Time());
    EXPECT_EQ(Look(g), m.seen) << "at " << m.at << " s";
  }
  EXPECT_EQ(StateOf(g, "VexlorPresents"), "(gone)");
  EXPECT_EQ(g.Scene().ActiveSceneName(), "SplashScene");
  EXPECT_EQ(standIn.titleBuilds, 0);
}

TEST(Splash, EachTouchSkipsOneStageAndTheFourthOpensTheScreen) {
  TestGame g({{"FirstTime", 0}});
  StandInScenes standIn(g.Scene());
  g.Load("SplashScene");
  g.Run(2);
  // The sound ids are taken from the menu manager, so the counts below hold whatever numbers it
  // uses.
  const game::GenericMenuManagerBehavior* menu = game::FindMenuManager(g.Scene());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Look(g), kDark);
  Tap(g);
  EXPECT_EQ(Look(g), kSwitchedOn);
  EXPECT_EQ(Played(g, menu->SwitchTVONFileID), 1);
  Tap(g);
  // The second touch is checked through the caption's animator, which has to be fading while its
  // object still exists.
  EXPECT_EQ(StateOf(g, "VexlorPresents"), "FadeInAndOut");
  Tap(g);
  EXPECT_EQ(Look(g), kName) << "three quick taps show the name";
  EXPECT_EQ(Played(g, menu->NamePresentationFileID), 1);
  // Proves that the touches and not the clock moved the stages: two frames to start and two for
  // each of three taps make eight frames, well before the first timed change at about 1 s.
  EXPECT_LT(g.Time(), 0.5);

  // the calls of the skipped waits still come, and change nothing
  g.RunSeconds(6);
  EXPECT_EQ(Look(g), kName);
  EXPECT_TRUE(Splash(g)->IsDuringLogo());
  // Six more seconds pass both timed changes. A skipped wait that still acted would play its sound
  // again and raise one of these totals to 2.
  EXPECT_EQ(Played(g, menu->SwitchTVONFileID), 1);
  EXPECT_EQ(Played(g, menu->NamePresentationFileID), 1);

  Tap(g);
  EXPECT_EQ(g.Find("TouchToStart"), nullptr);
  EXPECT_EQ(StateOf(g, "BorderTop"), "BorderGoesUp");
  EXPECT_EQ(StateOf(g, "BorderBot"), "BorderGoesDown");
  EXPECT_EQ(StateOf(g, "GameName"), "GameNameGoesUp");
  // The backdrop scrolls backwards while the screen opens; the check at the end expects 0.25 again
  // once the title is up.
  EXPECT_LT(g.Get<game::MenuBackgroundBehavior>("MovingBackground")->ScrollSpeed, 0);
  EXPECT_GT(g.Get<game::CameraBehavior>("Camera")->PendingResets(), 0) << "the screen shakes";

  // a touch in the middle of the opening plays it again; the title still loads once
  g.RunSeconds(0.25);
  Tap(g);
  EXPECT_EQ(StateOf(g, "BorderTop"), "BorderGoesUp");
  // Two border sounds show that the opening really ran twice, which gives the single title build
  // below its meaning: both runs head for the title, yet only one load may come of them.
  EXPECT_EQ(Played(g, menu->BorderMovementFileID), 2);
  g.RunSeconds(1);
  EXPECT_EQ(g.Scene().ActiveSceneName(), "TitleScene");
  EXPECT_EQ(standIn.titleBuilds, 1);
  auto* backdrop = g.Get<game::MenuBackgroundBehavior>("MovingBackground");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_FLOAT_EQ(backdrop->ScrollSpeed, 0.25f);
}

TEST(Splash, KeysAndPadButtonsCountAsTouchesButTheBackKeyDoesNot) {
  TestGame g({{"FirstTime", 0}});
  g.Load("SplashScene");
  g.Run(2);
  g.input.queue.push_back(engine::InputEvent::Of(engine::InputEventKind::BackDown));
  g.Run(1);
  g.input.queue.push_back(engine::InputEvent::Of(engine::InputEventKind::BackUp));
  g.Run(1);
  EXPECT_EQ(Look(g), kDark) << "the back key leaves the opening alone";
  EXPECT_EQ(g.Scene().ActiveSceneName(), "SplashScene");
  // The active scene alone would miss a change that has been asked for but not carried out yet.
  EXPECT_FALSE(g.Scene().SceneChangePending());
  // Each button goes down in one frame and up in the next, as Tap does with a finger. Three
  // presses must lead from the dark stage to the name, so each counts exactly once.
  for (const char* button : {"ThrowP1", "LeftP2", "AiP1"}) {
    g.Press(button);
    g.Run(1);
    g.Release(button);
    g.Run(1);
  }
  EXPECT_EQ(Look(g), kName);
}

// The opening's menu manager is the one every later menu keeps: the back key that does
// nothing here must still go back from the title.
TEST(Splash, TheBackKeyStaysTheBackKeyInTheMenusAfterTheOpening) {
  TestGame g({{"FirstTime", 0}});
  StandInScenes standIn(g.Scene());
  g.Load("SplashScene");
  g.Run(2);
  for (int i = 0; i < 4; ++i) Tap(g);
  // The fourth tap starts the opening, and 0.6 s is enough for it to end in the title scene. The
  // assertion stops the test there if it did not, since the back key would then prove nothing.
  g.RunSeconds(0.6);
  ASSERT_EQ(g.Scene().ActiveSceneName(), "TitleScene");
  g.Run(2);
  g.input.queue.push_back(engine::InputEvent::Of(engine::InputEventKind::BackDown));
  g.Run(1);
  g.input.queue.push_back(engine::InputEvent::Of(engine::InputEventKind::BackUp));
  g.Run(2);
  EXPECT_EQ(g.Scene().ActiveSceneName(), "BackdropOnly");
}

// The real content with its title screen taken out.
class WithoutTitle : public engine::ObjectFactory {
 public:
  // The scene's current factory is kept before this one takes its place. In the other order the
  // calls would be forwarded to this object itself and never end.
  explicit WithoutTitle(engine::Scene& scene) : real_(*scene.Factory()) { scene.SetFactory(this); }
  engine::SceneObject* BuildTemplate(engine::Scene& scene, const std::string& path) override {
    return real_.BuildTemplate(scene, path);
  }
  void BuildScene(engine::Scene& scene, const std::string& name) override { real_.BuildScene(scene, name); }
  // The one answer that differs from the real content; everything else is passed on unchanged.
  bool HasScene(const std::string& name) const override { return name != "TitleScene" && real_.HasScene(name); }
  bool HasTemplate(const std::string& path) const override { return real_.HasTemplate(path); }

 private:
  engine::ObjectFactory& real_;
};

TEST(Splash, WithoutATitleSceneTheOpeningStaysAndSaysSo) {
  TestGame g({{"FirstTime", 0}});
  WithoutTitle content(g.Scene());
  g.Load("SplashScene");
  g.Run(2);
  for (int i = 0; i < 4; ++i) Tap(g);
  g.RunSeconds(1);
  EXPECT_EQ(g.Scene().ActiveSceneName(), "SplashScene");
  int lines = 0;
  for (const std::string& line : g.logLines) lines += line.find("TitleScene") != std::string::npos;
  // Four taps and a whole second must leave exactly one line naming the missing scene, not one for
  // every frame or attempt.
  EXPECT_EQ(lines, 1);
}

TEST(Splash, OnlyTheFirstLaunchWipesTheStoreAndKeepsWhatThisLaunchWasGiven) {
  struct Case {
    const char* what;
    std::map<std::string, int> stored;
    std::map<std::string, int> givenAtLaunch;
    std::map<std::string, int> expected;  // -1: absent
  };
  // The wipe runs when FirstTime is absent or 1, and leaves 0 behind. With 0, or an unknown mark
  // such as 5, the store is kept. In the third case the stored Targets goes, while Music 0 and
  // Opponent 2 survive because this launch gave them. A given FirstTime of 1 is the exception: it
  // asks for the wipe but still ends as 0.
  const Case cases[] = {
      {"a fresh install", {}, {}, {{"FirstTime", 0}}},
      {"an earlier install's progress", {{"Targets", 3}, {"Music", 0}}, {}, {{"FirstTime", 0}, {"Targets", -1}, {"Music", -1}}},
      {"settings given at this launch", {{"Targets", 3}}, {{"Music", 0}, {"Opponent", 2}},
       {{"FirstTime", 0}, {"Targets", -1}, {"Music", 0}, {"Opponent", 2}}},
      {"a launch that asks for a first launch", {{"FirstTime", 0}, {"Targets", 3}}, {{"FirstTime", 1}},
       {{"FirstTime", 0}, {"Targets", -1}}},
      {"a later launch", {{"FirstTime", 0}, {"Targets", 3}, {"Music", 0}}, {{"Effects", 0}},
       {{"FirstTime", 0}, {"Targets", 3}, {"Music", 0}}},
      {"a mark no launch writes", {{"FirstTime", 5}, {"Targets", 3}}, {}, {{"FirstTime", 5}, {"Targets", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame g(c.stored);
    for (const auto& [key, value] : c.givenAtLaunch) {
      g.Store().SetInt(key, value);  // as the program writes them before the first scene
      // Each value goes into the store and into the launch settings as well. The store alone could
      // not tell a value given now from one left by an earlier install.
      game::AddLaunchSetting(g.E().Options(), {key, value});
    }
    g.Load("SplashScene");
    g.Run(1);
    for (const auto& [key, value] : c.expected) {
      // Absence is asked for directly, since a default value could hide it. For the other keys the
      // default of -1 makes a missing key fail even where 0 is expected.
      if (value < 0)
        EXPECT_FALSE(g.Store().HasKey(key)) << key;
      else
        EXPECT_EQ(g.Store().GetInt(key, -1), value) << key;
    }
  }
}

TEST(Splash, TheWipeHappensBeforeTheBackdropReadsTheMusicOption) {
  // FirstTime is absent, so this is a first launch. If the backdrop read the option before the
  // wipe it would find the stored 0 and stay silent; afterwards the key is gone and music defaults
  // to on, hence a volume of 1.
  TestGame g({{"Music", 0}});  // left by an earlier install
  g.Load("SplashScene");
  g.Run(2);
  EXPECT_FLOAT_EQ(g.Get<game::MenuBackgroundBehavior>("MovingBackground")->Music()->Volume, 1);
}
