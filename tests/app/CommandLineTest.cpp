/*
 * Calls the parser directly with argument lists and checks both outcomes: accepted arguments fill
 * the options and leave the error empty, refused ones set the error. The last test then compares
 * the parser's option names with the usage text and the manual page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"

using app::ParseCommandLine;

TEST(CommandLine, ReadsTheWholeContract) {
  // Values are given both as the next argument and after an equals sign. Quotes make a set value a
  // string while bare digits make it an int; std::get throws if the wrong kind was stored.
  auto r = ParseCommandLine({"--scene", "Map01", "--set", "Opponent=2", "--set", "Name=\"Bob\"", "--set=MaxScore=12",
                             "--data-dir", "d", "--seed", "42", "--headless", "--frames", "600", "--until-match-end",
                             "--screenshot", "s.png", "--ai-p1=hard", "--input", "in.txt", "--record", "out.txt",
                             "--content", "c", "--stats", "--window", "720x1280"});
  ASSERT_EQ(r.error, "");
  const auto& o = r.options;
  EXPECT_EQ(o.scene, "Map01");
  // The size is asserted first because the checks below index the sets in command-line order.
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
  // -1 means no level was given, distinct from the 2 that hard yields.
  EXPECT_EQ(r.options.aiP1Level, -1);
}

TEST(CommandLine, BadArgumentsAreNamed) {
  // The lists cover unknown names, missing or malformed values, a value on a plain flag and
  // numbers out of range: 99999999999 does not fit a 32-bit int, and 0x960 has a zero width.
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

// The help and the manual page are written by hand; an option the parser takes must reach
// both, and neither may offer one the parser refuses.
TEST(CommandLine, HelpAndManualListEveryOption) {
  std::ifstream in(std::string(DD_CONTENT_DIR_TEST) + "/../docs/discduel.6");
  ASSERT_TRUE(in) << "docs/discduel.6";
  std::stringstream man;
  man << in.rdbuf();
  const std::string usage = app::Usage();
  // Finds the word only as a whole: a longer option that merely begins with it does not count, so
  // the search moves on one character and tries again.
  auto listed = [](const std::string& text, const std::string& word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const size_t end = at + word.size();
      const bool startsWord = at == 0 || text[at - 1] == ' ' || text[at - 1] == ',';
      const bool endsWord =
          end == text.size() || (!std::isalnum(static_cast<unsigned char>(text[end])) && text[end] != '-');
      if (startsWord && endsWord) return true;
    }
    return false;
  };
  auto manWord = [](const std::string& option) {  // roff writes each hyphen as \-
    std::string out;
    for (char c : option) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
  };
  for (const std::string& option : app::OptionNames()) {
    EXPECT_TRUE(listed(usage, option)) << option << " is missing from --help";
    EXPECT_TRUE(man.str().find(manWord(option)) != std::string::npos) << option << " is missing from the manual";
    // The value 1 suits only some options, so other errors are accepted here; only the
    // unknown-option message fails.
    const auto r = ParseCommandLine({option, "1"});
    EXPECT_EQ(r.error.find("unknown option '" + option + "'"), std::string::npos) << r.error;
  }
  std::istringstream words(usage);
  for (std::string w; words >> w;) {
    if (w.rfind("-", 0) != 0) continue;
    // Cuts off value syntax and punctuation, so --ai-p1[=LEVEL] would be looked up as --ai-p1.
    w = w.substr(0, w.find_first_of("[=,)"));
    // Comparing these iterators requires OptionNames to return the same container on each call.
    EXPECT_NE(std::find(app::OptionNames().begin(), app::OptionNames().end(), w), app::OptionNames().end())
        << "--help offers " << w << ", which the parser refuses";
  }
}
