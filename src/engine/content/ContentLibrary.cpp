/*
 * Turns YAML files under the content folder into scene objects. BuildScene and BuildTemplate check
 * the path, parse the file through a cache and hand its nodes to BuildObject, which recurses into
 * templates and children while ApplyObjectFields sets names, transforms and components. Each build
 * carries a LoadContext, which names the file for error messages, and a LoadTally shared by the
 * files it touches, which bounds the object count. The cache is never emptied, so an edited file
 * is not read again by the same library.
 */
#include "engine/content/ContentLibrary.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/core/SceneObject.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// A template may use templates, but not itself through any chain.
constexpr int kMaxDepth = 16;
// Objects inside objects: real content nests three deep; an object that lists itself among
// its children (an alias of its own anchor) would recurse until the stack runs out.
constexpr int kMaxNesting = 64;
// What one scene or one template instantiation may make: real scenes make about a hundred
// objects, while aliases of aliases can ask for millions.
constexpr size_t kMaxObjects = 10000;

bool SafeResourcePath(const std::string& p) {
  // resource paths name files inside the content folder only
  if (p.empty() || p[0] == '/' || p.find_first_of(std::string("\\\0", 2)) != std::string::npos) return false;
  // Only a whole part equal to .. is refused, so Prefabs/a..b still passes.
  for (auto part : fs::path(p))
    if (part == "..") return false;
  return true;
}

// A name too long for the file system (or any other failure to look) is a missing file with a
// reason, never an exception out of the loader.
bool IsFile(const std::string& file, std::string* why = nullptr) {
  std::error_code ec;
  bool found = fs::is_regular_file(file, ec);
  // Plain absence leaves why empty, so the caller words that case itself.
  if (ec && why && ec != std::errc::no_such_file_or_directory) *why = ec.message();
  return found && !ec;
}
}  // namespace

ContentLibrary::ContentLibrary(std::string contentDir, const ComponentRegistry& registry, LoadContext baseContext)
    : dir_(std::move(contentDir)), registry_(registry), base_(std::move(baseContext)) {
  // A check supplied by the caller wins. The lambda holds this, so the library must stay where it
  // is while a context copied from base_ is in use.
  if (!base_.templateExists) base_.templateExists = [this](const std::string& p) { return HasTemplate(p); };
}

std::string ContentLibrary::TemplateFile(const std::string& resourcePath) const {
  return dir_ + "/" + resourcePath + ".yaml";
}

std::string ContentLibrary::SceneFile(const std::string& name) const { return dir_ + "/Scenes/" + name + ".yaml"; }

bool ContentLibrary::HasScene(const std::string& sceneName) const {
  return SafeResourcePath(sceneName) && IsFile(SceneFile(sceneName));
}

bool ContentLibrary::HasTemplate(const std::string& resourcePath) const {
  return SafeResourcePath(resourcePath) && IsFile(TemplateFile(resourcePath));
}

// Returns each distinct scalar value once, in the order met, from the scene, the given templates
// and the templates those texts name. Map keys are not collected, and a scene or template that
// does not exist is left out without an error.
std::vector<std::string> ContentLibrary::SceneTexts(const std::string& sceneName,
                                                    const std::vector<std::string>& templates) const {
  std::vector<std::string> texts, files;
  std::set<std::string> seen, filesSeen;
  auto take = [&](const std::string& file) {
    // Each file is queued once, which ends the loop when templates refer to one another.
    if (filesSeen.insert(file).second) files.push_back(file);
  };
  if (HasScene(sceneName)) take(SceneFile(sceneName));
  for (const std::string& path : templates)
    if (HasTemplate(path)) take(TemplateFile(path));
  // aliases can make a small file a huge or endless tree: the walk stops where a build would
  size_t visits = 0;
  std::function<void(const YAML::Node&, int)> walk = [&](const YAML::Node& node, int depth) {
    // visits is shared by all files: after 640000 nodes the walk adds nothing more, and the list
    // returned is simply shorter.
    if (depth > kMaxNesting * 4 || ++visits > kMaxObjects * 64) return;
    if (node.IsScalar()) {
      const std::string& text = node.Scalar();
      if (!seen.insert(text).second) return;
      texts.push_back(text);
      // a template path, read in its turn (only a text with a folder can be one)
      if (text.find('/') != std::string::npos && HasTemplate(text)) take(TemplateFile(text));
    } else if (node.IsSequence()) {
      for (const auto& item : node) walk(item, depth + 1);
    } else if (node.IsMap()) {
      for (const auto& kv : node) walk(kv.second, depth + 1);
    }
  };
  // files grows while walk runs, so this goes by index; a range-for would hold iterators that
  // push_back can invalidate.
  for (size_t i = 0; i < files.size(); ++i) {
    try {
      walk(Parse(files[i]), 0);
    } catch (const ContentError&) {
      // passed over: the load says what is wrong
    }
  }
  return texts;
}

