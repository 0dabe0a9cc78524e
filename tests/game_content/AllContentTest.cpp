#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "support/TestGame.h"

using testing_support::TestGame;

// Every scene and template of content/ parses and builds with the game's components.
TEST(AllContent, EverySceneAndTemplateBuilds) {
  TestGame game;
  auto& content = game.E().Content();
  EXPECT_FALSE(content.SceneNames().empty());
  EXPECT_FALSE(content.TemplatePaths().empty());
  try {
    content.ValidateAll(game.Svc());
  } catch (const engine::ContentError& e) {
    FAIL() << e.what();
  }
}

// Every scene also loads and runs a few frames on its own.
TEST(AllContent, EverySceneRuns) {
  TestGame probe;
  for (const auto& name : probe.E().Content().SceneNames()) {
    SCOPED_TRACE(name);
    TestGame game;
    game.Load(name);
    game.Run(3);
    EXPECT_GT(game.Scene().Count(), 0u);
  }
}
