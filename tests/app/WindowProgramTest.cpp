// The remembered window, run through the real program in a window of the offscreen driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ProgramRunner.h"

namespace fs = std::filesystem;

namespace {

using program_test::RunProgram;

// The offscreen window loads a GL library whose strings outlive the program (see ProgramTest).
constexpr const char* kWindowEnv = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";

// Reads the size straight from the fixed start of a PNG: 8 signature bytes, then the header
// chunk's length and type, which put the width at byte 16 and the height at byte 20. A missing or
// short file leaves zeros in the buffer, which match no expected size.
std::pair<int, int> PngSize(const fs::path& png) {
  std::ifstream in(png, std::ios::binary);
  unsigned char b[24] = {};
  in.read(reinterpret_cast<char*>(b), sizeof b);
  // PNG integers are big-endian: 00 00 02 58 gives 2 * 256 + 88 = 600.
  auto at = [&](int i) { return (b[i] << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]; };
  return {at(16), at(20)};
}

TEST(WindowProgram, OpensAsLeftUnlessTheCommandLineSaysOtherwise) {
  const fs::path dir = fs::temp_directory_path() / ("dd-window-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string data = " --data-dir " + dir.string();
  // Asks a separate run for the value on disk, and drops the last character of its output so that
  // the bare value is compared.
  auto stored = [&](const char* key) {
    std::string out = RunProgram("--get " + std::string(key) + data, "SDL_VIDEODRIVER=offscreen", "2>/dev/null").out;
    return out.empty() ? out : out.substr(0, out.size() - 1);
  };
  struct Case {
    const char* what;
    std::string args;
    std::pair<int, int> shot;
    std::string widthAfter, heightAfter;
  };
  // The order matters, since all cases share one data directory: the second expects the 600 by 700
  // that the first stored.
  const std::vector<Case> cases = {
      {"remembered", "--set WindowWidth=600 --set WindowHeight=700", {600, 700}, "600", "700"},
      {"the command line's size is a one-off", "--window 500x400", {500, 400}, "600", "700"},
      {"headless leaves the window alone", "--headless --set WindowWidth=7 --set WindowHeight=0", {540, 960}, "7",
       "0"},
      {"nonsense opens the default, which is kept", "--set WindowHeight=99999", {540, 960}, "540", "960"},
  };
  for (const Case& c : cases) {
    const fs::path png = dir / "shot.png";
    // Without this a run that wrote no picture would be measured by the one before.
    fs::remove(png);
    auto r = RunProgram("--scene Map01 --frames 2 --screenshot " + png.string() + data + " " + c.args, kWindowEnv);
    ASSERT_EQ(r.code, 0) << c.what << ": " << r.out;
    EXPECT_EQ(PngSize(png), c.shot) << c.what;
    EXPECT_EQ(stored("WindowWidth"), c.widthAfter) << c.what;
    EXPECT_EQ(stored("WindowHeight"), c.heightAfter) << c.what;
    EXPECT_EQ(stored("WindowFullscreen"), "0") << c.what;
  }
  fs::remove_all(dir);
}

}  // namespace
