#include <gtest/gtest.h>

#include "AnimWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;
using animtest::AnimWorld;

namespace {

// hero (sprite) > Body (sprite) > Shadow, and hero > Label (text): the tree Hero animates.
struct HeroWorld : AnimWorld {
  SceneObject& hero = Make("Hero");
  SceneObject& body = Make("Body", &hero);
  SceneObject& shadow = Make("Shadow", &body);
  SceneObject& label = Make("Label", &hero);
  SpriteRenderer* heroSprite = hero.Add<SpriteRenderer>();
  SpriteRenderer* bodySprite = body.Add<SpriteRenderer>();
  TextLabel* text = label.Add<TextLabel>();
  Animator& anim = Animate(hero, "Hero");
};

void ExpectVec(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4);
  EXPECT_NEAR(actual.g, expected.g, 1e-4);
  EXPECT_NEAR(actual.b, expected.b, 1e-4);
  EXPECT_NEAR(actual.a, expected.a, 1e-4);
}

TEST(Animator, DefaultStateLoopsAndWraps) {
  HeroWorld w;
  EXPECT_EQ(w.anim.CurrentState(), "");
  w.Frames(1);  // the first frame shows time 0
  EXPECT_EQ(w.anim.CurrentState(), "Idle");
  EXPECT_EQ(w.anim.StateTime(), 0);
  EXPECT_EQ(w.heroSprite->Sprite.id, 10);
  EXPECT_EQ(w.heroSprite->Sprite.name, "Hero/Idle0");

  w.Frames(2);  // 0.5 s
  EXPECT_EQ(w.heroSprite->Sprite.id, 11);
  ExpectVec(w.hero.LocalPosition(), {0, 1, 0});

  w.Frames(2);  // 1.0 s: a looping clip starts over
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0);
  EXPECT_EQ(w.heroSprite->Sprite.id, 10);
  ExpectVec(w.hero.LocalPosition(), {0, 0, 0});
  EXPECT_FALSE(w.anim.IsFinished());

  w.Frames(1, 1.75);  // a long frame wraps past the end too
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0.75f);
  ExpectVec(w.hero.LocalPosition(), {0, 1.5f, 0});
}

TEST(Animator, NonLoopingClipHoldsItsLastFrame) {
  HeroWorld w;
  w.anim.Play("Fade");
  w.Frames(1);
  EXPECT_EQ(w.anim.CurrentState(), "Fade");
  EXPECT_TRUE(w.body.ActiveSelf());
  EXPECT_FALSE(w.heroSprite->Enabled());

  w.Frames(2);  // 0.5 s
  EXPECT_FALSE(w.body.ActiveSelf());
  EXPECT_FALSE(w.heroSprite->Enabled());
  w.Frames(1);  // 0.75 s
  EXPECT_TRUE(w.heroSprite->Enabled());
  EXPECT_FALSE(w.anim.IsFinished());

  w.Frames(5);
  EXPECT_EQ(w.anim.CurrentState(), "Fade");
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 1.0f);
  EXPECT_TRUE(w.anim.IsFinished());
  EXPECT_FALSE(w.body.ActiveSelf());
  EXPECT_TRUE(w.heroSprite->Enabled());
}

TEST(Animator, NextStateFollowsTheEndInTheSameFrame) {
  HeroWorld w;
  w.anim.Play("Hit");
  w.Frames(1);
  ExpectColor(w.heroSprite->Tint, {1, 0, 0, 1});
  EXPECT_FLOAT_EQ(w.text->Tint.a, 0);
  ExpectVec(w.body.LocalEuler(), {0, 0, 10});

  w.Frames(1);  // 0.25 s: linear colour and alpha, stepped rotation
  ExpectColor(w.heroSprite->Tint, {1, 0.5f, 0.5f, 1});
  ExpectColor(w.text->Tint, {1, 1, 1, 0.5f});  // alpha leaves the text's colour alone
  ExpectVec(w.body.LocalEuler(), {0, 0, -10});

  w.Frames(1);  // 0.5 s: the end, Idle takes over from its time 0
  EXPECT_EQ(w.anim.CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0);
  EXPECT_FALSE(w.anim.IsFinished());
  EXPECT_EQ(w.heroSprite->Sprite.id, 10);
  // Idle does not animate the colour: it keeps the last value Hit gave it
  ExpectColor(w.heroSprite->Tint, {1, 0.5f, 0.5f, 1});
}

TEST(Animator, FlagsSwitchBetweenIdleAndWalk) {
  HeroWorld w;
  EXPECT_FALSE(w.anim.GetBool("IsMoving"));  // declared default, before the first frame too
  w.Frames(3);                               // Idle at 0.5 s
  w.anim.SetBool("IsMoving", true);
  EXPECT_TRUE(w.anim.GetBool("IsMoving"));
  w.Frames(1);
  EXPECT_EQ(w.anim.CurrentState(), "Walk");
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0);
  EXPECT_EQ(w.heroSprite->Sprite.id, 20);  // the new state's values in the same frame
  ExpectVec(w.shadow.LocalScale(), {1, 1, 1});

  // Walk does not animate the position: code owns it meanwhile
  w.hero.SetLocalPosition({5, 6, 7});
  w.Frames(1);  // Walk at 0.25 s
  EXPECT_EQ(w.heroSprite->Sprite.id, 21);
  ExpectVec(w.shadow.LocalScale(), {1.5f, 2, 1});  // [2, 3] leaves depth at 1
  ExpectVec(w.hero.LocalPosition(), {5, 6, 7});
  EXPECT_EQ(w.anim.CurrentState(), "Walk");  // a held flag does not restart the state

  w.anim.SetBool("IsMoving", false);
  w.Frames(1);
  EXPECT_EQ(w.anim.CurrentState(), "Idle");
  ExpectVec(w.hero.LocalPosition(), {0, 0, 0});
  EXPECT_TRUE(w.log.empty());
}

