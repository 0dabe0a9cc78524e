// Touches on a menu screen: press on touch-down, fire on release, popups.
#include <gtest/gtest.h>

#include <map>

#include "UiGame.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/ConfirmButtonContainer.h"
#include "game/ui/GenericMenuButtonBehavior.h"
#include "game/ui/MenuLookup.h"

namespace {

using ui_test::UiGame;

// MenuA with every DoDelegate button counting its firings.
struct Counted {
  UiGame game;
  // A button that has not fired has no entry, so an empty map means that nothing fired. Reading
  // fired["Ask"] adds an entry of 0, which counts in a later comparison of the whole map.
  std::map<std::string, int> fired;
  // The callbacks hold this, so a Counted must stay where it was built for as long as its game can
  // fire them.
  Counted() {
    game.Load("MenuA");
    for (const char* b : {"Ask", "SmallLeft", "SmallRight", "Sleeping", "Quiet"})
      EXPECT_TRUE(game::BindButton(game.Scene(), b, [this, b] { ++fired[b]; }));
  }
  engine::Color Tint(const std::string& b) { return game.Get<engine::SpriteRenderer>(b)->Tint; }
};

constexpr engine::Color kGrey{0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// One press is kept for the whole screen, not one per finger. With two fingers, the press on
// SmallRight takes the place of the one on SmallLeft, and over both releases it fires once:
// SmallLeft gets nothing, although a finger went down on it first.
TEST(MenuTouch, ReleaseAnywhereFiresTheButtonPressedLast) {
  struct Case {
    const char* name;
    void (*gesture)(UiGame&);
    std::map<std::string, int> fired;
  };
  const Case cases[] = {
      {"a tap", [](UiGame& g) { g.Tap("Ask"); }, {{"Ask", 1}}},
      {"slid off before lifting",
       [](UiGame& g) {
         g.Down(1, g.At("SmallLeft"));
         g.MoveTo(1, {0, -3.5f});
         g.Up(1);
       },
       {{"SmallLeft", 1}}},
      {"a second finger replaces the first, whichever lifts",
       [](UiGame& g) {
         g.Down(1, g.At("SmallLeft"));
         g.Down(2, g.At("SmallRight"));
         g.Up(1);
         g.Up(2);
       },
       {{"SmallRight", 1}}},
      {"a touch on nothing fires nothing", [](UiGame& g) { g.Down(1, {0, -3.5f}), g.Up(1); }, {}},
      {"a box that is off takes no press", [](UiGame& g) { g.Tap("Sleeping"); }, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A new Counted for each gesture keeps a press left over from one out of the next.
    Counted c;
    k.gesture(c.game);
    EXPECT_EQ(c.fired, k.fired);
  }
}

TEST(MenuTouch, PressLooksAndTheReplacedButtonGoesBackToItsOffLook) {
  Counted c;
  // The on look is set first, so that the change to the off sprite can be seen when another button
  // takes the press.
  c.game.Find("SmallLeft")->Get<game::GenericMenuButtonBehavior>()->SetSpriteOn();
  c.game.Down(1, c.game.At("SmallLeft"));
  EXPECT_EQ(c.Tint("SmallLeft"), kGrey);
  EXPECT_FLOAT_EQ(c.game.Find("SmallLeft")->LocalScale().x, 1.05f);
  c.game.Run(8);  // the squash lasts 0.1 s
  EXPECT_FLOAT_EQ(c.game.Find("SmallLeft")->LocalScale().x, 1.0f);

  // Finger 1 is still down here: the second press alone resets SmallLeft, without a release.
  c.game.Down(2, c.game.At("SmallRight"));
  auto* left = c.game.Get<engine::SpriteRenderer>("SmallLeft");
  EXPECT_EQ(left->Sprite.name, "Menus/AnswerOk");  // its SpriteOff
  EXPECT_EQ(left->Tint, kWhite);
  c.game.Up(2);
  EXPECT_EQ(c.Tint("SmallRight"), kWhite);
}

TEST(MenuTouch, ACancelledTouchKeepsTheButtonPressedForTheNextRelease) {
  Counted c;
  c.game.Down(1, c.game.At("Ask"));
  c.game.Cancel(1);
  c.game.Run(1);
  EXPECT_EQ(c.fired["Ask"], 0);
  EXPECT_EQ(c.Tint("Ask"), kGrey);
  // Finger 3 did not touch Ask, yet its release fires it, because the cancel left the press in
  // place.
  c.game.Down(3, {0, -3.5f});  // on nothing
  c.game.Up(3);
  EXPECT_EQ(c.fired["Ask"], 1);
}

TEST(MenuTouch, APopupSwitchesTheScreenOffAndEverythingBackOnWhenItCloses) {
  Counted c;
  UiGame& g = c.game;
  engine::SceneObject* popup = game::OpenPopup(g.Scene(), {"Prefabs/PopupYesNo"});
  ASSERT_NE(popup, nullptr);
  int yes = 0, beside = 0;
  EXPECT_TRUE(game::BindButton(g.Scene(), "Button01Background", [&] { ++yes; }));
  EXPECT_TRUE(game::BindButton(g.Scene(), "PopupBackground", [&] { ++beside; }));
  // The popup has no third button, and binding to a name that is not there reports false.
  EXPECT_FALSE(game::BindButton(g.Scene(), "Button03Background", [] {}));
  EXPECT_TRUE(game::SetText(g.Scene(), "PopupTitle", "LEAVING GAME"));
  g.Run(1);

  g.Tap("Quiet");  // a screen button under the backdrop: the backdrop takes it
  EXPECT_EQ(c.fired["Quiet"], 0);
  EXPECT_EQ(beside, 1);
  g.Tap("Button01Background");  // the answer over the backdrop wins
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(beside, 1);

  g.Scene().Destroy(popup);
  g.Run(2);
  for (const char* b : {"Ask", "Sleeping", "Quiet"}) g.Tap(b);
  // "Sleeping" was off before the popup opened and comes back on with the rest
  EXPECT_EQ(c.fired, (std::map<std::string, int>{{"Ask", 1}, {"Sleeping", 1}, {"Quiet", 1}}));
}

TEST(MenuTouch, OpeningAMissingPopupIsLoggedAndGivesNothing) {
  UiGame g;
  g.Load("MenuA");
  EXPECT_EQ(game::OpenPopup(g.Scene(), {"Prefabs/NoSuchPopup"}), nullptr);
  EXPECT_EQ(g.log.size(), 1u);
}

}  // namespace

namespace {

// Confirm buttons wait unseen and fade in together, children of the container only.
TEST(ConfirmButtons, FadeInOnEveryDirectChild) {
  UiGame g;
  g.Load("MenuA");
  engine::Scene& s = g.Scene();
  engine::SceneObject& box = s.CreateObject("Confirms");
  box.Add<game::ConfirmButtonContainer>();
  std::vector<engine::SceneObject*> kids;
  for (const char* n : {"Ok", "Cancel"}) {
    engine::SceneObject& k = s.CreateObject(n, &box);
    k.Add<engine::SpriteRenderer>()->Sprite.name = "Menus/Button";
    k.Add<engine::Animator>()->Controller = "ConfirmFade";
    kids.push_back(&k);
  }
  // The grandchild has a renderer and the same controller as the children, so it stays hidden
  // because of its depth and not because it is unable to fade.
  engine::SceneObject& grandchild = s.CreateObject("Deeper", kids[0]);
  grandchild.Add<engine::SpriteRenderer>();
  grandchild.Add<engine::Animator>()->Controller = "ConfirmFade";
  // The tree is awakened after it is complete, so the children and the controller names are in
  // place by then.
  s.AwakeTree(box);
  g.Run(3);
  for (engine::SceneObject* k : kids) EXPECT_FLOAT_EQ(k->Get<engine::SpriteRenderer>()->Tint.a, 0.0f);

  box.Get<game::ConfirmButtonContainer>()->SetChildrenGradiantOpacityToVisible();
  // The checks below are for the end of the fade, in both state and alpha, so the frames run here
  // have to outlast it.
  g.Run(30);
  for (engine::SceneObject* k : kids) {
    EXPECT_EQ(k->Get<engine::Animator>()->CurrentState(), "GradiantOpacityToVisible");
    EXPECT_FLOAT_EQ(k->Get<engine::SpriteRenderer>()->Tint.a, 1.0f);
  }
  EXPECT_EQ(grandchild.Get<engine::Animator>()->CurrentState(), "Hidden");
  EXPECT_TRUE(g.log.empty());
}

}  // namespace
