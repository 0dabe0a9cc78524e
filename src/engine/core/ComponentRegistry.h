#pragma once
// Components are made from content by name, and their fields bound by name:
//   registry.Register<DoorBehavior>()
//       .Field("Width", &DoorBehavior::Width)
//       .Field("OpenSprite", &DoorBehavior::OpenSprite)
//       .Enum("Side", &DoorBehavior::Side, {{"Left", 0}, {"Right", 1}});
// An unknown component or field, or a value of the wrong kind, is a ContentError naming file and line.
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ContentError.h"
#include "engine/core/Math.h"
#include "engine/core/Refs.h"

namespace engine {

// What one build has made so far. An alias can name the same node any number of times, so a
// small file can ask for millions of things: the limits count what is built, not what is written.
struct LoadTally {
  size_t objects = 0;
  size_t values = 0;  // components and list items
};

// What field readers need from the content being loaded.
struct LoadContext {
  static constexpr size_t kMaxValues = 200000;  // real scenes make about two hundred

  std::string file;
  std::function<int(const std::string&)> spriteId;        // -1 when unknown
  std::function<bool(const std::string&)> templateExists;  // resource path
  std::function<bool(const std::string&)> animationExists;
  LoadTally* tally = nullptr;  // set while a scene or template is built
  [[noreturn]] void Fail(const YAML::Node& at, const std::string& what) const {
    throw ContentError(file, at.Mark().line + 1, what);
  }
  void CountValues(const YAML::Node& at, size_t n) const {
    if (!tally) return;
    tally->values += n;
    if (tally->values > kMaxValues)
      Fail(at, "more than " + std::to_string(kMaxValues) +
                   " components and list items in one build (aliases that repeat?)");
  }
};

// A fault of the YAML reader as a ContentError at its line; the reader's own text for nesting
// past its depth limit says nothing useful, so that one is put in words here.
inline ContentError YamlError(const std::string& file, const YAML::Exception& e) {
  if (const auto* deep = dynamic_cast<const YAML::DeepRecursion*>(&e))
    return ContentError(file, e.mark.line + 1,
                        "nested " + std::to_string(deep->depth()) + " levels deep, too deep to read");
  return ContentError(file, e.mark.line + 1, e.msg);
}

namespace fields {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Far beyond any size, speed or time content needs, yet small enough that sums, squares and casts to
// int of a content number stay finite and defined.
inline constexpr double kMaxNumber = 1e6;

template <class T>
T Convert(const YAML::Node& n, const LoadContext& ctx, const char* kind) {
  if (!n.IsScalar()) ctx.Fail(n, std::string("expected ") + kind);
  try {
    return n.as<T>();
  } catch (const YAML::Exception&) {
    ctx.Fail(n, std::string("expected ") + kind + ", found '" + n.Scalar() + "'");
  }
}

template <class T>
T Scalar(const YAML::Node& n, const LoadContext& ctx, const char* kind) {
  T v = Convert<T>(n, ctx, kind);
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    if (!(std::fabs(static_cast<double>(v)) <= kMaxNumber))  // NaN fails too
      ctx.Fail(n, std::string("expected ") + kind + " from -1000000 to 1000000, found '" + n.Scalar() + "'");
  }
  return v;
}

// A number within [lo, hi], for values that feed sizes, loops and pixel casts.
template <class T>
T Bounded(const YAML::Node& n, const LoadContext& ctx, const char* what, T lo, T hi) {
  T v = Convert<T>(n, ctx, std::is_integral_v<T> ? "an integer" : "a number");
  if (!(v >= lo && v <= hi)) {
    std::ostringstream range;
    range << what << " must be from " << lo << " to " << hi << ", found '" << n.Scalar() << "'";
    ctx.Fail(n, range.str());
  }
  return v;
}

void Read(const YAML::Node& n, int& out, const LoadContext& ctx);
void Read(const YAML::Node& n, int64_t& out, const LoadContext& ctx);
void Read(const YAML::Node& n, float& out, const LoadContext& ctx);
void Read(const YAML::Node& n, double& out, const LoadContext& ctx);
void Read(const YAML::Node& n, bool& out, const LoadContext& ctx);
void Read(const YAML::Node& n, std::string& out, const LoadContext& ctx);
void Read(const YAML::Node& n, Vec2& out, const LoadContext& ctx);
void Read(const YAML::Node& n, Vec3& out, const LoadContext& ctx);
void Read(const YAML::Node& n, Color& out, const LoadContext& ctx);
void Read(const YAML::Node& n, SpriteRef& out, const LoadContext& ctx);
void Read(const YAML::Node& n, TemplateRef& out, const LoadContext& ctx);

template <class E>
  requires std::is_enum_v<E>
void Read(const YAML::Node& n, E& out, const LoadContext& ctx) {
  out = static_cast<E>(Scalar<int>(n, ctx, "an integer"));
}

template <class T>
void Read(const YAML::Node& n, std::vector<T>& out, const LoadContext& ctx) {
  if (!n.IsSequence()) ctx.Fail(n, "expected a list");
  ctx.CountValues(n, n.size());
  out.clear();
  for (const auto& item : n) {
    T v{};
    Read(item, v, ctx);
    out.push_back(std::move(v));
  }
}

}  // namespace fields

