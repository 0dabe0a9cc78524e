#include "game/ui/MenuFocusBehavior.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "game/ui/UiGeometry.h"

namespace game {

namespace {

constexpr const char* kFrameLayer = "Overlay";
constexpr float kShade = 0.03f;  // the dark rim around each bright side
constexpr int kRepeatDelay = 24;  // frames a direction is held before it repeats
constexpr int kRepeatEvery = 8;

bool IsTouchTag(const engine::SceneObject& o) {
  return o.CompareTag("Button") || o.CompareTag("ButtonPopup") || o.CompareTag("BackButton");
}

bool Inside(engine::Vec2 p, engine::Vec2 center, engine::Vec2 size) {
  return std::fabs(p.x - center.x) <= size.x / 2 && std::fabs(p.y - center.y) <= size.y / 2;
}

bool HasAffix(const std::string& name, const std::string& affix) {
  if (name.size() < affix.size()) return false;
  return name.compare(0, affix.size(), affix) == 0 ||
         name.compare(name.size() - affix.size(), affix.size(), affix) == 0;
}

}  // namespace

void MenuFocusBehavior::Awake() { BuildFrame(); }

void MenuFocusBehavior::Start() {
  _focused = {};
  ShowFrame(false);
}

// The frame is four bright bars over four dark ones: sides keep their thickness whatever
// the size of the item they go round.
void MenuFocusBehavior::BuildFrame() {
  engine::Scene& scene = GetScene();
  engine::SceneObject& frame = scene.CreateObject("FocusFrame", &Object());
  _frame = frame.Id();
  const char* sides[] = {"Top", "Bottom", "Left", "Right"};
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* side : sides) {
      engine::SceneObject& bar = scene.CreateObject(std::string(side) + (pass == 0 ? "Shade" : ""), &frame);
      auto* s = bar.Add<engine::SpriteRenderer>();
      s->Sprite = pass == 0 ? ShadeSprite : FrameSprite;
      s->Tint = pass == 0 ? engine::Color{0.07f, 0.06f, 0.1f, 0.9f} : FrameColor;
      s->Layer = kFrameLayer;
      s->Order = 100 + pass;
    }
  }
  scene.AwakeTree(frame);
  frame.SetActive(false);
}

void MenuFocusBehavior::ShowFrame(bool on) {
  _shown = on;
  _everShown = _everShown || on;
  if (engine::SceneObject* frame = GetScene().Get(_frame)) frame->SetActive(on);
}

bool MenuFocusBehavior::Matches(const engine::SceneObject& o) const {
  if (Prefix.empty()) return true;
  for (const engine::SceneObject* p = &o; p; p = p->Parent())
    if (HasAffix(p->Name(), Prefix)) return true;
  return false;
}

std::vector<MenuFocusBehavior::Item> MenuFocusBehavior::CollectItems() const {
  engine::Scene& scene = GetScene();
  std::vector<Item> items;
  for (engine::SceneObject* o : scene.AllObjects()) {
    if (o->IsDestroyed() || !IsTouchTag(*o) || !HasEnabledBox(*o) || !Matches(*o)) continue;
    if (std::find(Skip.begin(), Skip.end(), o->Name()) != Skip.end()) continue;
    Item it{o->Id(), {}, {}, o->CompareTag("ButtonPopup")};
    if (!TouchBox(*o, it.center, it.size) || !OnScreen(*this, it.center)) continue;
    items.push_back(it);
  }
  // a box that holds other items' centres is their backdrop, not a place to stop
  std::vector<Item> kept;
  for (const Item& a : items) {
    const bool backdrop = std::any_of(items.begin(), items.end(), [&](const Item& b) {
      return b.id != a.id && b.size.x * b.size.y < a.size.x * a.size.y && Inside(b.center, a.center, a.size);
    });
    if (!backdrop) kept.push_back(a);
  }
  // while a popup shows, its answers are all there is to visit
  if (std::any_of(kept.begin(), kept.end(), [](const Item& i) { return i.popup; }))
    std::erase_if(kept, [](const Item& i) { return !i.popup; });
  // rows top to bottom (items whose centres are within half a height share a row), then x
  std::sort(kept.begin(), kept.end(), [](const Item& a, const Item& b) { return a.center.y > b.center.y; });
  std::vector<Item> ordered;
  size_t rowStart = 0;
  for (size_t i = 0; i <= kept.size(); ++i) {
    const bool newRow = i == kept.size() ||
                        kept[rowStart].center.y - kept[i].center.y >
                            0.5f * std::min(kept[rowStart].size.y, kept[i].size.y);
    if (!newRow) continue;
    std::sort(kept.begin() + static_cast<long>(rowStart), kept.begin() + static_cast<long>(i),
              [](const Item& a, const Item& b) { return a.center.x < b.center.x; });
    rowStart = i;
  }
  return kept;
}

