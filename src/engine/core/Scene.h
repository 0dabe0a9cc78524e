#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/Math.h"
#include "engine/core/Services.h"

namespace engine {

class SceneObject;
class Component;

// Builds objects from content: scenes by name and templates by resource path.
class ObjectFactory {
 public:
  virtual ~ObjectFactory() = default;
  // Builds the template's objects (not awake yet) and returns the root.
  virtual SceneObject* BuildTemplate(Scene& scene, const std::string& resourcePath) = 0;
  virtual void BuildScene(Scene& scene, const std::string& sceneName) = 0;
  virtual bool HasScene(const std::string& sceneName) const = 0;
  virtual bool HasTemplate(const std::string& resourcePath) const = 0;
  // Every text the scene's definition holds, then those of `templates` (ones the game will add
  // to it), and of every template any of them names, each once in the order met: what a
  // loading screen looks through for the pictures to ready. Only what reads is looked through
  // (a load reports the rest).
  virtual std::vector<std::string> SceneTexts(const std::string& sceneName,
                                              const std::vector<std::string>& templates) const {
    return {};
  }
};

// All live scene objects, the active scene's and those that survive scene changes.
// Destroys and scene changes requested during a frame happen at its end.
class Scene {
 public:
  explicit Scene(Services& services);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Services& Svc() const { return services_; }
  void SetFactory(ObjectFactory* f) { factory_ = f; }
  ObjectFactory* Factory() const { return factory_; }

  // Creating objects. CreateObject makes a bare object (awake happens in Instantiate/Load).
  SceneObject& CreateObject(const std::string& name, SceneObject* parent = nullptr);
  SceneObject* Instantiate(const std::string& resourcePath);
  SceneObject* Instantiate(const std::string& resourcePath, Vec3 position, Vec3 euler);
  // Null instead of an error when there is no content factory or no template by that path
  // (an empty path included): for optional effects that content may leave out.
  SceneObject* TryInstantiate(const std::string& resourcePath);
  SceneObject* TryInstantiate(const std::string& resourcePath, Vec3 position, Vec3 euler);
  SceneObject* Copy(const SceneObject& original);
  void Destroy(ObjectId id);
  void Destroy(SceneObject* o);
  void DontDestroyOnLoad(SceneObject* o);

  // The object behind a handle while its slot holds it, destroy pending or not (the scene's
  // own bookkeeping needs those); components want Live().
  SceneObject* Get(ObjectId id) const;
  // The object behind a handle, or null once it is gone or its destroy has been asked for.
  SceneObject* Live(ObjectId id) const;
  bool Alive(ObjectId id) const { return Get(id) != nullptr; }
  SceneObject* Find(const std::string& name) const;  // active objects only
  SceneObject* FindWithTag(const std::string& tag) const;
  std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
  std::vector<SceneObject*> AllObjects() const;  // live objects in creation order
  size_t Count() const;

  // Scenes
  void LoadScene(const std::string& name);  // at the end of the frame
  void ReloadScene() { LoadScene(activeName_); }
  const std::string& ActiveSceneName() const { return activeName_; }
  bool SceneChangePending() const { return !pendingScene_.empty(); }
  void LoadSceneNow(const std::string& name);  // start-up and tests

  // Frame steps, called by the frame loop in this order.
  void StartPending();
  void UpdateAll();
  void FlushDestroys();
  bool ApplySceneChange();

  // Runs Awake on every not yet awake component of the tree (active parts only).
  void AwakeTree(SceneObject& root);
  void OnActivated(SceneObject& o);
  uint64_t NextComponentKey() { return ++componentKeys_; }
  bool InUpdate() const { return inUpdate_; }

 private:
  void ReleaseObject(ObjectId id);
  void DestroyNow(SceneObject& o);
  struct Slot {
    uint32_t generation = 0;
    std::unique_ptr<SceneObject> object;
  };
  Services& services_;
  ObjectFactory* factory_ = nullptr;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<ObjectId> order_;  // creation order
  std::vector<ObjectId> pendingDestroy_;
  std::string activeName_;
  std::string pendingScene_;
  uint64_t componentKeys_ = 0;
  bool inUpdate_ = false;
};

}  // namespace engine
