// The court's buttons follow their player's situation: pictures with and without the disc,
// the greyed lift button and the cooldown label, the super button in place of throw and lift,
// untouchable buttons during the pause, and the lift button moved aside on the breakout court.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/court/Colliders.h"
#include "game/court/PlayerBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

std::map<std::string, int> Duel() { return {{"Opponent", 0}, {"P1Character", 1}, {"P2Character", 1}}; }

std::string Picture(TestGame& game, const std::string& button) {
  auto* s = game.Get<engine::SpriteRenderer>(button);
  return s ? s->Sprite.name : "<no sprite>";
}

bool Shown(TestGame& game, const std::string& button) {
  auto* s = game.Get<engine::SpriteRenderer>(button);
  return s && s->Enabled();
}

// What a finger at the button's centre would reach: the button itself, with its box on.
bool Touchable(TestGame& game, const std::string& button) {
  engine::SceneObject* o = game.Find(button);
  if (!o) return false;
  const engine::Vec3 p = o->Position();
  const auto hits = game.Svc().physics->OverlapPointAll({p.x, p.y});
  const bool hit = std::find(hits.begin(), hits.end(), o->Id()) != hits.end();
  EXPECT_EQ(hit, game::HasEnabledCollider(*o)) << button;
  return hit;
}

// Label shown -> its text, hidden -> ""; its badge comes and goes with it.
std::string CooldownText(TestGame& game, const std::string& label) {
  auto* l = game.Get<engine::TextLabel>(label);
  auto* badge = game.Get<engine::SpriteRenderer>(label);
  EXPECT_TRUE(l && badge) << label;
  const bool shown = l && l->Enabled() && !l->Text.empty();
  if (badge) {
    EXPECT_EQ(badge->Enabled(), shown) << label << ": the badge shows only with a number on it";
  }
  return shown ? l->Text : "";
}

