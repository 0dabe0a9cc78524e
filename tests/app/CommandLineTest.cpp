#include <gtest/gtest.h>

#include "app/CommandLine.h"

using app::ParseCommandLine;

TEST(CommandLine, ReadsTheWholeContract) {
  auto r = ParseCommandLine({"--scene", "Map01", "--set", "Opponent=2", "--set", "Name=\"Bob\"", "--set=MaxScore=12",
                             "--data-dir", "d", "--seed", "42", "--headless", "--frames", "600", "--until-match-end",
                             "--screenshot", "s.png", "--ai-p1=hard", "--input", "in.txt", "--record", "out.txt",
                             "--content", "c", "--stats", "--window", "720x1280"});
  ASSERT_EQ(r.error, "");
  const auto& o = r.options;
  EXPECT_EQ(o.scene, "Map01");
  ASSERT_EQ(o.sets.size(), 3u);
  EXPECT_EQ(std::get<int>(o.sets[0].second), 2);
  EXPECT_EQ(std::get<std::string>(o.sets[1].second), "Bob");
  EXPECT_EQ(std::get<int>(o.sets[2].second), 12);
  EXPECT_EQ(*o.seed, 42u);
  EXPECT_TRUE(o.headless && o.untilMatchEnd && o.stats && o.aiP1);
  EXPECT_EQ(*o.frames, 600);
  EXPECT_EQ(o.aiP1Level, 2);
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.input, "in.txt");
  EXPECT_EQ(o.record, "out.txt");
  EXPECT_EQ(o.content, "c");
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
}

TEST(CommandLine, BareAiOptionKeepsTheStoredDifficulty) {
  auto r = ParseCommandLine({"--ai-p1"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.aiP1);
  EXPECT_EQ(r.options.aiP1Level, -1);
}

TEST(CommandLine, BadArgumentsAreNamed) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},         {"--frames"},          {"--frames", "x"},    {"--frames", "-3"}, {"--seed", "1.5"},
      {"--set", "nokey"},  {"--set", "=3"},       {"--ai-p1=expert"},   {"--scene"},        {"--headless=1"},
      {"stray"},           {"--set", "A=99999999999"}, {"--window", "540"}, {"--window", "0x960"},
      {"--window", "540x99999"}, {"--window", "ax b"},
  };
  for (const auto& args : bad) {
    auto r = ParseCommandLine(args);
    EXPECT_NE(r.error, "") << args[0];
  }
}
