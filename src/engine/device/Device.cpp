/*
 * Screens links before they reach the platform and notes what was asked of the device. OpenURL
 * tests the address, records it, then calls the virtual Open, so a derived class supplies only
 * that last step. Vibrate works the other way round: SdlDevice calls the base for the record and
 * then rumbles.
 */
#include "engine/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

void Device::Vibrate(int64_t milliseconds) {
  if (milliseconds > 0) vibrations.push_back(milliseconds);
}

bool Device::IsAllowedURL(const std::string& url) {
  auto printable = [](const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c > 32 && c < 127; });
  };
  const std::string https = "https://";
  if (url.size() > https.size() && url.compare(0, https.size(), https) == 0) return printable(url);
  const std::string store = "market://details?id=";
  if (url.size() > store.size() && url.compare(0, store.size(), store) == 0) {
    std::string id = url.substr(store.size());
    return std::all_of(id.begin(), id.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
  }
  return false;
}

bool Device::OpenURL(const std::string& url) {
  if (!IsAllowedURL(url)) {
    Log("refused to open '" + url + "': only https:// and store links are opened");
    return false;
  }
  // Recorded before the hand-over, so the entry stays even when Open fails.
  openedUrls.push_back(url);
  return Open(url);
}

bool Device::Open(const std::string& url) { return true; }

void SdlDevice::Vibrate(int64_t milliseconds) {
  Device::Vibrate(milliseconds);
  if (milliseconds <= 0) return;
  // 60000 becomes 5000; capping in 64 bits first keeps the cast to Uint32 from wrapping.
  Uint32 ms = static_cast<Uint32>(std::min<int64_t>(milliseconds, 5000));
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* pad = SDL_GameControllerFromPlayerIndex(i))
      SDL_GameControllerRumble(pad, 0x7000, 0xB000, ms);
  }
}

bool SdlDevice::Open(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine
