/*
 * Chooses the window's shape at start and stores what changed by the end. The constructor takes an
 * asked size first, then a stored one that fits, then the default; Save compares the final shape
 * with the stored one, or with the start shape when a size was asked for.
 */
#include "engine/runtime/WindowMemory.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace engine {

namespace {

WindowShape Read(const SettingsStore& store) {
  return {store.GetInt(WindowMemory::kWidthKey, 0), store.GetInt(WindowMemory::kHeightKey, 0),
          store.GetInt(WindowMemory::kFullscreenKey, 0) == 1};
}

// With 1920 x 1080 usable, 1280 x 720 fits and 1280 x 1440 does not. With the room unknown, 8192
// per side is the limit.
bool Fits(int width, int height, int usableWidth, int usableHeight) {
  if (width < WindowMemory::kSmallest || height < WindowMemory::kSmallest) return false;
  if (usableWidth <= 0 || usableHeight <= 0) return width <= 8192 && height <= 8192;
  return width <= usableWidth && height <= usableHeight;
}

}  // namespace

WindowMemory::WindowMemory(const SettingsStore& store, WindowShape defaults, int usableWidth, int usableHeight,
                           std::optional<WindowShape> asked)
    : asked_(asked.has_value()) {
  const WindowShape stored = Read(store);
  if (asked) {
    start_ = {asked->width, asked->height, false};
    return;
  }
  if (Fits(stored.width, stored.height, usableWidth, usableHeight)) {
    start_ = stored;
  } else {
    // Only the size is rejected; the stored full-screen choice still holds.
    start_ = {defaults.width, defaults.height, stored.fullscreen};
  }
}

void WindowMemory::Save(SettingsStore& store, const WindowShape& now) const {
  // Read again: erasing the game's data during the run takes these keys too, and the
  // window is not among what a player erases.
  const WindowShape before = asked_ ? start_ : Read(store);
  std::vector<std::pair<std::string, SettingsStore::Value>> changed;
  if (now.width != before.width || now.height != before.height) {
    changed.emplace_back(kWidthKey, now.width);
    changed.emplace_back(kHeightKey, now.height);
  }
  // A missing key reads as windowed, so a windowed first run shows no difference and needs the
  // HasKey test to get written.
  if (now.fullscreen != before.fullscreen || (!asked_ && !store.HasKey(kFullscreenKey)))
    changed.emplace_back(kFullscreenKey, now.fullscreen ? 1 : 0);
  if (!changed.empty()) store.SetValues(changed);
}

}  // namespace engine
