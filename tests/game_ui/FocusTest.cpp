// Keys and pads in the menus: the focus frame walks the items and presses them by a tap.
#include <gtest/gtest.h>

#include <map>

#include "UiGame.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/MenuFocusBehavior.h"
#include "game/ui/MenuLookup.h"

namespace {

using game::MenuFocusBehavior;
using ui_test::UiGame;

struct Menu {
  UiGame game;
  std::map<std::string, int> fired;
  explicit Menu(const std::string& scene = "MenuA") {
    game.Load(scene);
    for (engine::SceneObject* o : game.Scene().AllObjects())
      if (o->Get<game::GenericMenuButtonBehavior>() && o->Name() != "BackButton" && o->Name() != "GoToB") {
        const std::string n = o->Name();
        game::BindButton(game.Scene(), n, [this, n] { ++fired[n]; });
      }
  }
  MenuFocusBehavior* Focus() {
    for (engine::SceneObject* o : game.Scene().AllObjects())
      if (auto* f = o->Get<MenuFocusBehavior>(); f && o->Name() == "$MenuFocus" && f->Prefix != "P2") return f;
    return nullptr;
  }
  std::string Focused(MenuFocusBehavior* f = nullptr) {
    engine::SceneObject* o = game.Scene().Live((f ? f : Focus())->Focused());
    return o ? o->Name() : "";
  }
  std::vector<std::string> Items() {
    std::vector<std::string> names;
    for (engine::ObjectId id : Focus()->Items()) names.push_back(game.Scene().Get(id)->Name());
    return names;
  }
};

TEST(MenuFocus, WalksInScreenOrderAndWrapsAtTheEdges) {
  Menu m;
  // rows top to bottom, then left to right; the switched-off box is not an item
  EXPECT_EQ(m.Items(), (std::vector<std::string>{"BackButton", "GoToB", "Ask", "SmallLeft", "SmallRight", "Quiet"}));
  EXPECT_FALSE(m.Focus()->Shown());
  m.game.Key("MenuDown");  // the first key only shows the frame
  EXPECT_TRUE(m.Focus()->Shown());
  EXPECT_EQ(m.Focused(), "BackButton");
  struct Step {
    const char* key;
    const char* to;
  };
  const Step walk[] = {{"MenuDown", "GoToB"},      {"MenuDown", "Ask"},         {"MenuDown", "SmallLeft"},
                       {"MenuRight", "SmallRight"}, {"MenuRight", "SmallLeft"},  {"MenuLeft", "SmallRight"},
                       {"MenuUp", "Ask"},           {"MenuDownP2", "SmallLeft"}, {"MenuDown", "Quiet"},
                       {"MenuDown", "BackButton"},  {"MenuUp", "Quiet"},         {"MenuRight", "BackButton"}};
  for (const Step& s : walk) {
    m.game.Key(s.key);
    EXPECT_EQ(m.Focused(), s.to) << s.key;
  }
  // held down, a direction repeats after a pause
  m.game.input.queue.push_back(engine::InputEvent::ButtonDown("MenuDown"));
  m.game.Run(1);
  EXPECT_EQ(m.Focused(), "GoToB");
  m.game.Run(20);
  EXPECT_EQ(m.Focused(), "GoToB");
  m.game.Run(12);
  EXPECT_EQ(m.Focused(), "SmallLeft");
}

TEST(MenuFocus, PressFiresWhatATapFiresAndAFingerHidesTheFrame) {
  Menu m;
  m.game.Key("MenuPress");  // shows only
  EXPECT_TRUE(m.fired.empty());
  for (int i = 0; i < 2; ++i) m.game.Key("MenuDown");
  EXPECT_EQ(m.Focused(), "Ask");
  m.game.Key("MenuPress");
  m.game.Run(2);
  EXPECT_EQ(m.fired, (std::map<std::string, int>{{"Ask", 1}}));
  EXPECT_TRUE(m.Focus()->Shown());  // its own tap does not hide it

  m.game.Down(1, {0, -3.5f});
  EXPECT_FALSE(m.Focus()->Shown());
  m.game.Up(1);

  // on a scene button it is the same as tapping it: the scene changes
  m.game.Key("MenuUp");
  m.game.Key("MenuUp");
  EXPECT_EQ(m.Focused(), "GoToB");
  m.game.Key("MenuPress");
  m.game.Run(3);
  EXPECT_EQ(m.game.Scene().ActiveSceneName(), "MenuB");
}

TEST(MenuFocus, LeavesSwitchedOffBoxesAndMovesIntoAPopup) {
  Menu m;
  for (int i = 0; i < 3; ++i) m.game.Key("MenuDown");
  EXPECT_EQ(m.Focused(), "Ask");
  m.game.Find("Ask")->Get<engine::BoxCollider2D>()->SetEnabled(false);  // in a transition, say
  m.game.Run(1);
  EXPECT_EQ(m.Focused(), "GoToB");  // the nearest one left
  m.game.Key("MenuDown");
  EXPECT_EQ(m.Focused(), "SmallLeft");  // skips the switched-off one
  m.game.Find("Ask")->Get<engine::BoxCollider2D>()->SetEnabled(true);

  engine::SceneObject* popup = game::OpenPopup(m.game.Scene(), {"Prefabs/PopupYesNo"});
  int yes = 0, no = 0;
  game::BindButton(m.game.Scene(), "Button01Background", [&] { ++yes; });
  game::BindButton(m.game.Scene(), "Button02Background", [&] { ++no; });
  m.game.Run(2);
  EXPECT_EQ(m.Focused(), "Button01Background");
  // only the answers while it shows: not the backdrop, not the screen behind
  EXPECT_EQ(m.Items(), (std::vector<std::string>{"Button01Background", "Button02Background"}));
  m.game.Key("MenuRight");
  m.game.Key("MenuPress");
  m.game.Run(2);
  EXPECT_EQ(no, 1);
  EXPECT_EQ(yes, 0);
  m.game.Scene().Destroy(popup);
  m.game.Run(2);
  EXPECT_FALSE(m.Focused().empty());
  // closing switches every screen box back on, the one that was off before included
  EXPECT_EQ(m.Items(), (std::vector<std::string>{"BackButton", "GoToB", "Ask", "SmallLeft", "SmallRight", "Sleeping", "Quiet"}));
}

TEST(MenuFocus, EachPlayerKeepsToHisOwnSide) {
  Menu m("Sides");
  MenuFocusBehavior* p1 = nullptr;
  MenuFocusBehavior* p2 = nullptr;
  for (engine::SceneObject* o : m.game.Scene().AllObjects())
    if (auto* f = o->Get<MenuFocusBehavior>()) (f->Prefix == "P2" ? p2 : p1) = f;
  ASSERT_TRUE(p1 && p2);
  m.game.Key("MenuDown");
  m.game.Key("MenuDownP2");
  EXPECT_EQ(m.Focused(p1), "PickP1");
  EXPECT_EQ(m.Focused(p2), "PickA");  // by its parent's name
  m.game.Key("MenuDown");
  m.game.Key("MenuRightP2");
  EXPECT_EQ(m.Focused(p1), "ReadyP1");
  EXPECT_EQ(m.Focused(p2), "PickB");
  m.game.Key("MenuPressP2");
  m.game.Run(2);
  EXPECT_EQ(m.fired, (std::map<std::string, int>{{"PickB", 1}}));
}

}  // namespace
