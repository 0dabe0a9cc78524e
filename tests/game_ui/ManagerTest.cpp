// One menu manager from scene to scene: sounds, the way back, the back button.
#include <gtest/gtest.h>

#include "UiGame.h"
#include "game/ui/GenericMenuManagerBehavior.h"
#include "game/ui/MenuLookup.h"

namespace {

using game::GenericMenuManagerBehavior;
using ui_test::UiGame;

std::vector<int> Ids(const GenericMenuManagerBehavior& m) {
  return {m.MenuBipDefaultAudioFileID, m.MenuBipGoToAudioFileID, m.MenuBipSelectAudioFileID,
          m.MenuBipConfirmAudioFileID, m.MenuBipReturnAudioFileID, m.SwitchTVONFileID,
          m.NamePresentationFileID,    m.BorderMovementFileID};
}

TEST(MenuManager, OneSurvivesTwoSceneChangesWithItsSoundsAndTheNewWayBack) {
  UiGame g;
  g.Load("MenuA");
  GenericMenuManagerBehavior* first = game::FindMenuManager(g.Scene());
  ASSERT_NE(first, nullptr);
  const std::vector<int> ids = Ids(*first);
  for (int id : ids) EXPECT_NE(id, 0);
  std::vector<std::string> loaded;
  for (const auto& c : g.Calls("LoadSound")) loaded.push_back(c.clip);
  EXPECT_EQ(loaded, (std::vector<std::string>{"MenuBipDefault.mp3", "MenuBipGoTo.mp3", "MenuBipSelect.mp3",
                                              "MenuBipConfirm.mp3", "MenuBipReturn.mp3", "SwitchTVON.mp3",
                                              "NamePresentation.mp3", "BorderMovement.mp3"}));
  ASSERT_EQ(g.Calls("CreatePool").size(), 1u);

  struct Step {
    const char* button;
    const char* scene;
    const char* backScene;
  };
  for (const Step& s : {Step{"GoToB", "MenuB", "MenuA"}, Step{"GoToC", "MenuC", "MenuB"}}) {
    SCOPED_TRACE(s.scene);
    const int goTo = g.Played(ids[1]);
    g.Tap(s.button);
    EXPECT_EQ(g.Played(ids[1]), goTo + 1);  // by the survivor, so it goes on across the change
    g.Run(2);
    ASSERT_EQ(g.Scene().ActiveSceneName(), s.scene);
    const auto menus = g.Scene().FindAllWithTag("GenericMenu");
    ASSERT_EQ(menus.size(), 1u);
    auto* m = menus[0]->Get<GenericMenuManagerBehavior>();
    EXPECT_EQ(m, first);
    EXPECT_EQ(m->BackSceneName, s.backScene);
    EXPECT_EQ(Ids(*m), ids);
    EXPECT_EQ(g.Calls("CreatePool").size(), 1u);
    EXPECT_TRUE(g.Calls("ReleasePool").empty());
    EXPECT_TRUE(g.Calls("UnloadSound").empty());
  }

  // MenuC has no back button: the back key goes back, with the return bip
  g.BackKey();
  g.Run(1);
  EXPECT_EQ(g.Scene().ActiveSceneName(), "MenuB");
  EXPECT_EQ(g.Played(ids[4]), 1);
  // MenuB asks to keep the back key, but the survivor keeps its own choice: only the way
  // back is handed over. Its back button was bound before MenuB's objects started.
  EXPECT_EQ(first->BackSceneName, "MenuA");
  EXPECT_EQ(first->BackButton(), g.Find("BackButton")->Id());
  g.Tap("BackButton");
  g.Run(1);
  EXPECT_EQ(g.Scene().ActiveSceneName(), "MenuA");
  EXPECT_EQ(g.Played(ids[4]), 2);
  EXPECT_EQ(g.Played(ids[1]), 2);  // the back button itself makes no second bip

  // removed before a match: everything it loaded goes, in load order, then the pool
  g.Scene().Destroy(&first->Object());
  g.Run(1);
  std::vector<int> unloaded;
  for (const auto& c : g.Calls("UnloadSound")) unloaded.push_back(c.id);
  EXPECT_EQ(unloaded, ids);
  EXPECT_EQ(g.Calls("ReleasePool").size(), 1u);
  EXPECT_EQ(game::FindMenuManager(g.Scene()), nullptr);
}

TEST(MenuManager, TheBackKeyWithNoWayBackDoesNothing) {
  UiGame g;
  g.Load("MenuA");  // no BackSceneName
  const size_t calls = g.Audio().calls.size();
  g.BackKey();
  g.Run(2);
  EXPECT_EQ(g.Scene().ActiveSceneName(), "MenuA");
  EXPECT_EQ(g.Audio().calls.size(), calls);
  g.Tap("BackButton");
  g.Run(2);
  EXPECT_EQ(g.Scene().ActiveSceneName(), "MenuA");
  EXPECT_TRUE(g.log.empty());
}

TEST(MenuManager, ShowBackHidesTheBackButtonAndABadValueShowsIt) {
  struct Case {
    int stored;
    bool shown;
    size_t logLines;
  };
  for (const Case& k : {Case{1, true, 0}, Case{0, false, 0}, Case{7, true, 1}}) {
    SCOPED_TRACE(k.stored);
    UiGame g;
    g.Svc().store->SetInt("ShowBack", k.stored);
    g.Load("MenuB");
    EXPECT_EQ(g.log.size(), k.logLines);
    g.Tap("BackButton");
    g.Run(2);
    EXPECT_EQ(g.Scene().ActiveSceneName(), k.shown ? "MenuA" : "MenuB");
  }
}

}  // namespace
