#include "engine/content/ContentLibrary.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/SceneObject.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// A template may use templates, but not itself through any chain.
constexpr int kMaxDepth = 16;

bool SafeResourcePath(const std::string& p) {
  // resource paths name files inside the content folder only
  if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos) return false;
  for (auto part : fs::path(p))
    if (part == "..") return false;
  return true;
}
}  // namespace

ContentLibrary::ContentLibrary(std::string contentDir, const ComponentRegistry& registry, LoadContext baseContext)
    : dir_(std::move(contentDir)), registry_(registry), base_(std::move(baseContext)) {
  if (!base_.templateExists) base_.templateExists = [this](const std::string& p) { return HasTemplate(p); };
}

std::string ContentLibrary::TemplateFile(const std::string& resourcePath) const {
  return dir_ + "/" + resourcePath + ".yaml";
}

std::string ContentLibrary::SceneFile(const std::string& name) const { return dir_ + "/Scenes/" + name + ".yaml"; }

bool ContentLibrary::HasScene(const std::string& sceneName) const {
  return SafeResourcePath(sceneName) && fs::is_regular_file(SceneFile(sceneName));
}

bool ContentLibrary::HasTemplate(const std::string& resourcePath) const {
  return SafeResourcePath(resourcePath) && fs::is_regular_file(TemplateFile(resourcePath));
}

const YAML::Node& ContentLibrary::Parse(const std::string& file) const {
  auto it = parsed_.find(file);
  if (it != parsed_.end()) return it->second;
  if (!fs::is_regular_file(file)) throw ContentError(file, 0, "file not found");
  YAML::Node root;
  try {
    root = YAML::LoadFile(file);
  } catch (const YAML::ParserException& e) {
    throw ContentError(file, e.mark.line + 1, e.msg);
  } catch (const YAML::Exception& e) {
    throw ContentError(file, 0, e.what());
  }
  return parsed_.emplace(file, root).first->second;
}

void ContentLibrary::ApplyObjectFields(SceneObject& o, const YAML::Node& node, const LoadContext& ctx,
                                       bool fromTemplate) {
  static const std::set<std::string> kKeys = {"name",  "tag",        "active",   "position", "rotation",
                                              "scale", "components", "children", "template", "fields"};
  if (!node.IsMap()) ctx.Fail(node, "an object must be a map (name:, components:, children: ...)");
  for (const auto& kv : node) {
    std::string k = kv.first.Scalar();
    if (!kKeys.count(k)) ctx.Fail(kv.first, "unknown object key '" + k + "'");
  }
  if (node["name"]) o.SetName(fields::Scalar<std::string>(node["name"], ctx, "a name"));
  if (node["tag"]) o.SetTag(fields::Scalar<std::string>(node["tag"], ctx, "a tag"));
  if (node["active"]) {
    bool on = true;
    fields::Read(node["active"], on, ctx);
    o.active_ = on;
  }
  Vec3 v;
  if (node["position"]) fields::Read(node["position"], v, ctx), o.SetLocalPosition(v);
  if (node["rotation"]) fields::Read(node["rotation"], v, ctx), o.SetLocalEuler(v);
  if (node["scale"]) {
    const YAML::Node& s = node["scale"];
    if (s.IsScalar()) {
      float f = fields::Scalar<float>(s, ctx, "a number");
      o.SetLocalScale({f, f, 1});
    } else {
      fields::Read(s, v, ctx);
      if (s.size() == 2) v.z = 1;
      o.SetLocalScale(v);
    }
  }
  if (const YAML::Node& fieldsNode = node["fields"]) {
    if (!fromTemplate) ctx.Fail(fieldsNode, "'fields' overrides only apply to a template instance");
    if (!fieldsNode.IsMap()) ctx.Fail(fieldsNode, "fields: must map component types to their field values");
    for (const auto& kv : fieldsNode) {
      std::string type = kv.first.Scalar();
      Component* target = nullptr;
      for (auto& c : o.Components())
        if (type == c->TypeName()) target = c.get();
      if (!target) ctx.Fail(kv.first, "the template has no component '" + type + "'");
      registry_.Apply(*target, kv.second, ctx);
    }
  }
  if (const YAML::Node& comps = node["components"]) {
    if (!comps.IsSequence()) ctx.Fail(comps, "components: must be a list of {Type: {fields}}");
    for (const auto& item : comps) {
      if (item.IsScalar()) {
        o.AddComponent(registry_.Create(item.Scalar(), item, YAML::Node(), ctx));
        continue;
      }
      if (!item.IsMap() || item.size() != 1) ctx.Fail(item, "a component is written {Type: {field: value, ...}}");
      auto kv = *item.begin();
      o.AddComponent(registry_.Create(kv.first.Scalar(), kv.first, kv.second, ctx));
    }
  }
}

