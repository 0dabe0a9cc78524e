/*
 * Feeds pad layouts to ControllerDatabase as text and as files, then checks the counts it returns,
 * the line it logs and whether SDL now knows each GUID. The layouts live in SDL's global state, so
 * the fixture starts SDL before each test and quits it afterwards, which keeps one test's layouts
 * out of the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/ControllerDatabase.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ControllerDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    dir_ = fs::temp_directory_path() / ("dd-pads-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    SDL_Quit();
    fs::remove_all(dir_);
  }
  static bool Known(const char* guid) {
    // SDL returns an allocated string that the caller must free, or null when it has no layout for
    // the GUID.
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    SDL_free(mapping);
    return mapping != nullptr;
  }
  std::string Write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned. Binary mode keeps line ends as given.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }

  fs::path dir_;
  std::vector<std::string> log_;
  std::function<void(const std::string&)> logFn_ = [this](const std::string& l) { log_.push_back(l); };
};

constexpr const char* kHere = "03000000aa0100000b00000001000000";
constexpr const char* kAnywhere = "03000000aa0200000b00000001000000";
constexpr const char* kElsewhere = "03000000aa0300000b00000001000000";

TEST_F(ControllerDatabaseTest, TakesThisSystemsLinesAndSkipsTheRest) {
  const std::string here = SDL_GetPlatform();
  // Differs from the running system on each platform: Windows when on Linux, Linux everywhere
  // else.
  const std::string elsewhere = here == "Linux" ? "Windows" : "Linux";
  const std::string text = std::string("# pads of the house\n\n") +
                           kHere + ",Here Pad,a:b0,b:b1,leftx:a0,platform:" + here + ",\r\n" +
                           "  " + kAnywhere + ",Anywhere Pad,a:b0,b:b1  \n" +
                           kElsewhere + ",Elsewhere Pad,a:b0,platform:" + elsewhere + ",\n" +
                           "not a layout at all\n" +
                           "\x01\x02\xff garbage\n";
  const auto r = ControllerDatabase::AddFromText(text);
  EXPECT_EQ(r.added, 2);
  EXPECT_EQ(r.otherSystem, 1);
  EXPECT_EQ(r.bad, 2);
  // The comment and the blank line are not bad but still count as lines: the pads are on 3 to 5,
  // so the first bad line is 6.
  EXPECT_EQ(r.firstBadLine, 6);
  EXPECT_FALSE(r.firstBadReason.empty());
  EXPECT_TRUE(Known(kHere));
  EXPECT_TRUE(Known(kAnywhere));
  EXPECT_FALSE(Known(kElsewhere));
}

TEST_F(ControllerDatabaseTest, AFileIsReadWithOneLogLineAndNeverBreaksTheStart) {
  struct Case {
    const char* what;
    std::string path;
    std::vector<std::string> logHas;  // empty: nothing logged
  };
  // A path that exists but is no readable file must be logged, unlike a missing one, which stays
  // silent.
  fs::create_directories(dir_ / "folder.txt");
  const std::vector<Case> cases = {
      {"missing", (dir_ / "none.txt").string(), {}},
      {"sound", Write("good.txt", std::string(kHere) + ",Here Pad,a:b0\n"), {"good.txt", "1 pad layouts read"}},
      {"broken", Write("broken.txt", std::string(kAnywhere) + ",Pad,a:b0\n\nbroken\n"),
       {"broken.txt", "1 pad layouts read", "1 lines are not pad layouts", "line 3"}},
      {"a folder", (dir_ / "folder.txt").string(), {"folder.txt", "cannot be read"}},
  };
  for (const Case& c : cases) {
    // The cases share one log, so each starts from an empty one.
    log_.clear();
    ControllerDatabase::AddFromFile(c.path, logFn_);
    if (c.logHas.empty()) {
      EXPECT_TRUE(log_.empty()) << c.what;
      continue;
    }
    // Stops here unless there is exactly one line, since log_[0] is read below.
    ASSERT_EQ(log_.size(), 1u) << c.what;
    for (const std::string& words : c.logHas)
      EXPECT_NE(log_[0].find(words), std::string::npos) << c.what << ": " << log_[0];
  }
}

}  // namespace
}  // namespace engine
