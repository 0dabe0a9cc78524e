/*
 * Checks which content and pictures folders FindContent picks from the program's folder, the
 * install path relative to it, the build's own folders and a folder given on the command line.
 * Tree makes real directories, because an install is chosen only where it exists on disk. A second
 * test looks at the places the running test program reports for itself.
 */
#include "engine/runtime/ContentPaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;
using engine::ContentPlaces;
using engine::FindContent;

namespace {

// An install tree (prefix/games/prog, prefix/share/prog/content) and a build's own folders.
struct Tree {
  fs::path root = fs::temp_directory_path() / ("content-paths-" + std::to_string(::getpid()));
  Tree() {
    fs::create_directories(root / "prefix/games");
    // No pictures folder is made here, yet the cases expect the installed pictures path: it
    // follows from the install being found.
    fs::create_directories(root / "prefix/share/prog/content");
    fs::create_directories(root / "bare/games");  // a program with nothing installed beside it
  }
  ~Tree() { fs::remove_all(root); }
};

}  // namespace

TEST(ContentPaths, InstallBesideTheProgramThenTheBuildThenTheCommandLine) {
  Tree t;
  const std::string installed = (t.root / "prefix/share/prog").string();
  struct Case {
    const char* what;
    std::string programDir, choice, content, pictures;
  };
  const Case cases[] = {
      {"installed", (t.root / "prefix/games/").string(), "", installed + "/content", installed + "/pictures"},
      {"installed, folder without its slash", (t.root / "prefix/games").string(), "", installed + "/content",
       installed + "/pictures"},
      {"nothing installed: the build's", (t.root / "bare/games/").string(), "", "/src/content", "/build/pictures"},
      {"program folder unknown", "", "", "/src/content", "/build/pictures"},
      {"--content over the install", (t.root / "prefix/games/").string(), "/mine", "/mine", installed + "/pictures"},
      {"--content over the build", "", "/mine", "/mine", "/build/pictures"},
  };
  for (const Case& c : cases) {
    // From prefix/games the relative part leads to prefix/share/prog. The expected paths hold no
    // "..", so the result must come back already resolved.
    const ContentPlaces places{c.programDir, "../share/prog", "/src/content", "/build/pictures"};
    const auto found = FindContent(places, c.choice);
    EXPECT_EQ(found.content, c.content) << c.what;
    EXPECT_EQ(found.pictures, c.pictures) << c.what;
  }
}

TEST(ContentPaths, ThisProgramKnowsItsOwnFolder) {
  const ContentPlaces p = engine::ProgramContentPlaces();
  EXPECT_FALSE(p.programDir.empty());
  EXPECT_TRUE(fs::is_directory(p.programDir));
  EXPECT_FALSE(p.installData.empty());
}
