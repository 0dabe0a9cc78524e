/*
 * Reads the YAML tree of an animation controller into an AnimationController and checks it on the
 * way. ParseController takes the flags first, then the names of the states, then their bodies,
 * because transitions refer to flags by name and to states by index, and both must exist before
 * they can be looked up. The same PartCount passes through the readers, so the limit covers the
 * controller as a whole. Faults go to ctx.Fail, and the code after such a call relies on it not
 * returning.
 */
#include "engine/anim/ControllerParser.h"

#include <initializer_list>
#include <map>

namespace engine {

namespace {

// Real controllers have a few states of a few keys, lasting seconds. An alias can repeat a
// state's tracks or a list of transitions any number of times, so what a controller makes is
// counted as it is read.
constexpr float kMaxLength = 3600;  // seconds
constexpr size_t kMaxParts = 10000;  // flags, states, tracks, keys, transitions and their conditions

// One instance serves a whole controller, so the limit is on the sum: two tracks of 6000 keys
// fail, though either alone would fit. Exactly 10000 parts still pass.
struct PartCount {
  size_t made = 0;
  void Add(const YAML::Node& at, size_t n, const LoadContext& ctx) {
    // Callers add a list's size before they read its items, so a list that is too long fails
    // before its items are built.
    made += n;
    if (made > kMaxParts)
      ctx.Fail(at, "a controller holds at most " + std::to_string(kMaxParts) +
                       " flags, states, tracks, keys and transitions (aliases that repeat?)");
  }
};

// Typos in a field name should not pass silently as a default value.
void CheckFields(const YAML::Node& map, std::initializer_list<const char*> known, const LoadContext& ctx,
                 const std::string& what) {
  for (const auto& kv : map) {
    const std::string key = kv.first.Scalar();
    bool ok = false;
    for (const char* k : known) ok = ok || key == k;
    if (!ok) ctx.Fail(kv.first, "unknown field '" + key + "' of " + what);
  }
}

void RequireMap(const YAML::Node& n, const LoadContext& ctx, const std::string& what) {
  if (!n.IsMap()) ctx.Fail(n, what + " must be a map");
}

// "a/b" gives {"a", "b"} and an empty path gives an empty list. The node serves only to place the
// error.
std::vector<std::string> SplitPath(const YAML::Node& n, const std::string& path, const LoadContext& ctx) {
  std::vector<std::string> parts;
  if (path.empty()) return parts;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Catches a leading, a doubled and a trailing slash alike: for "a/" the second round starts at
    // the end of the text, where substr gives "".
    if (part.empty()) ctx.Fail(n, "bad target path '" + path + "' (child names separated by '/')");
    parts.push_back(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

// Packs a value into the slots that WriteTrackValue later unpacks by the same property, so a
// change of layout here must be made there too. Sprites use their own member instead of the
// numbers.
AnimValue ReadValue(const YAML::Node& n, AnimProperty p, const LoadContext& ctx) {
  AnimValue out;
  switch (p) {
    case AnimProperty::Position:
    case AnimProperty::Rotation: {
      Vec3 v;
      fields::Read(n, v, ctx);
      out.v = {v.x, v.y, v.z, 0};
      break;
    }
    case AnimProperty::Scale: {
      // one number scales evenly; [x, y] leaves depth unscaled
      if (n.IsScalar()) {
        float s = 1;
        fields::Read(n, s, ctx);
        out.v = {s, s, s, 0};
      } else {
        Vec3 v;
        fields::Read(n, v, ctx);
        // The node's size tells whether a depth was written, which v.z alone can't show: [2, 3]
        // becomes {2, 3, 1, 0}.
        out.v = {v.x, v.y, n.size() > 2 ? v.z : 1.0f, 0};
      }
      break;
    }
    case AnimProperty::Color: {
      Color c;
      fields::Read(n, c, ctx);
      out.v = {c.r, c.g, c.b, c.a};
      break;
    }
    case AnimProperty::Alpha:
      out.v[0] = fields::Bounded(n, ctx, "alpha", 0.0f, 1.0f);
      break;
    case AnimProperty::Sprite:
      fields::Read(n, out.sprite, ctx);
      break;
    case AnimProperty::Active:
    case AnimProperty::Enabled: {
      bool on = false;
      fields::Read(n, on, ctx);
      // An on/off value travels as 1 or 0; the writer compares it with 0.5.
      out.v[0] = on ? 1.0f : 0.0f;
      break;
    }
  }
  return out;
}

// Needs the clip's final length, since key times are checked against it. The property is settled
// before the keys because it decides how each value is read.
AnimTrack ReadTrack(const YAML::Node& n, float length, PartCount& parts, const LoadContext& ctx) {
  RequireMap(n, ctx, "a track");
  CheckFields(n, {"target", "property", "keys", "interp"}, ctx, "a track");
  AnimTrack t;
  if (n["target"]) fields::Read(n["target"], t.targetPath, ctx);
  t.target = SplitPath(n["target"], t.targetPath, ctx);

  if (!n["property"]) ctx.Fail(n, "a track needs a property");
  std::string prop;
  fields::Read(n["property"], prop, ctx);
  if (!ParseProperty(prop, t.property))
    ctx.Fail(n["property"],
             "unknown property '" + prop + "' (one of: position, scale, rotation, color, alpha, sprite, active, enabled)");

  std::string interp = "linear";
  if (n["interp"]) fields::Read(n["interp"], interp, ctx);
  if (interp != "linear" && interp != "step") ctx.Fail(n["interp"], "interp must be linear or step");
  // A property that can only step does so even when the file says linear.
  t.step = interp == "step" || IsStepOnly(t.property);

  const YAML::Node keys = n["keys"];
  if (!keys || !keys.IsSequence() || keys.size() == 0) ctx.Fail(keys ? keys : n, "a track needs a list of keys [time, value]");
  parts.Add(keys, keys.size(), ctx);
  for (const auto& k : keys) {
    if (!k.IsSequence() || k.size() != 2) ctx.Fail(k, "a key is [time, value]");
    AnimKey key;
    fields::Read(k[0], key.time, ctx);
    // Both ends belong to the clip: with a length of 2, keys at 0 and at 2 are accepted.
    if (key.time < 0 || key.time > length)
      ctx.Fail(k, "key time " + k[0].Scalar() + " outside the clip (0 to " + std::to_string(length) + ")");
    // Equal times are allowed, so 0, 1, 1, 2 passes while 0, 2, 1 fails.
    if (!t.keys.empty() && key.time < t.keys.back().time) ctx.Fail(k, "keys must be in time order");
    key.value = ReadValue(k[1], t.property, ctx);
    t.keys.push_back(std::move(key));
  }
  return t;
}

// Transitions name their target state; states may be written in any order.
AnimTransition ReadTransition(const YAML::Node& n, const AnimationController& c, PartCount& parts,
                              const LoadContext& ctx) {
  RequireMap(n, ctx, "a transition");
  CheckFields(n, {"when", "to"}, ctx, "a transition");
  AnimTransition tr;
  const YAML::Node when = n["when"];
  if (!when || !when.IsMap() || when.size() == 0) ctx.Fail(when ? when : n, "a transition needs when: {Flag: true|false}");
  parts.Add(when, when.size(), ctx);
  for (const auto& kv : when) {
    const std::string flag = kv.first.Scalar();
    // The flags must already be in the controller, which is why ParseController reads them before
    // any transition.
    if (!c.HasFlag(flag)) ctx.Fail(kv.first, "unknown flag '" + flag + "' (declare it under flags)");
    bool v = false;
    fields::Read(kv.second, v, ctx);
    tr.when.emplace_back(flag, v);
  }
  if (!n["to"]) ctx.Fail(n, "a transition needs to: State");
  std::string to;
  fields::Read(n["to"], to, ctx);
  // Stored as an index into the states, so their order must not change afterwards. A negative
  // result means there is no such name.
  tr.to = c.FindState(to);
  if (tr.to < 0) ctx.Fail(n["to"], "unknown state '" + to + "'");
  return tr;
}

// Serves both a state's own transitions and those of the whole controller. A missing node is fine
// and gives an empty list.
std::vector<AnimTransition> ReadTransitions(const YAML::Node& n, const AnimationController& c, PartCount& parts,
                                            const LoadContext& ctx) {
  std::vector<AnimTransition> r;
  if (!n) return r;
  if (!n.IsSequence()) ctx.Fail(n, "transitions must be a list");
  parts.Add(n, n.size(), ctx);
  for (const auto& t : n) r.push_back(ReadTransition(t, c, parts, ctx));
  return r;
}

// Fills a state that already sits in c.states under its name. Since `s` refers into that vector,
// nothing may be added to it while this runs.
void ReadState(const YAML::Node& n, AnimState& s, const AnimationController& c, PartCount& parts,
               const LoadContext& ctx) {
  RequireMap(n, ctx, "state '" + s.name + "'");
  CheckFields(n, {"length", "loop", "tracks", "transitions", "next"}, ctx, "state '" + s.name + "'");
  // The length comes before the tracks because ReadTrack checks key times against it.
  if (!n["length"]) ctx.Fail(n, "state '" + s.name + "' needs a length in seconds");
  fields::Read(n["length"], s.length, ctx);
  // Written as a negated range so that a NaN, which fails every comparison, is refused as well.
  if (!(s.length > 0 && s.length <= kMaxLength))
    ctx.Fail(n["length"],
             "length must be more than 0 and at most " + std::to_string(static_cast<int>(kMaxLength)) + " seconds");
  if (n["loop"]) fields::Read(n["loop"], s.loop, ctx);
  if (const YAML::Node tracks = n["tracks"]) {
    if (!tracks.IsSequence()) ctx.Fail(tracks, "tracks must be a list");
    parts.Add(tracks, tracks.size(), ctx);
    for (const auto& t : tracks) s.tracks.push_back(ReadTrack(t, s.length, parts, ctx));
  }
  s.transitions = ReadTransitions(n["transitions"], c, parts, ctx);
  if (const YAML::Node next = n["next"]) {
    // Relies on loop having been read above.
    if (s.loop) ctx.Fail(next, "next needs loop: false (a looping clip never ends)");
    std::string to;
    fields::Read(next, to, ctx);
    s.next = c.FindState(to);
    if (s.next < 0) ctx.Fail(next, "unknown state '" + to + "'");
  }
}

}  // namespace

AnimationController ParseController(const std::string& name, const YAML::Node& root, const LoadContext& ctx) {
  if (!root || root.IsNull()) throw ContentError(ctx.file, 1, "empty animation controller");
  RequireMap(root, ctx, "an animation controller");
  CheckFields(root, {"flags", "default", "states", "transitions"}, ctx, "an animation controller");
  AnimationController c;
  c.name = name;
  PartCount parts;

  if (const YAML::Node flags = root["flags"]) {
    RequireMap(flags, ctx, "flags");
    parts.Add(flags, flags.size(), ctx);
    for (const auto& kv : flags) {
      bool v = false;
      fields::Read(kv.second, v, ctx);
      c.flags.emplace_back(kv.first.Scalar(), v);
    }
  }

  const YAML::Node states = root["states"];
  if (!states || !states.IsMap() || states.size() == 0) ctx.Fail(states ? states : root, "a controller needs states");
  parts.Add(states, states.size(), ctx);
  // First pass: only the names, so that a transition may lead to a state written further down.
  for (const auto& kv : states) {
    AnimState s;
    s.name = kv.first.Scalar();
    if (c.FindState(s.name) >= 0) ctx.Fail(kv.first, "state '" + s.name + "' twice");
    c.states.push_back(std::move(s));
  }
  // Second pass: the same map in the same order, so the i-th entry belongs to the i-th state
  // pushed above. Skipping an entry in one loop only would give states the wrong bodies.
  size_t i = 0;
  for (const auto& kv : states) ReadState(kv.second, c.states[i++], c, parts, ctx);

  // These can name any state or flag, so they wait until both are known.
  c.anyState = ReadTransitions(root["transitions"], c, parts, ctx);

  // Without this field defaultState keeps the value it was constructed with.
  if (const YAML::Node def = root["default"]) {
    std::string d;
    fields::Read(def, d, ctx);
    c.defaultState = c.FindState(d);
    if (c.defaultState < 0) ctx.Fail(def, "unknown default state '" + d + "'");
  }
  return c;
}

}  // namespace engine