std::vector<engine::ObjectId> MenuFocusBehavior::Items() const {
  std::vector<engine::ObjectId> ids;
  for (const Item& i : CollectItems()) ids.push_back(i.id);
  return ids;
}

void MenuFocusBehavior::KeepFocusValid(const std::vector<Item>& items) {
  if (items.empty()) {
    _focused = {};
    return;
  }
  auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == _focused; });
  // before the first key the rows may still be sliding in: the first item once they are
  if (!_everShown) {
    _focused = items.front().id;
    return;
  }
  if (it != items.end()) return;
  if (!_focused || items.front().popup) {
    _focused = items.front().id;  // first visit, or into a popup that just opened
    return;
  }
  // the focused item went off: the nearest one left takes over
  float best = std::numeric_limits<float>::max();
  for (const Item& i : items) {
    const float d = (i.center - _lastCenter).Length();
    if (d < best) best = d, _focused = i.id;
  }
}

void MenuFocusBehavior::MoveFocus(Move m) {
  const std::vector<Item> items = CollectItems();
  KeepFocusValid(items);
  auto cur = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == _focused; });
  if (cur == items.end()) return;
  const engine::Vec2 c = cur->center;
  const bool vertical = m == Move::Up || m == Move::Down;
  const float sign = (m == Move::Up || m == Move::Right) ? 1.0f : -1.0f;

  // nearest in that direction, sideways distance counting double
  const Item* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Item& i : items) {
    if (i.id == cur->id) continue;
    const engine::Vec2 d = i.center - c;
    const float along = (vertical ? d.y : d.x) * sign;
    const float across = std::fabs(vertical ? d.x : d.y);
    const float minAlong = 0.25f * (vertical ? std::min(i.size.y, cur->size.y) : std::min(i.size.x, cur->size.x));
    if (along <= minAlong) continue;
    // within the item's band across, or no more than 45 degrees off: a left move never
    // climbs to the top corner
    const float band = 0.5f * (vertical ? i.size.x + cur->size.x : i.size.y + cur->size.y);
    if (across >= band && across > along) continue;
    const float score = along + 2 * across;
    if (score < bestScore) bestScore = score, best = &i;
  }
  if (!best) {
    // wrap: up and down to the far row, nearest across; left and right along the row, or on
    // to the neighbour in screen order when the row holds nothing else
    const size_t index = static_cast<size_t>(cur - items.begin());
    if (vertical) {
      const float edgeY = m == Move::Down ? items.front().center.y : items.back().center.y;
      float bestAcross = std::numeric_limits<float>::max();
      for (const Item& i : items) {
        if (std::fabs(i.center.y - edgeY) > 0.5f * i.size.y) continue;
        const float across = std::fabs(i.center.x - c.x);
        if (across < bestAcross) bestAcross = across, best = &i;
      }
    } else {
      const Item* far = nullptr;
      for (const Item& i : items) {
        if (i.id == cur->id || std::fabs(i.center.y - c.y) > 0.5f * std::min(i.size.y, cur->size.y)) continue;
        if (!far || (m == Move::Right ? i.center.x < far->center.x : i.center.x > far->center.x)) far = &i;
      }
      if (far)
        best = far;
      else
        best = &items[(index + (m == Move::Right ? 1 : items.size() - 1)) % items.size()];
    }
  }
  if (best) _focused = best->id;
}

void MenuFocusBehavior::Press() {
  engine::InputState* in = Svc().input;
  engine::SceneObject* o = GetScene().Live(_focused);
  engine::Vec2 center, size;
  // two players pressing together both get their tap: the input queues them one after the other
  if (!in || !o || !TouchBox(*o, center, size)) return;
  const engine::Vec2 pixel = WorldToScreen(*this, center);
  in->QueueTap(pixel.x, pixel.y);
}