std::string ContentLibrary::WhyMissing(const std::string& what, const std::string& path,
                                       const std::string& file) const {
  std::string why;
  if (SafeResourcePath(path)) IsFile(file, &why);
  return "unknown " + what + " '" + path + "'" + (why.empty() ? "" : " (" + why + ")");
}

// Returns a reference into the cache. std::map does not move its entries when others are added, so
// a caller can keep walking one tree while a nested template adds another. A failed parse is not
// stored and is tried again next time.
const YAML::Node& ContentLibrary::Parse(const std::string& file) const {
  auto it = parsed_.find(file);
  if (it != parsed_.end()) return it->second;
  std::string why;
  if (!IsFile(file, &why)) throw ContentError(file, 0, why.empty() ? "file not found" : why);
  YAML::Node root;
  try {
    root = YAML::LoadFile(file);
  } catch (const YAML::ParserException& e) {
    // ParserException is a kind of YAML::Exception, so this handler has to come first.
    throw YamlError(file, e);
  } catch (const YAML::Exception& e) {
    throw ContentError(file, 0, e.what());
  }
  return parsed_.emplace(file, root).first->second;
}

// Writes just the keys that are present, so on a template instance the rest keep the template's
// values. 'template' and 'children' are accepted here but acted on by BuildObject.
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
  // One v serves all three; each read overwrites x, y and z, so nothing carries over from position
  // to rotation.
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
      // The reader fills a left-out z with 0, which would flatten the object; with this, [2, 3]
      // becomes (2, 3, 1).
      if (s.size() == 2) v.z = 1;
      o.SetLocalScale(v);
    }
  }
  // Overrides run before 'components' is read, so they reach the template's own components and not
  // the ones this node adds.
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
    ctx.CountValues(comps, comps.size());
    for (const auto& item : comps) {
      // A bare type name makes the component with an empty node for its fields.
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

// Builds one object and its subtree. A template reference recurses with depth + 1 and the same
// parent, and what comes back is the object itself, not a child; this node's fields are then laid
// over it and its children added to those the template made. Children recurse with nesting + 1.
// Both counters pass down through templates, so a loop through either ends in an error.
SceneObject& ContentLibrary::BuildObject(Scene& scene, const YAML::Node& node, SceneObject* parent,
                                         const LoadContext& ctx, int depth, int nesting) {
  if (depth > kMaxDepth) ctx.Fail(node, "templates nest too deep (a template that uses itself?)");
  if (nesting > kMaxNesting)
    ctx.Fail(node, "objects nest more than " + std::to_string(kMaxNesting) +
                       " deep (an object among its own children?)");
  if (!node.IsMap()) ctx.Fail(node, "an object must be a map (name:, components:, children: ...)");
  SceneObject* o = nullptr;
  bool fromTemplate = false;
  if (const YAML::Node& t = node["template"]) {
    std::string path = fields::Scalar<std::string>(t, ctx, "a template path");
    std::string file = TemplateFile(path);
    if (!HasTemplate(path)) ctx.Fail(t, WhyMissing("template", path, file));
    // Faults inside the template must name its own file, hence a fresh context; the tally pointer
    // is carried over so that the object limit covers the whole build.
    LoadContext tctx = base_;
    tctx.file = file;
    tctx.tally = ctx.tally;
    o = &BuildObject(scene, Parse(file), parent, tctx, depth + 1, nesting);
    fromTemplate = true;
  } else {
    // counted before it is made, so a runaway build stops while memory is still there
    if (ctx.tally && ++ctx.tally->objects > kMaxObjects)
      ctx.Fail(node, "more than " + std::to_string(kMaxObjects) + " objects in one build (aliases that repeat?)");
    o = &scene.CreateObject("Object", parent);
  }
  ApplyObjectFields(*o, node, ctx, fromTemplate);
  if (const YAML::Node& children = node["children"]) {
    if (!children.IsSequence()) ctx.Fail(children, "children: must be a list of objects");
    for (const auto& c : children) BuildObject(scene, c, o, ctx, depth, nesting + 1);
  }
  return *o;
}

SceneObject* ContentLibrary::BuildTemplate(Scene& scene, const std::string& resourcePath) {
  std::string file = TemplateFile(resourcePath);
  if (!HasTemplate(resourcePath)) throw ContentError(file, 0, WhyMissing("template", resourcePath, file));
  // One tally per call: every instantiation gets the full allowance, and the pointer is good only
  // until this returns.
  LoadTally tally;
  LoadContext ctx = base_;
  ctx.file = file;
  ctx.tally = &tally;
  return &BuildObject(scene, Parse(file), nullptr, ctx, 0, 0);
}

void ContentLibrary::BuildScene(Scene& scene, const std::string& sceneName) {
  std::string file = SceneFile(sceneName);
  if (!HasScene(sceneName)) throw ContentError(file, 0, WhyMissing("scene", sceneName, file));
  LoadTally tally;
  LoadContext ctx = base_;
  ctx.file = file;
  ctx.tally = &tally;
  const YAML::Node& root = Parse(file);
  if (!root.IsMap() || !root["objects"] || !root["objects"].IsSequence())
    ctx.Fail(root, "a scene is a map with 'objects:', a list of objects");
  for (const auto& kv : root) {
    std::string k = kv.first.Scalar();
    if (k != "objects") ctx.Fail(kv.first, "unknown scene key '" + k + "'");
  }
  for (const auto& n : root["objects"]) BuildObject(scene, n, nullptr, ctx, 0, 0);
}

std::vector<std::string> ContentLibrary::SceneNames() const {
  std::vector<std::string> r;
  const std::string dir = dir_ + "/Scenes";
  std::error_code ec;
  // Both the constructor and increment report through ec, so a listing error ends the loop rather
  // than throwing inside it; a missing folder gives an empty list.
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".yaml") r.push_back(it->path().stem().string());
  if (ec && ec != std::errc::no_such_file_or_directory) throw ContentError(dir, 0, "cannot list it: " + ec.message());
  std::sort(r.begin(), r.end());
  return r;
}

std::vector<std::string> ContentLibrary::TemplatePaths() const {
  std::vector<std::string> r;
  const std::string dir = dir_ + "/Prefabs";
  std::string at = dir;  // the last entry reached, for the message when listing fails
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    at = it->path().string();
    // Kept apart from ec so that an entry whose type cannot be read is skipped and the listing
    // goes on.
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || it->path().extension() != ".yaml") continue;
    // below Prefabs/ of the content folder: the path relative to it is plain text work
    std::string rel = it->path().generic_string().substr(dir_.size() + 1);
    // With dir_ as content, content/Prefabs/UI/Button.yaml gives Prefabs/UI/Button: 5 is the
    // length of .yaml, and BuildTemplate takes the result as it is.
    r.push_back(rel.substr(0, rel.size() - 5));
  }
  if (ec && ec != std::errc::no_such_file_or_directory)
    throw ContentError(at, 0, "cannot list the templates: " + ec.message());
  std::sort(r.begin(), r.end());
  return r;
}

// Stops at the first ContentError, which passes to the caller. Each file gets its own scratch
// scene, so objects of one never meet those of another.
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
