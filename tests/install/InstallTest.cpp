// Installs this build into a folder of its own, as a package would, and checks that the
// installed game stands on its own: it starts from anywhere on the data beside it, and the
// menu entry, software-centre record and icons are what a desktop expects.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Ran {
  int code = -1;
  std::string out;
};

Ran Shell(const std::string& cmd) {
  Ran r;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

bool Have(const std::string& tool) { return Shell("command -v " + tool + " >/dev/null").code == 0; }

std::string Read(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Installed : public ::testing::Test {
 protected:
  fs::path root = fs::temp_directory_path() / ("discduel-install-" + std::to_string(::getpid()));
  fs::path dest = root / "dest";
  fs::path usr = dest / "usr";

  void SetUp() override {
    fs::remove_all(root);
    fs::create_directories(root / "elsewhere");
    const Ran r = Shell("DESTDIR='" + dest.string() + "' '" DD_CMAKE_COMMAND "' --install '" DD_BINARY_DIR
                        "' --prefix /usr");
    ASSERT_EQ(r.code, 0) << r.out;
  }
  void TearDown() override { fs::remove_all(root); }

  // The installed program, started from a folder that holds nothing of the game.
  Ran Play(const std::string& args) {
    return Shell("cd '" + (root / "elsewhere").string() + "' && env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                 (usr / "games/discduel").string() + "' --data-dir data " + args);
  }
};

TEST_F(Installed, StartsFromAnotherFolderOnTheDataBesideIt) {
  const fs::path data = usr / "share/discduel";
  ASSERT_TRUE(fs::is_directory(data / "content/Scenes"));
  ASSERT_FALSE(fs::is_empty(data / "pictures"));
  EXPECT_FALSE(fs::exists(data / "pictures/baked.stamp"));  // the build's own bookkeeping stays behind

  const Ran game = Play("--headless --frames 60 --stats");
  ASSERT_EQ(game.code, 0) << game.out;
  EXPECT_NE(game.out.find("frames=60"), std::string::npos) << game.out;

  // a scene only the installed copy has: the source tree the build came from cannot stand in
  std::ofstream(data / "content/Scenes/OnlyInstalled.yaml")
      << "objects:\n  - name: Camera\n    components:\n      - Camera: {OrthographicSize: 3.6}\n";
  const Ran own = Play("--headless --frames 60 --stats --scene OnlyInstalled");
  ASSERT_EQ(own.code, 0) << own.out;
  EXPECT_NE(own.out.find("scene=OnlyInstalled frames=60"), std::string::npos) << own.out;

  // and --content still goes over the install
  const Ran other = Play("--headless --frames 1 --content '" + (root / "none").string() + "'");
  EXPECT_EQ(other.code, 2) << other.out;
  EXPECT_NE(other.out.find("none' not found"), std::string::npos) << other.out;
}

TEST_F(Installed, MenuEntryRecordIconsAndManualAreInPlace) {
  const fs::path entry = usr / "share/applications/org.discduel.DiscDuel.desktop";
  const fs::path record = usr / "share/metainfo/org.discduel.DiscDuel.metainfo.xml";
  const std::string text = Read(entry);
  // the menu starts the program by its installed path, with no other file needed
  EXPECT_NE(text.find("\nExec=/usr/games/discduel\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nIcon=discduel\n"), std::string::npos) << text;
  EXPECT_EQ(::access((usr / "games/discduel").c_str(), X_OK), 0);
  EXPECT_TRUE(fs::is_regular_file(usr / "share/man/man6/discduel.6"));
  EXPECT_NE(Read(usr / "share/icons/hicolor/scalable/apps/discduel.svg").find("<svg"), std::string::npos);

  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    const std::string png = Read(usr / "share/icons/hicolor" / dim / "apps/discduel.png");
    ASSERT_GE(png.size(), 24u) << dim;
    EXPECT_EQ(png.substr(1, 3), "PNG") << dim;
    auto be32 = [&](size_t at) {
      return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
             (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), size) << dim << " width";
    EXPECT_EQ(be32(20), size) << dim << " height";
  }

  if (Have("desktop-file-validate")) {
    const Ran r = Shell("desktop-file-validate '" + entry.string() + "'");
    EXPECT_TRUE(r.code == 0 && r.out.empty()) << r.out;
  }
  if (Have("appstreamcli")) {
    const Ran r = Shell("appstreamcli validate --no-net '" + record.string() + "'");
    EXPECT_EQ(r.code, 0) << r.out;
  }
  if (!Have("desktop-file-validate") || !Have("appstreamcli"))
    GTEST_SKIP() << "a validator is not installed (Debian: desktop-file-utils, appstream)";
}

}  // namespace
