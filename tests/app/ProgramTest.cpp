// The program's command-line contract, run as a real child process.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "ProgramRunner.h"

namespace fs = std::filesystem;

namespace {

using program_test::Result;
using program_test::RunProgram;

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dd-program-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Data() const { return " --data-dir " + dir_.string(); }
  fs::path dir_;
};

}  // namespace

TEST_F(Program, BadArgumentsGiveOneLineAndTheUsage) {
  for (const char* args : {"--bogus", "--frames", "--frames=x", "--ai-p1=expert", "--set nokey"}) {
    Result r = RunProgram(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.out.find("discduel: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("usage: discduel"), std::string::npos) << r.out;
  }
}

TEST_F(Program, VersionAndHelp) {
  EXPECT_EQ(RunProgram("--version").code, 0);
  Result h = RunProgram("--help");
  EXPECT_EQ(h.code, 0);
  EXPECT_NE(h.out.find("--screenshot FILE"), std::string::npos);
}

TEST_F(Program, SettingsWrittenWithSetAreKeptAndReadWithGet) {
  Result r = RunProgram("--headless --frames 1" + Data() + " --set Opponent=2 --set Nick=\\\"Zed\\\"");
  ASSERT_EQ(r.code, 0) << r.out;
  Result i = RunProgram("--get Opponent" + Data());
  EXPECT_EQ(i.code, 0);
  EXPECT_EQ(i.out, "2\n");
  Result s = RunProgram("--get Nick" + Data());
  EXPECT_EQ(s.out, "Zed\n");
  EXPECT_EQ(RunProgram("--get Missing" + Data()).code, 1);
}

// The first launch of an install empties what an earlier install left behind, but what
// that same launch was asked to write stays; a later launch keeps everything.
TEST_F(Program, TheFirstLaunchWipesAnEarlierInstallButKeepsThisLaunchsSettings) {
  // an earlier install's progress, from a run that never showed the game's first screen
  ASSERT_EQ(RunProgram("--headless --scene Map01 --frames 1" + Data() + " --set Catch=3 --set Nick=\\\"Old\\\"").code, 0);
  ASSERT_EQ(RunProgram("--get Catch" + Data()).out, "3\n");

  Result first = RunProgram("--headless --frames 2" + Data() + " --set Music=0 --set Nick=\\\"Zed\\\"");
  ASSERT_EQ(first.code, 0) << first.out;
  EXPECT_EQ(RunProgram("--get Catch" + Data()).code, 1) << "the earlier progress is gone";
  EXPECT_EQ(RunProgram("--get Music" + Data()).out, "0\n");
  EXPECT_EQ(RunProgram("--get Nick" + Data()).out, "Zed\n");
  EXPECT_EQ(RunProgram("--get FirstTime" + Data()).out, "0\n");

  ASSERT_EQ(RunProgram("--headless --frames 2" + Data() + " --set Effects=0").code, 0);
  EXPECT_EQ(RunProgram("--get Music" + Data()).out, "0\n");
  EXPECT_EQ(RunProgram("--get Effects" + Data()).out, "0\n");
  EXPECT_EQ(RunProgram("--get Nick" + Data()).out, "Zed\n");
}

TEST_F(Program, HeadlessScreenshotWithStats) {
  std::string png = (dir_ / "court.png").string();
  Result r = RunProgram("--headless --scene Map01 --frames 30 --stats --seed 3" + Data() + " --screenshot " + png);
  ASSERT_EQ(r.code, 0) << r.out;
  ASSERT_TRUE(fs::exists(png));
  EXPECT_GT(fs::file_size(png), 2000u);  // a real picture, not an empty frame
  for (const char* key :
       {"scene=Map01", "frames=30", "winner=", "update_ms_mean=", "draw_ms_p99=", "intervals_over_25ms=", "peak_rss_mb="})
    EXPECT_NE(r.out.find(key), std::string::npos) << key << " in " << r.out;
}

// A window plays in real time: the pictures of a 60 Hz game come a sixtieth of a second apart
// on average, however quickly the machine could draw them.
TEST_F(Program, AWindowShowsPicturesAtTheGamesPace) {
  // The offscreen video driver's window loads a GL library that keeps a few strings at exit:
  // the sanitizer build's leak check would judge that library, not this loop.
  Result r = RunProgram("--scene Map01 --frames 60 --stats --seed 3" + Data(),
                        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0");
  ASSERT_EQ(r.code, 0) << r.out;
  auto stats = program_test::StatsOf(r.out);
  EXPECT_EQ(stats["frames"], "60");
  EXPECT_GE(std::stod(stats["interval_ms_mean"]), 15.0) << r.out;
}

TEST_F(Program, NoDisplayWithoutHeadlessSaysHowToRun) {
  Result r = RunProgram("--frames 1" + Data(), "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
}

TEST_F(Program, ContentFaultsNameFileAndLineAndExitTwo) {
  fs::path content = dir_ / "content";
  fs::copy(DD_CONTENT_DIR_TEST, content, fs::copy_options::recursive);
  std::ofstream(content / "Scenes" / "Map01.yaml") << "objects:\n  - name: A\n    components:\n      - NoSuchThing: {}\n";
  Result r = RunProgram("--headless --scene Map01 --frames 1" + Data() + " --content " + content.string());
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.out.find("Map01.yaml:4"), std::string::npos) << r.out;
  Result u = RunProgram("--headless --frames 1 --scene Map99" + Data());
  EXPECT_EQ(u.code, 2) << u.out;
  EXPECT_NE(u.out.find("Map99"), std::string::npos) << u.out;
}

// Arguments that name something unusable: one line, the right exit code, never an abort.
TEST_F(Program, UnusablePathsAndFullDisksAreOneLineErrors) {
  const std::string longName(300, 'a');
  struct Case {
    const char* what;
    std::string args;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {"a content folder name too long", "--content " + longName, 2, "content folder"},
      {"a scene name too long", "--scene " + longName, 2, "aaaa"},
      {"a folder as the input script", "--input " + dir_.string(), 2, "not a file"},
      {"a folder as the bindings", "--bindings " + dir_.string(), 2, "not a file"},
      {"a recording on a full disk", "--record /dev/full", 1, "could not write the recording"},
      {"a screenshot on a full disk", "--screenshot /dev/full", 1, "could not save the screenshot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result r = RunProgram("--headless --scene Map01 --frames 30" + Data() + " " + c.args);
    EXPECT_EQ(r.code, c.code) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("terminate called"), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
}

// SIGINT and SIGTERM stop the program whatever it is doing: starting up cold, or running
// frames (then in order, with its stats line). Headless, nothing else would ever stop it.
TEST_F(Program, StopsOnTermAndIntAtAnyMoment) {
  const fs::path data = dir_ / "data";
  const std::string args = "--headless --frames 100000000 --stats --data-dir " + data.string();
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE("signal " + std::to_string(sig) + " while starting");
    fs::remove_all(data);  // a cold start: the pictures are made again
    program_test::Child child = program_test::StartProgram(args);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(child.pid, sig);
    Result r = program_test::WaitProgram(child, 20);
    EXPECT_TRUE(r.code == 128 + sig || r.code == -sig) << r.code << ": " << r.out;
  }
  {
    SCOPED_TRACE("SIGTERM while frames run");
    fs::remove_all(data);
    std::filesystem::create_directories(data);
    // a touch in the first frame: its line in the recording shows that frames are running
    const fs::path script = dir_ / "touch.txt", recording = dir_ / "recorded.txt";
    std::ofstream(script) << "0 touch 0 down 10 10\n";
    program_test::Child child = program_test::StartProgram(args + " --input " + script.string() + " --record " +
                                                            recording.string());
    bool running = false;
    // bounded by the test's own time limit only: a busy machine may start slowly
    for (int i = 0; i < 4000 && !running; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::ifstream in(recording);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      running = text.find("touch 0 down") != std::string::npos;
    }
    if (!running) {
      kill(child.pid, SIGKILL);
      program_test::WaitProgram(child, 5);
      FAIL() << "no frame ran within 200 seconds";
    }
    kill(child.pid, SIGTERM);
    Result r = program_test::WaitProgram(child, 20);
    EXPECT_EQ(r.code, 128 + SIGTERM) << r.out;
    EXPECT_NE(r.out.find("frames="), std::string::npos) << "the stats line of an orderly stop: " << r.out;
  }
}
