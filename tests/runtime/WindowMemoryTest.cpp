/*
 * Checks how WindowMemory picks the opening shape from stored settings, the usable screen size and
 * an optional asked-for size, and what Save writes back. Cases fill an in-memory SettingsStore
 * through StoreWith and build a WindowMemory on it. They then compare Start, or the raw keys that
 * Read returns after Save.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/WindowMemory.h"
#include "engine/store/SettingsStore.h"

namespace engine {
namespace {

constexpr WindowShape kDefault{540, 960, false};

// What a store holds for the three keys; absent fields stay out of it.
struct Stored {
  std::optional<int> width, height, fullscreen;
};

std::unique_ptr<SettingsStore> StoreWith(const Stored& s) {
  auto store = SettingsStore::OpenInMemory([](const std::string&) {});
  if (s.width) store->SetInt(WindowMemory::kWidthKey, *s.width);
  if (s.height) store->SetInt(WindowMemory::kHeightKey, *s.height);
  if (s.fullscreen) store->SetInt(WindowMemory::kFullscreenKey, *s.fullscreen);
  return store;
}

// A missing width or height reads as -1, which no expected shape holds, so a key that was not
// saved shows up. A missing full-screen key reads as false, as does a value other than 1.
WindowShape Read(const SettingsStore& s) {
  return {s.GetInt(WindowMemory::kWidthKey, -1), s.GetInt(WindowMemory::kHeightKey, -1),
          s.GetInt(WindowMemory::kFullscreenKey, -1) == 1};
}

TEST(WindowMemory, OpensAsLeftWhenThatFitsTheScreenElseAtTheDefault) {
  struct Case {
    const char* what;
    Stored stored;
    int usableWidth, usableHeight;
    WindowShape start;
  };
  // Size and full screen are judged apart: 1800x1500 is too tall for 1080, so both sides go back
  // to 540x960 while full screen stays. With the screen unknown (0x0), 3000x2000 is kept but a
  // width of 9000 is still refused.
  const std::vector<Case> cases = {
      {"never stored", {}, 1920, 1080, kDefault},
      {"remembered", {700, 1000, 0}, 1920, 1080, {700, 1000, false}},
      {"remembered full screen", {700, 1000, 1}, 1920, 1080, {700, 1000, true}},
      {"only a width", {700, {}, {}}, 1920, 1080, kDefault},
      {"zero", {0, 0, 0}, 1920, 1080, kDefault},
      {"negative", {-700, 1000, 0}, 1920, 1080, kDefault},
      {"tiny", {10, 10, 0}, 1920, 1080, kDefault},
      {"huge", {2000000000, 2000000000, 0}, 1920, 1080, kDefault},
      {"from a bigger screen, full screen kept", {1800, 1500, 1}, 1920, 1080, {540, 960, true}},
      {"the screen's own size", {1920, 1080, 0}, 1920, 1080, {1920, 1080, false}},
      {"screen unknown", {3000, 2000, 0}, 0, 0, {3000, 2000, false}},
      {"screen unknown, huge", {9000, 2000, 0}, 0, 0, kDefault},
      {"full screen of another value", {700, 1000, 7}, 1920, 1080, {700, 1000, false}},
  };
  for (const Case& c : cases) {
    auto store = StoreWith(c.stored);
    EXPECT_EQ(WindowMemory(*store, kDefault, c.usableWidth, c.usableHeight, std::nullopt).Start(), c.start) << c.what;
  }
}

TEST(WindowMemory, KeepsWhatThePlayerChanged) {
  // Without a size on the command line the window is kept as it is at the end.
  auto store = StoreWith({});
  WindowMemory plain(*store, kDefault, 1920, 1080, std::nullopt);
  plain.Save(*store, {800, 900, true});
  EXPECT_EQ(Read(*store), (WindowShape{800, 900, true}));

  // Erasing the game's data mid-run takes the keys; the window is still kept.
  WindowMemory again(*store, kDefault, 1920, 1080, std::nullopt);
  store->DeleteAll();
  // The shape was read when the object was built, so Start still gives 800x900 full screen after
  // the keys are gone. Save must write it although it equals the starting shape.
  again.Save(*store, again.Start());
  EXPECT_EQ(Read(*store), (WindowShape{800, 900, true}));
}

TEST(WindowMemory, ASizeFromTheCommandLineIsAOneOff) {
  const WindowShape asked{1000, 700, false};
  struct Case {
    const char* what;
    WindowShape atEnd;
    WindowShape kept;
  };
  // Stored is 800x900 in a window. Ending at the asked 1000x700 leaves that size stored, and going
  // full screen changes only the flag; a real resize to 1100x750 replaces the size.
  const std::vector<Case> cases = {
      {"left alone", asked, {800, 900, false}},
      {"resized", {1100, 750, false}, {1100, 750, false}},
      {"put full screen", {1000, 700, true}, {800, 900, true}},
  };
  for (const Case& c : cases) {
    auto store = StoreWith({800, 900, 0});
    WindowMemory memory(*store, kDefault, 1920, 1080, asked);
    EXPECT_EQ(memory.Start(), asked) << c.what << ": the asked size opens in a window";
    memory.Save(*store, c.atEnd);
    EXPECT_EQ(Read(*store), c.kept) << c.what;
  }
}

}  // namespace
}  // namespace engine
