/*
 * Checks how animation controllers are loaded from YAML, and that faulty ones are refused with an
 * error naming the file and line. The tests run from a good folder, through tables of broken files
 * and inline texts, to unreadable paths and an Animator component built from content. Each broken
 * case gets a fresh library, so one failure cannot affect the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "AnimWorld.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentError.h"

using namespace engine;

namespace {

TEST(ControllerLoad, FolderGivesControllersByFileName) {
  AnimationLibrary lib(animtest::SpriteId);
  lib.LoadDirectory(DD_TEST_FIXTURES "/anim");
  // The exact list also shows that nothing from the bad subfolder, used by the next test, was
  // picked up.
  EXPECT_EQ(lib.Names(), (std::vector<std::string>{"Blink", "Hero"}));
  EXPECT_TRUE(lib.Has("Hero"));
  EXPECT_FALSE(lib.Has("bad"));
  auto hero = lib.Get("Hero");
  // Fatal on purpose, since the next line dereferences the pointer.
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->states[static_cast<size_t>(hero->defaultState)].name, "Idle");
  EXPECT_EQ(lib.Get("Blink")->defaultState, 0);  // no default: the first state

  // The same library is loaded again, so the count of 2 shows that the earlier controllers stay.
  lib.LoadDirectory(DD_TEST_FIXTURES "/anim/none");  // no Animations folder: nothing, no error
  EXPECT_EQ(lib.Names().size(), 2u);
}

TEST(ControllerLoad, FaultsNameTheFileAndLine) {
  struct Case {
    const char* file;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"UnknownProperty", 6, "unknown property 'wobble'"},
      {"UnknownTransitionState", 8, "unknown state 'Run'"},
      {"BadKey", 8, "[time, value]"},
      {"UnknownSprite", 8, "unknown sprite 'Hero/Missing'"},
      {"UnknownFlag", 7, "unknown flag 'IsRunning'"},
      {"KeyOutsideClip", 8, "outside the clip"},
      {"NextOnLoop", 5, "loop: false"},
      {"Misspelt", 3, "unknown field 'lenght'"},
      {"Syntax", 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    AnimationLibrary lib(animtest::SpriteId);
    const std::string path = std::string(DD_TEST_FIXTURES "/anim/bad/") + c.file + ".yaml";
    try {
      lib.LoadFile(path);
      // Records a failure without leaving the test, so the remaining cases still run; SCOPED_TRACE
      // tells which one it was.
      ADD_FAILURE() << "loaded without an error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), path);
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    // A refused file must not leave a half-read controller behind under its name.
    EXPECT_FALSE(lib.Has(c.file));
  }
}

// Times and values reach the animator's clock and the objects it drives: every number is finite
// and in range where it is written, and aliases cannot repeat a controller's parts without end.
TEST(ControllerLoad, NonFiniteTimesAndValuesAndRunawayAliasesNameTheLine) {
  const std::string idle = "states:\n  Idle:\n    length: 1\n    tracks:\n      - property: ";
  std::string manyStates = "states:\n  S0: &s {length: 1, tracks: [{property: alpha, keys: [";
  for (int i = 0; i < 100; ++i) manyStates += std::string(i ? ", " : "") + "[0, 1]";
  manyStates += "]}]}\n";
  for (int i = 1; i < 200; ++i) manyStates += "  S" + std::to_string(i) + ": *s\n";
  struct Case {
    std::string text;
    int line;
    const char* says;
  };
  // Both kinds of bad number appear: non-finite ones, and finite ones out of range, such as a
  // length of 1e5 against the limit of 3600 seconds.
  const Case cases[] = {
      {idle + "alpha\n        keys:\n          - [.nan, 1]\n", 7, "found '.nan'"},
      {idle + "alpha\n        keys:\n          - [0, .inf]\n", 7, "alpha must be from 0 to 1, found '.inf'"},
      {idle + "alpha\n        keys:\n          - [0, 1.5]\n", 7, "alpha must be from 0 to 1"},
      {idle + "position\n        keys:\n          - [0, [1e30, 0]]\n", 7, "found '1e30'"},
      {idle + "scale\n        keys:\n          - [0, -.inf]\n", 7, "found '-.inf'"},
      {idle + "color\n        keys:\n          - [0, [1, .nan, 1, 1]]\n", 7, "found '.nan'"},
      {idle + "color\n        keys:\n          - [0, [1, 3, 1, 1]]\n", 7, "colour values go from 0 to 1"},
      {"states:\n  Idle:\n    length: .inf\n", 3, "found '.inf'"},
      {"states:\n  Idle:\n    length: 1e5\n", 3, "at most 3600 seconds"},
      {"states:\n  Idle:\n    length: .nan\n", 3, "found '.nan'"},
      {manyStates, 2, "at most 10000"},
  };
  for (const Case& c : cases) {
    // Cut to 300 characters because the alias case is a very long text.
    SCOPED_TRACE(c.text.substr(0, 300));
    AnimationLibrary lib(animtest::SpriteId);
    try {
      // The third argument is only a name for error messages; no such file is read.
      lib.Add("Bad", c.text, "Bad.yaml");
      ADD_FAILURE() << "loaded without an error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "Bad.yaml");
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(ControllerLoad, MissingFileIsAContentError) {
  AnimationLibrary lib(animtest::SpriteId);
  EXPECT_THROW(lib.LoadFile(DD_TEST_FIXTURES "/anim/NoSuchFile.yaml"), ContentError);
  EXPECT_THROW(lib.Add("Empty", ""), ContentError);
  // a pipe would block the read for ever
  const std::string pipe =
      (std::filesystem::temp_directory_path() / ("dd-anim-pipe-" + std::to_string(getpid()) + ".yaml")).string();
  // Must succeed before going on: without the pipe, LoadFile would throw for a missing file and
  // the check would pass for the wrong reason. The process id in the name keeps parallel runs
  // apart.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_THROW(lib.LoadFile(pipe), ContentError);
  // Reached even when the check above fails, as EXPECT does not leave the test, so no pipe stays
  // in the temporary folder.
  unlink(pipe.c_str());
}

TEST(ControllerLoad, AnimatorFieldsFromContent) {
  AnimationLibrary lib(animtest::SpriteId);
  lib.LoadDirectory(DD_TEST_FIXTURES "/anim");
  ComponentRegistry reg;
  RegisterAnimComponents(reg);
  LoadContext ctx;
  ctx.file = "Scene.yaml";
  // Lets the loader check controller names against this library. The lambda holds a reference, so
  // lib must outlive the uses of ctx.
  ctx.animationExists = [&](const std::string& n) { return lib.Has(n); };

  YAML::Node type = YAML::Load("Animator");
  auto made = reg.Create("Animator", type, YAML::Load("{Controller: Hero, enabled: false}"), ctx);
  auto* a = dynamic_cast<Animator*>(made.get());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Controller, "Hero");
  EXPECT_FALSE(a->Enabled());

  try {
    reg.Create("Animator", type, YAML::Load("\n\n{Controller: Villain}"), ctx);
    ADD_FAILURE() << "an unknown controller was accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.Line(), 3);
    EXPECT_NE(std::string(e.what()).find("Villain"), std::string::npos);
  }
}

}  // namespace