class ComponentRegistry;

template <class T>
class ComponentBinder {
 public:
  using Setter = std::function<void(T&, const YAML::Node&, const LoadContext&)>;

  template <class F>
  ComponentBinder& Field(const std::string& name, F T::*member) {
    setters_[name] = [member](T& c, const YAML::Node& n, const LoadContext& ctx) { fields::Read(n, c.*member, ctx); };
    return *this;
  }
  // An enumeration written by name (or by its number).
  template <class F>
  ComponentBinder& Enum(const std::string& name, F T::*member, std::vector<std::pair<std::string, int>> names) {
    setters_[name] = [member, names](T& c, const YAML::Node& n, const LoadContext& ctx) {
      if (!n.IsScalar()) ctx.Fail(n, "expected a name");
      for (auto& [k, v] : names)
        if (k == n.Scalar()) {
          c.*member = static_cast<F>(v);
          return;
        }
      // by number only the values it has names for: any other would be a state the code never handles
      int v = 0;
      bool known = false;
      try {
        v = n.as<int>();
        for (auto& kv : names) known = known || kv.second == v;
      } catch (const YAML::Exception&) {
      }
      if (!known) {
        std::string all;
        for (auto& kv : names) all += (all.empty() ? "" : ", ") + kv.first;
        ctx.Fail(n, "unknown value '" + n.Scalar() + "' (one of: " + all + ")");
      }
      c.*member = static_cast<F>(v);
    };
    return *this;
  }
  ComponentBinder& Custom(const std::string& name, Setter s) {
    setters_[name] = std::move(s);
    return *this;
  }
  const std::map<std::string, Setter>& Setters() const { return setters_; }

 private:
  std::map<std::string, Setter> setters_;
};

class ComponentRegistry {
 public:
  template <class T>
  ComponentBinder<T>& Register() {
    auto binder = std::make_shared<ComponentBinder<T>>();
    Entry e;
    e.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    e.apply = [binder](Component& base, const YAML::Node& fieldsNode, const LoadContext& ctx) {
      T& c = static_cast<T&>(base);
      if (!fieldsNode || fieldsNode.IsNull()) return;
      if (!fieldsNode.IsMap()) ctx.Fail(fieldsNode, std::string("fields of ") + T::kTypeName + " must be a map");
      for (const auto& kv : fieldsNode) {
        const std::string key = kv.first.Scalar();
        if (key == "enabled") {
          bool on = true;
          fields::Read(kv.second, on, ctx);
          c.SetEnabled(on);
          continue;
        }
        auto it = binder->Setters().find(key);
        if (it == binder->Setters().end())
          ctx.Fail(kv.first, std::string("unknown field '") + key + "' of " + T::kTypeName);
        it->second(c, kv.second, ctx);
      }
    };
    entries_[T::kTypeName] = std::move(e);
    return *binder;
  }

  bool Has(const std::string& type) const { return entries_.count(type) != 0; }
  // Throws ContentError for an unknown type or field.
  std::unique_ptr<Component> Create(const std::string& type, const YAML::Node& typeNode, const YAML::Node& fieldsNode,
                                    const LoadContext& ctx) const {
    auto it = entries_.find(type);
    if (it == entries_.end()) ctx.Fail(typeNode, "unknown component '" + type + "'");
    auto c = it->second.create();
    it->second.apply(*c, fieldsNode, ctx);
    return c;
  }
  // Field values over an existing component of that type (template overrides).
  void Apply(Component& c, const YAML::Node& fieldsNode, const LoadContext& ctx) const {
    auto it = entries_.find(c.TypeName());
    if (it != entries_.end()) it->second.apply(c, fieldsNode, ctx);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> r;
    for (auto& kv : entries_) r.push_back(kv.first);
    return r;
  }

 private:
  struct Entry {
    std::function<std::unique_ptr<Component>()> create;
    std::function<void(Component&, const YAML::Node&, const LoadContext&)> apply;
  };
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
