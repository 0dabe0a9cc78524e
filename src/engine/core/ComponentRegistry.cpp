/*
 * Converts YAML nodes to typed field values, one Read overload per type. Plain values go through
 * Scalar, vectors and colour lists through Numbers, and a value of the wrong shape is reported
 * with ctx.Fail at the node it came from. Sprite and template names are checked through callbacks
 * in the context, so this code does not depend on where they are stored.
 */
#include "engine/core/ComponentRegistry.h"

#include <cctype>

namespace engine::fields {

void Read(const YAML::Node& n, int& out, const LoadContext& ctx) { out = Scalar<int>(n, ctx, "an integer"); }
void Read(const YAML::Node& n, int64_t& out, const LoadContext& ctx) { out = Scalar<int64_t>(n, ctx, "an integer"); }
void Read(const YAML::Node& n, float& out, const LoadContext& ctx) { out = Scalar<float>(n, ctx, "a number"); }
void Read(const YAML::Node& n, double& out, const LoadContext& ctx) { out = Scalar<double>(n, ctx, "a number"); }
void Read(const YAML::Node& n, bool& out, const LoadContext& ctx) { out = Scalar<bool>(n, ctx, "true or false"); }
void Read(const YAML::Node& n, std::string& out, const LoadContext& ctx) {
  // A key written with no value clears the text.
  if (n.IsNull()) {
    out.clear();
    return;
  }
  out = Scalar<std::string>(n, ctx, "a text");
}

namespace {
std::vector<float> Numbers(const YAML::Node& n, const LoadContext& ctx, size_t minCount, size_t maxCount,
                           const char* what) {
  // The count is checked first, so callers can index up to minCount without looking.
  if (!n.IsSequence() || n.size() < minCount || n.size() > maxCount) ctx.Fail(n, std::string("expected ") + what);
  std::vector<float> v;
  for (const auto& i : n) v.push_back(Scalar<float>(i, ctx, "a number"));
  return v;
}
}  // namespace

void Read(const YAML::Node& n, Vec2& out, const LoadContext& ctx) {
  auto v = Numbers(n, ctx, 2, 2, "[x, y]");
  out = {v[0], v[1]};
}

void Read(const YAML::Node& n, Vec3& out, const LoadContext& ctx) {
  auto v = Numbers(n, ctx, 2, 3, "[x, y, z]");
  // z is optional and becomes 0: [1, 2] gives (1, 2, 0).
  out = {v[0], v[1], v.size() > 2 ? v[2] : 0.0f};
}

void Read(const YAML::Node& n, Color& out, const LoadContext& ctx) {
  if (n.IsScalar()) {
    // "#rrggbb" or "#rrggbbaa"
    std::string s = n.Scalar();
    if (s.size() != 7 && s.size() != 9) ctx.Fail(n, "expected a colour #rrggbb[aa] or [r, g, b, a]");
    if (s[0] != '#') ctx.Fail(n, "expected a colour #rrggbb[aa] or [r, g, b, a]");
    // stoi alone would take a sign or a space as part of a digit pair
    for (size_t i = 1; i < s.size(); ++i)
      if (!std::isxdigit(static_cast<unsigned char>(s[i]))) ctx.Fail(n, "bad colour '" + s + "'");
    // The digits are already checked, so stoi cannot throw; #ff8000 gives 1, 128/255 and 0.
    auto hex = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
    out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    return;
  }
  auto v = Numbers(n, ctx, 3, 4, "[r, g, b, a] with values 0..1");
  // The test is a negated one so that NaN, which fails both comparisons, is refused too.
  for (size_t i = 0; i < v.size(); ++i)
    if (!(v[i] >= 0 && v[i] <= 1)) ctx.Fail(n[i], "colour values go from 0 to 1, found '" + n[i].Scalar() + "'");
  out = {v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f};
}

void Read(const YAML::Node& n, SpriteRef& out, const LoadContext& ctx) {
  if (n.IsNull()) {
    out = {};
    return;
  }
  std::string name = Scalar<std::string>(n, ctx, "a sprite name");
  // Without a lookup every name counts as unknown.
  int id = ctx.spriteId ? ctx.spriteId(name) : -1;
  if (id < 0) ctx.Fail(n, "unknown sprite '" + name + "'");
  out = {id, name};
}

void Read(const YAML::Node& n, TemplateRef& out, const LoadContext& ctx) {
  if (n.IsNull()) {
    out = {};
    return;
  }
  std::string path = Scalar<std::string>(n, ctx, "a template path");
  // With no callback the path is taken as written. The default check in ContentLibrary only looks
  // for the file, so two templates may name each other without a parsing loop.
  if (ctx.templateExists && !ctx.templateExists(path)) ctx.Fail(n, "unknown template '" + path + "'");
  out = {path};
}

}  // namespace engine::fields