// Player one serves, so it starts with the disc; player two has never had it.
TEST(ContextButtons, PicturesAndCooldownLabelFollowTheDisc) {
  struct Case {
    int cooldown;           // player one's, set before the throw
    const char* liftPicture;  // after the throw
    const char* label;        // "" = hidden
  } cases[] = {{3, "UI/ButtonLiftEmpty", "3"}, {2, "UI/ButtonLiftEmpty", "2"}, {0, "UI/ButtonCharge", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cooldown " << c.cooldown);
    TestGame game(Duel());
    game.Load("Map01");
    game.Run(3);
    auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
    auto* p2 = game.Get<game::PlayerBehavior>("PlayerTwo");
    ASSERT_TRUE(p1 && p2 && p1->HasTheDisc && !p2->HasTheDisc);

    EXPECT_EQ(Picture(game, "ThrowP1"), "UI/ButtonThrow");
    EXPECT_EQ(Picture(game, "LiftP1"), "UI/ButtonLift");
    EXPECT_EQ(Picture(game, "LeftP1"), "UI/ArrowLeftDisc");
    EXPECT_EQ(CooldownText(game, "P1SPCoolDown"), "");
    // without the disc since the start, the cooldown of a new match is not 0
    EXPECT_EQ(Picture(game, "ThrowP2"), "UI/ButtonDash");
    EXPECT_EQ(Picture(game, "LiftP2"), "UI/ButtonLiftEmpty");
    EXPECT_EQ(Picture(game, "LeftP2"), "UI/ArrowLeft");
    EXPECT_EQ(CooldownText(game, "P2SPCoolDown"), std::to_string(p2->SPCooldown));

    p1->SPCooldown = c.cooldown;
    game.Press("ThrowP1");
    game.Run(1);
    game.Release("ThrowP1");
    ASSERT_TRUE([&] {
      for (int i = 0; i < 30 && p1->HasTheDisc; ++i) game.Run(1);
      return !p1->HasTheDisc;
    }());
    game.Run(1);
    EXPECT_EQ(Picture(game, "ThrowP1"), "UI/ButtonDash");
    EXPECT_EQ(Picture(game, "LiftP1"), c.liftPicture);
    EXPECT_EQ(Picture(game, "LeftP1"), "UI/ArrowLeft");
    EXPECT_EQ(CooldownText(game, "P1SPCoolDown"), c.label);

    // player two's catch gives it the disc pictures and hides its label
    for (int i = 0; i < 600 && !p2->HasTheDisc; ++i) game.Run(1);
    ASSERT_TRUE(p2->HasTheDisc);
    game.Run(1);
    EXPECT_EQ(Picture(game, "ThrowP2"), "UI/ButtonThrow");
    EXPECT_EQ(Picture(game, "LiftP2"), "UI/ButtonLift");
    EXPECT_EQ(Picture(game, "LeftP2"), "UI/ArrowLeftDisc");
    EXPECT_EQ(CooldownText(game, "P2SPCoolDown"), "");
    // pictures change on gaining or losing the disc only, not with the cooldown meanwhile
    EXPECT_EQ(Picture(game, "LiftP1"), c.liftPicture);
  }
}

// The super state and the pause, staged one after the other: a paused button keeps the
// visibility it had, and only the super button stays touchable while the super is coming.
TEST(ContextButtons, SuperHidesThrowAndLiftAndThePauseMakesButtonsUntouchable) {
  struct Case {
    bool doingSP, paused;
    bool throwShown, throwTouchable, superShown, superTouchable;
  } cases[] = {
      {false, false, true, true, false, false},
      {true, false, false, false, true, true},
      {false, true, true, false, false, false},
      {true, true, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "super " << c.doingSP << " paused " << c.paused);
    TestGame game(Duel());
    game.Load("Map01");
    game.Run(3);
    auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
    auto* gm = game.Get<game::GameManagerBehavior>("$GameManager");
    ASSERT_TRUE(p1 && gm);
    p1->IsDoingSP = c.doingSP;
    game.Run(2);
    gm->IsPaused = c.paused;
    game.Run(2);
    for (const char* b : {"ThrowP1", "LiftP1"}) {
      SCOPED_TRACE(b);
      EXPECT_EQ(Shown(game, b), c.throwShown);
      EXPECT_EQ(Touchable(game, b), c.throwTouchable);
    }
    EXPECT_EQ(Shown(game, "SuperP1"), c.superShown);
    EXPECT_EQ(Touchable(game, "SuperP1"), c.superTouchable);
    // the other player's buttons follow their own character
    EXPECT_TRUE(Shown(game, "ThrowP2"));
    EXPECT_FALSE(Shown(game, "SuperP2"));
    EXPECT_EQ(Touchable(game, "ThrowP2"), !c.paused);
  }
}

// The super ends: throw and lift come back, the super button goes.
TEST(ContextButtons, ThrowAndLiftComeBackWhenTheSuperEnds) {
  TestGame game(Duel());
  game.Load("Map01");
  game.Run(3);
  auto* p1 = game.Get<game::PlayerBehavior>("PlayerOne");
  ASSERT_TRUE(p1);
  p1->IsDoingSP = true;
  game.Run(2);
  ASSERT_FALSE(Shown(game, "ThrowP1"));
  p1->IsDoingSP = false;
  game.Run(2);
  EXPECT_TRUE(Shown(game, "ThrowP1") && Touchable(game, "ThrowP1"));
  EXPECT_TRUE(Shown(game, "LiftP1") && Touchable(game, "LiftP1"));
  EXPECT_FALSE(Shown(game, "SuperP1") || Touchable(game, "SuperP1"));
}

// The cooldown number sits on the lift button's upper corner as its player sees it, never on
// the icon, and keeps that corner when the breakout court moves the button aside.
TEST(ContextButtons, OnlyTheBreakoutCourtMovesPlayerOnesLiftButtonAndLabelAside) {
  struct Case {
    const char* name;
    std::map<std::string, int> settings;
    bool moved;
  } cases[] = {{"duel", Duel(), false}, {"breakout", {{"GameMode", 4}, {"Opponent", 5}}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game(c.settings);
    game.Load("Map01");
    game.Run(3);
    engine::SceneObject* lift = game.Find("LiftP1");
    engine::SceneObject* label = game.Find("P1SPCoolDown");
    ASSERT_TRUE(lift && label);
    const engine::Vec3 want = c.moved ? engine::Vec3{3, 0, 0} : engine::Vec3{0.72f, -3.1f, 0};
    EXPECT_FLOAT_EQ(lift->Position().x, want.x);
    EXPECT_FLOAT_EQ(lift->Position().y, want.y);
    const engine::Vec3 p = label->Position();
    EXPECT_GT(p.x, want.x + 0.2f) << "right of the icon";
    EXPECT_GT(p.y, want.y + 0.15f) << "and above it";
    EXPECT_LT(std::hypot(p.x - want.x, p.y - want.y), 0.4f) << "still on the button's rim";
    // the throw button stays where it is
    EXPECT_FLOAT_EQ(game.Find("ThrowP1")->Position().x, 1.52f);
  }
  // player two's button is turned: its corner is the upper one as seen from the top
  TestGame game(Duel());
  game.Load("Map01");
  game.Run(3);
  const engine::Vec3 lift = game.Find("LiftP2")->Position(), label = game.Find("P2SPCoolDown")->Position();
  EXPECT_LT(label.x, lift.x - 0.2f);
  EXPECT_LT(label.y, lift.y - 0.15f);
}

}  // namespace