SceneObject& ContentLibrary::BuildObject(Scene& scene, const YAML::Node& node, SceneObject* parent,
                                         const LoadContext& ctx, int depth) {
  if (depth > kMaxDepth) ctx.Fail(node, "templates nest too deep (a template that uses itself?)");
  if (!node.IsMap()) ctx.Fail(node, "an object must be a map (name:, components:, children: ...)");
  SceneObject* o = nullptr;
  bool fromTemplate = false;
  if (const YAML::Node& t = node["template"]) {
    std::string path = fields::Scalar<std::string>(t, ctx, "a template path");
    if (!HasTemplate(path)) ctx.Fail(t, "unknown template '" + path + "'");
    std::string file = TemplateFile(path);
    LoadContext tctx = base_;
    tctx.file = file;
    o = &BuildObject(scene, Parse(file), parent, tctx, depth + 1);
    fromTemplate = true;
  } else {
    o = &scene.CreateObject("Object", parent);
  }
  ApplyObjectFields(*o, node, ctx, fromTemplate);
  if (const YAML::Node& children = node["children"]) {
    if (!children.IsSequence()) ctx.Fail(children, "children: must be a list of objects");
    for (const auto& c : children) BuildObject(scene, c, o, ctx, depth);
  }
  return *o;
}

SceneObject* ContentLibrary::BuildTemplate(Scene& scene, const std::string& resourcePath) {
  std::string file = TemplateFile(resourcePath);
  if (!HasTemplate(resourcePath)) throw ContentError(file, 0, "unknown template '" + resourcePath + "'");
  LoadContext ctx = base_;
  ctx.file = file;
  return &BuildObject(scene, Parse(file), nullptr, ctx, 0);
}

void ContentLibrary::BuildScene(Scene& scene, const std::string& sceneName) {
  std::string file = SceneFile(sceneName);
  if (!HasScene(sceneName)) throw ContentError(file, 0, "unknown scene '" + sceneName + "'");
  LoadContext ctx = base_;
  ctx.file = file;
  const YAML::Node& root = Parse(file);
  if (!root.IsMap() || !root["objects"] || !root["objects"].IsSequence())
    ctx.Fail(root, "a scene is a map with 'objects:', a list of objects");
  for (const auto& kv : root) {
    std::string k = kv.first.Scalar();
    if (k != "objects") ctx.Fail(kv.first, "unknown scene key '" + k + "'");
  }
  for (const auto& n : root["objects"]) BuildObject(scene, n, nullptr, ctx, 0);
}

std::vector<std::string> ContentLibrary::SceneNames() const {
  std::vector<std::string> r;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir_ + "/Scenes", ec))
    if (e.path().extension() == ".yaml") r.push_back(e.path().stem().string());
  std::sort(r.begin(), r.end());
  return r;
}

std::vector<std::string> ContentLibrary::TemplatePaths() const {
  std::vector<std::string> r;
  std::error_code ec;
  for (auto& e : fs::recursive_directory_iterator(dir_ + "/Prefabs", ec))
    if (e.is_regular_file() && e.path().extension() == ".yaml") {
      auto rel = fs::relative(e.path(), dir_).replace_extension("");
      r.push_back(rel.generic_string());
    }
  std::sort(r.begin(), r.end());
  return r;
}

void ContentLibrary::ValidateAll(const Services& services) {
  Services scratchServices;  // no scheduler, no physics: nothing wakes, nothing runs
  scratchServices.log = services.log;
  for (const auto& name : SceneNames()) {
    Scene scratch(scratchServices);
    BuildScene(scratch, name);
  }
  for (const auto& path : TemplatePaths()) {
    Scene scratch(scratchServices);
    BuildTemplate(scratch, path);
  }
}

}  // namespace engine