bool MenuFocusBehavior::Holds(const engine::InputState& in, const char* name) const {
  const std::string one = name;
  const std::string two = one + "P2";
  switch (Keys) {
    case FocusKeys::PlayerOne: return in.Button(one);
    case FocusKeys::PlayerTwo: return in.Button(two);
    default: return in.Button(one) || in.Button(two);
  }
}

bool MenuFocusBehavior::Follows(const engine::InputState& in, const char* name) const {
  const std::string one = name;
  const std::string two = one + "P2";
  switch (Keys) {
    case FocusKeys::PlayerOne: return in.ButtonDown(one);
    case FocusKeys::PlayerTwo: return in.ButtonDown(two);
    default: return in.ButtonDown(one) || in.ButtonDown(two);
  }
}

void MenuFocusBehavior::Update() {
  engine::InputState* in = Svc().input;
  if (!in) return;
  // touch players never see the frame
  for (const engine::Touch& t : in->Touches())
    if (t.id != engine::InputState::kSyntheticTouchId && t.phase == engine::TouchPhase::Began) ShowFrame(false);

  std::vector<Item> items = CollectItems();
  KeepFocusValid(items);

  struct Key {
    const char* name;
    Move move;
  };
  static constexpr Key kMoves[] = {
      {"MenuUp", Move::Up}, {"MenuDown", Move::Down}, {"MenuLeft", Move::Left}, {"MenuRight", Move::Right}};
  for (size_t i = 0; i < std::size(kMoves); ++i) {
    const Key& k = kMoves[i];
    int& held = _heldFrames[i];
    if (Follows(*in, k.name)) {
      held = 0;
      if (_shown)
        MoveFocus(k.move);
      else
        ShowFrame(true);  // the first key only shows where the focus is
    } else if (Holds(*in, k.name)) {
      // a key held down walks on by itself, after a pause
      if (++held >= kRepeatDelay && (held - kRepeatDelay) % kRepeatEvery == 0 && _shown) MoveFocus(k.move);
    } else {
      held = 0;
    }
  }
  if (Follows(*in, "MenuPress")) {
    if (_shown)
      Press();
    else
      ShowFrame(true);
  }
  PlaceFrame(items);
}

void MenuFocusBehavior::PlaceFrame(const std::vector<Item>& items) {
  engine::SceneObject* frame = GetScene().Get(_frame);
  if (!frame) return;
  auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == _focused; });
  const bool visible = _shown && it != items.end();
  frame->SetActive(visible);
  if (!visible) return;
  _lastCenter = it->center;
  frame->SetPosition({it->center.x, it->center.y, 0});
  frame->SetLocalScale({1, 1, 1});
  const float w = it->size.x + 2 * Margin, h = it->size.y + 2 * Margin, t = Thickness;
  // a slow glow, so the frame reads as the thing that moves
  const double time = Svc().clock ? Svc().clock->UnscaledTime() : 0;
  const float glow = 0.8f + 0.2f * static_cast<float>(std::sin(time * 5.0));
  for (size_t i = 0; i < frame->ChildCount(); ++i) {
    engine::SceneObject* bar = frame->Child(i);
    if (!bar) continue;
    const bool shade = bar->Name().ends_with("Shade");
    const float pad = shade ? 2 * kShade : 0;
    const std::string side = shade ? bar->Name().substr(0, bar->Name().size() - 5) : bar->Name();
    if (side == "Top" || side == "Bottom") {
      bar->SetLocalPosition({0, (side == "Top" ? 1 : -1) * (h - t) / 2, 0});
      bar->SetLocalScale({w + pad, t + pad, 1});
    } else {
      bar->SetLocalPosition({(side == "Right" ? 1 : -1) * (w - t) / 2, 0, 0});
      bar->SetLocalScale({t + pad, h - 2 * t + (shade ? pad : 0), 1});
    }
    if (!shade)
      if (auto* s = bar->Get<engine::SpriteRenderer>()) s->Tint = {FrameColor.r, FrameColor.g, FrameColor.b, glow};
  }
}

}  // namespace game
