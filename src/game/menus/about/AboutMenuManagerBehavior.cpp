/*
 * Runs the about screen: Start looks up the three headings and their texts once and keeps their
 * ids, then a routine slides them in one by one. The page can be reached in two ways, a touch seen
 * by Update or the bound link button, and both end in OpenPage.
 */
#include "game/menus/about/AboutMenuManagerBehavior.h"

#include <array>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/store/SettingsStore.h"
#include "game/menus/about/MenuTouchHelpers.h"
#include "game/state/Keys.h"
#include "game/ui/MenuLookup.h"

namespace game {
namespace {
// A missing object gives an empty id instead of a null access.
engine::ObjectId IdOf(const engine::SceneObject* o) { return o ? o->Id() : engine::ObjectId{}; }
}  // namespace

void AboutMenuManagerBehavior::Start() {
  engine::Scene& scene = GetScene();
  _who = IdOf(scene.Find("Who"));
  _what = IdOf(scene.Find("What"));
  _why = IdOf(scene.Find("Why"));
  _whoContent = IdOf(scene.Find("WhoContent"));
  _whatContent = IdOf(scene.Find("WhatContent"));
  _whyContent = IdOf(scene.Find("WhyContent"));
  // the visible link in the band: keys and pads reach the page through it
  BindButton(scene, "PageLinkBackground", [this] { OpenPage(); });
  // The routine reads the stored ids, so it starts only after all six lookups.
  StartRoutine(InitiateLeft());
}

engine::Routine AboutMenuManagerBehavior::InitiateLeft() {
  const std::array<std::pair<engine::ObjectId, const char*>, 6> rows = {{
      {_who, "CharSelLeftToRight"},
      {_whoContent, "LeftOut-RightMiddle"},
      {_what, "CharSelLeftToRight"},
      {_whatContent, "LeftOut-RightMiddle"},
      {_why, "CharSelLeftToRight"},
      {_whyContent, "LeftOut-RightMiddle"},
  }};
  for (size_t i = 0; i < rows.size(); ++i) {
    PlayState(*this, rows[i].first, rows[i].second);
    // There is no wait after the last row: six rows make five waits, so the last one starts about
    // 0.25 after the first.
    if (i + 1 < rows.size()) co_await engine::Wait(0.05);
  }
}

void AboutMenuManagerBehavior::Update() {
  // Touches on menu buttons are left out here; otherwise a press on the link could open the page
  // twice, as the finger lands and again as the button fires.
  const auto touch = NewTouchOffButtons(*this);
  if (touch && touch->y > kTopBandY) OpenPage();
}

void AboutMenuManagerBehavior::OpenPage() const {
  engine::Device* device = Svc().device;
  if (!device) return;
  // The default address is used both without a store and when nothing is stored under the key.
  const std::string url = Svc().store ? Svc().store->GetString(keys::AboutPageUrl, kDefaultPageUrl) : kDefaultPageUrl;
  device->OpenURL(url);  // a stored address of any other kind is refused there, with its line
}

}  // namespace game