TEST(Animator, AnyStateTransitionEntersOnceWhileTheFlagHolds) {
  HeroWorld w;
  w.anim.SetBool("IsMoving", true);
  w.Frames(2);
  ASSERT_EQ(w.anim.CurrentState(), "Walk");
  w.anim.SetBool("Hurt", true);
  w.Frames(1);
  EXPECT_EQ(w.anim.CurrentState(), "Hit");
  w.Frames(1);
  EXPECT_EQ(w.anim.CurrentState(), "Hit");
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0.25f);
}

TEST(Animator, PlayRestartsFromTimeZero) {
  HeroWorld w;
  w.Frames(3);
  ASSERT_EQ(w.heroSprite->Sprite.id, 11);
  w.anim.Play("Idle");
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0);
  w.Frames(1);
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0);
  EXPECT_EQ(w.heroSprite->Sprite.id, 10);
  w.Frames(1);
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0.25f);
}

TEST(Animator, UnknownStateAtPlayLogsAndGoesOn) {
  HeroWorld w;
  w.Frames(2);
  w.anim.Play("Dance");
  ASSERT_EQ(w.log.size(), 1u);
  EXPECT_NE(w.log[0].find("Dance"), std::string::npos);
  w.Frames(1);
  EXPECT_EQ(w.anim.CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0.5f);
  EXPECT_EQ(w.log.size(), 1u);
}

TEST(Animator, ZeroTimeFreezesEverything) {
  HeroWorld w;
  w.Frames(2);
  w.anim.SetBool("IsMoving", true);
  w.hero.SetLocalPosition({9, 9, 9});
  w.Frames(10, 0.0);
  EXPECT_EQ(w.anim.CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0.25f);
  ExpectVec(w.hero.LocalPosition(), {9, 9, 9});
  w.Frames(1);
  EXPECT_EQ(w.anim.CurrentState(), "Walk");
}

TEST(Animator, SwitchedOffOrInactiveItLeavesThingsToCode) {
  HeroWorld w;
  w.Frames(2);
  w.anim.SetEnabled(false);
  w.heroSprite->Sprite = {99, "Code/Own"};
  w.Frames(4);
  EXPECT_EQ(w.heroSprite->Sprite.id, 99);
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0.25f);

  w.anim.SetEnabled(true);
  w.Frames(1);  // goes on where it stopped
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0.5f);
  EXPECT_EQ(w.heroSprite->Sprite.id, 11);

  w.hero.SetActive(false);
  w.Frames(2);
  EXPECT_FLOAT_EQ(w.anim.StateTime(), 0.5f);
}

TEST(Animator, ChildTargetsFollowTheirPathAndMissingOnesAreReportedOnce) {
  HeroWorld w;
  SceneObject& stranger = w.Make("Shadow");  // same name outside the tree: not a target
  w.anim.SetBool("IsMoving", true);
  w.Frames(3);
  ExpectVec(w.shadow.LocalScale(), {1.5f, 2, 1});
  ExpectVec(stranger.LocalScale(), {1, 1, 1});
  EXPECT_TRUE(w.log.empty());

  w.anim.Play("Fade");  // animates a Ghost child that the hero does not have
  w.Frames(4);
  EXPECT_FALSE(w.body.ActiveSelf());  // the other tracks still run
  ASSERT_EQ(w.log.size(), 1u);
  EXPECT_NE(w.log[0].find("Ghost"), std::string::npos);
}

TEST(Animator, BadSetupIsLoggedNotFatal) {
  AnimWorld w;
  SceneObject& a = w.Make("A");
  Animator& unknown = w.Animate(a, "NoSuchController");
  SceneObject& b = w.Make("B");  // alpha with neither sprite nor text to drive
  Animator& blink = w.Animate(b, "Blink");
  blink.SetBool("Nope", true);
  blink.SetBool("Nope", false);
  w.Frames(3);
  EXPECT_EQ(unknown.CurrentState(), "");
  unknown.Play("Idle");
  EXPECT_EQ(blink.CurrentState(), "On");
  EXPECT_EQ(w.log.size(), 4u);  // controller, flag, play without controller, alpha target: once each

  // naming a known controller later starts it at its default state
  unknown.Controller = "Hero";
  a.Add<SpriteRenderer>();
  w.Frames(1);
  EXPECT_EQ(unknown.CurrentState(), "Idle");
  EXPECT_EQ(a.Get<SpriteRenderer>()->Sprite.id, 10);
}

}  // namespace
