/*
 * Drives a Scene through its life by hand: building, waking, starting, updating, destroying and
 * changing scenes, with a last test for positions under parents. World joins a clock, a scheduler
 * and a table-driven factory to one scene, and its Frame() runs the steps of a frame in a fixed
 * order. The Probe components write each lifecycle call to the World's log, so a test can compare
 * the exact order of calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

using namespace engine;

namespace {

// Set by the World that is alive and null otherwise, so a test can have only one World at a time.
std::vector<std::string>* gLog = nullptr;  // test-only trace of lifecycle calls

// Updates are counted, not logged, so the log holds lifecycle calls only. seenAtStart begins at -1
// to tell "not started" from a Value of 0.
class Probe : public ComponentOf<Probe> {
 public:
  static constexpr const char* kTypeName = "Probe";
  int Value = 0;
  int seenAtStart = -1;
  int updates = 0;
  void Awake() override { Note("awake"); }
  void Start() override {
    seenAtStart = Value;
    Note("start");
  }
  void Update() override { ++updates; }
  void OnDestroy() override { Note("destroy"); }
  void OnSceneLoaded(const std::string& n) override { Note("loaded " + n); }
  void Note(const std::string& what) {
    if (gLog) gLog->push_back(Object().Name() + " " + what);
  }
};

// Builds scenes from a small table instead of content files.
class TableFactory : public ObjectFactory {
 public:
  std::map<std::string, std::vector<std::string>> scenes;
  std::set<std::string> missing;  // templates the content lacks
  // Makes a parent and one child, each with a Probe, so tests can see whether a call reaches the
  // whole tree. `missing` is not looked at here: only HasTemplate answers from it.
  SceneObject* BuildTemplate(Scene& scene, const std::string& path) override {
    SceneObject& o = scene.CreateObject(path);
    o.Add<Probe>();
    scene.CreateObject(path + "/child", &o).Add<Probe>();
    return &o;
  }
  void BuildScene(Scene& scene, const std::string& name) override {
    for (auto& n : scenes[name]) scene.CreateObject(n).Add<Probe>();
  }
  bool HasScene(const std::string& n) const override { return scenes.count(n) != 0; }
  bool HasTemplate(const std::string& path) const override { return missing.count(path) == 0; }
};

struct World {
  Clock clock;
  Scheduler scheduler;
  Services svc;
  TableFactory factory;
  std::unique_ptr<Scene> scene;
  std::vector<std::string> log;
  World() {
    gLog = &log;
    svc.clock = &clock;
    svc.scheduler = &scheduler;
    scene = std::make_unique<Scene>(svc);
    svc.scene = scene.get();
    scene->SetFactory(&factory);
  }
  ~World() {
    // The scene goes first, while the log it may still write to exists. Left to the members' own
    // order, the log, declared last, would be gone before the scene.
    scene.reset();
    gLog = nullptr;
  }
  // The order matters to the tests: starts come before updates, so a new object gets both in one
  // frame; destroyed objects go only after updates and scheduled calls have run; a scene change
  // comes last, so the objects it builds start in the next frame.
  void Frame() {
    scene->StartPending();
    scene->UpdateAll();
    scheduler.Advance(clock.DeltaTime());
    scene->FlushDestroys();
    scene->ApplySceneChange();
    clock.Tick();
  }
};

}  // namespace

TEST(Scene, StartComesAfterTheCreatorSetsFields) {
  World w;
  SceneObject* o = w.scene->Instantiate("Prefabs/Thing");
  ASSERT_NE(o, nullptr);
  // Instantiate wakes the parent before the child and starts neither.
  EXPECT_EQ(w.log, (std::vector<std::string>{"Prefabs/Thing awake", "Prefabs/Thing/child awake"}));
  o->Get<Probe>()->Value = 42;  // set right after Instantiate
  w.Frame();
  // This would be 0 if Start had run inside Instantiate.
  EXPECT_EQ(o->Get<Probe>()->seenAtStart, 42);
  EXPECT_EQ(o->Get<Probe>()->updates, 1);
}

TEST(Scene, DestroyIsDeferredAndHandlesGoStale) {
  World w;
  SceneObject* o = w.scene->Instantiate("Prefabs/Thing");
  // The ids are taken now because `o` must not be used once the destroys are flushed.
  ObjectId id = o->Id(), child = o->Child(0)->Id();
  w.Frame();
  const Handle<Probe> probe = Handle<Probe>::Of(o);
  ASSERT_NE(probe.Get(*w.scene), nullptr);
  w.scene->Destroy(id);
  EXPECT_NE(w.scene->Get(id), nullptr);  // still there until the frame ends
  // but no longer found: two discs that end in one frame must not count each other
  EXPECT_EQ(w.scene->Find("Prefabs/Thing"), nullptr);
  // nor reached by the handles components keep
  EXPECT_EQ(w.scene->Live(id), nullptr);
  // From Destroy to the flush only Get still answers; Find, Live and handles give null at once.
  EXPECT_EQ(probe.Get(*w.scene), nullptr);
  w.scene->FlushDestroys();
  EXPECT_EQ(w.scene->Get(id), nullptr);
  EXPECT_EQ(w.scene->Get(child), nullptr);  // children go with their parent
  // a new object in the same slot does not answer to the old handle
  SceneObject& fresh = w.scene->CreateObject("fresh");
  // Either freed slot may be the one used again, so the test does not depend on which is handed
  // out first.
  EXPECT_EQ(fresh.Id().index == id.index || fresh.Id().index == child.index, true);
  EXPECT_EQ(w.scene->Get(id), nullptr);
}

TEST(Scene, ScheduledCallsAndRoutinesDieWithTheirComponent) {
  World w;
  SceneObject* o = w.scene->Instantiate("Prefabs/Thing");
  Probe* p = o->Get<Probe>();
  int calls = 0, steps = 0;
  p->Invoke("Later", 0.1, [&] { ++calls; });
  // The lambda needs a name: a coroutine reaches its captures through the lambda object, which
  // must therefore outlive every resume.
  auto routine = [&]() -> Routine {
    for (;;) {
      ++steps;
      co_await Wait(0.02);
    }
  };
  p->StartRoutine(routine());
  w.Frame();
  w.Frame();
  EXPECT_EQ(steps, 2);
  w.scene->Destroy(o);
  w.Frame();  // destroyed at the end of this frame
  // Read after the frame, since the scheduler advances before the destroys are flushed and the
  // routine may have stepped once more.
  int stepsAtDestroy = steps;
  for (int i = 0; i < 30; ++i) w.Frame();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(steps, stepsAtDestroy);
}

TEST(Scene, DisabledComponentKeepsItsScheduledCalls) {
  World w;
  SceneObject* o = w.scene->Instantiate("Prefabs/Thing");
  Probe* p = o->Get<Probe>();
  int calls = 0;
  p->Invoke("Later", 0.05, [&] { ++calls; });
  // Disabled before the first frame, so updates must stay 0 while the scheduled call still comes,
  // exactly once.
  p->SetEnabled(false);
  for (int i = 0; i < 5; ++i) w.Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(p->updates, 0);
}

TEST(Scene, FindSeesActiveObjectsOnlyAndInactiveObjectsWakeWhenActivated) {
  World w;
  SceneObject& a = w.scene->CreateObject("A");
  a.SetTag("Goal");
  a.Add<Probe>();
  a.SetActive(false);
  // Waking a tree passes over an inactive object; SetActive(true) below then wakes it at once,
  // without a frame.
  w.scene->AwakeTree(a);
  EXPECT_TRUE(w.log.empty());
  EXPECT_EQ(w.scene->Find("A"), nullptr);
  EXPECT_EQ(w.scene->FindWithTag("Goal"), nullptr);
  a.SetActive(true);
  EXPECT_EQ(w.log, (std::vector<std::string>{"A awake"}));
  EXPECT_EQ(w.scene->Find("A"), &a);
  EXPECT_EQ(w.scene->FindAllWithTag("Goal").size(), 1u);
}

TEST(Scene, SceneChangeKeepsSurvivorsAndNotifiesBeforeStart) {
  World w;
  w.factory.scenes["One"] = {"Old"};
  w.factory.scenes["Two"] = {"New1", "New2"};
  w.scene->LoadSceneNow("One");
  SceneObject& keeper = w.scene->CreateObject("Keeper");
  keeper.Add<Probe>();
  // An object made by hand has to be woken by hand, unlike those that come from Instantiate or a
  // scene load.
  w.scene->AwakeTree(keeper);
  w.scene->DontDestroyOnLoad(&keeper);
  // Lets the first starts pass before the log is cleared, so that they do not mix with the calls
  // of the scene change.
  w.Frame();
  w.log.clear();
  w.scene->LoadScene("Two");
  EXPECT_NE(w.scene->Find("Old"), nullptr);  // nothing changes before the frame's end
  w.Frame();
  // The old scene is destroyed before the new one wakes, and the survivor hears of the load before
  // the new objects do.
  EXPECT_EQ(w.log, (std::vector<std::string>{"Old destroy", "New1 awake", "New2 awake", "Keeper loaded Two",
                                             "New1 loaded Two", "New2 loaded Two"}));
  EXPECT_EQ(w.scene->Find("Old"), nullptr);
  EXPECT_EQ(w.scene->Find("Keeper"), &keeper);
  EXPECT_EQ(w.scene->ActiveSceneName(), "Two");
  w.log.clear();
  w.Frame();
  // Keeper is not started a second time.
  EXPECT_EQ(w.log, (std::vector<std::string>{"New1 start", "New2 start"}));
}

// Optional effects: a template the content lacks, an empty path or no factory give nothing.
TEST(Scene, TryInstantiateGivesNullForWhatCannotBeBuilt) {
  World w;
  w.factory.missing.insert("Prefabs/Gone");
  EXPECT_EQ(w.scene->TryInstantiate("Prefabs/Gone"), nullptr);
  // The factory's HasTemplate says yes to an empty path, so the null has to come from the scene
  // itself.
  EXPECT_EQ(w.scene->TryInstantiate("", {1, 2, 0}, {}), nullptr);
  SceneObject* o = w.scene->TryInstantiate("Prefabs/Disc", {1, 2, 0}, {0, 0, 90});
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Position(), (Vec3{1, 2, 0}));
  // The same path was built just above, so the lack of a factory is all that differs.
  w.scene->SetFactory(nullptr);
  EXPECT_EQ(w.scene->TryInstantiate("Prefabs/Disc"), nullptr);
}

TEST(Scene, CopyClonesComponentsAndChildren) {
  World w;
  SceneObject* o = w.scene->Instantiate("Prefabs/Disc");
  o->Get<Probe>()->Value = 7;
  o->SetLocalPosition({1, 2, 0});
  SceneObject* c = w.scene->Copy(*o);
  ASSERT_NE(c, o);
  EXPECT_EQ(c->Get<Probe>()->Value, 7);
  EXPECT_EQ(c->ChildCount(), 1u);
  EXPECT_EQ(c->Position(), (Vec3{1, 2, 0}));
  // The copy has a Probe of its own, so a later change to one does not show in the other.
  EXPECT_NE(c->Get<Probe>(), o->Get<Probe>());
}

TEST(Transform, WorldPositionsThroughRotatedAndScaledParents) {
  World w;
  SceneObject& parent = w.scene->CreateObject("P");
  parent.SetLocalPosition({1, 0, 0});
  parent.SetLocalEuler({0, 0, 180});
  SceneObject& child = w.scene->CreateObject("C", &parent);
  child.SetLocalPosition({0.5f, 0.25f, 0});
  // Half a turn about z makes (0.5, 0.25) into (-0.5, -0.25), and the parent's (1, 0) brings it to
  // (0.5, -0.25).
  Vec3 p = child.Position();
  EXPECT_NEAR(p.x, 0.5f, 1e-5);
  EXPECT_NEAR(p.y, -0.25f, 1e-5);
  // 180 degrees about x mirrors y
  parent.SetLocalEuler({180, 0, 0});
  EXPECT_NEAR(child.Position().y, -0.25f, 1e-5);
  EXPECT_NEAR(child.Position().x, 1.5f, 1e-5);
  // Sets a world position: under the mirrored parent at (1, 0), the local one has to be (2, -3).
  child.SetPosition({3, 3, 0});
  EXPECT_NEAR(child.Position().x, 3, 1e-5);
  EXPECT_NEAR(child.Position().y, 3, 1e-5);
  // re-parenting keeps the world position
  SceneObject& other = w.scene->CreateObject("O");
  other.SetLocalPosition({-2, 1, 0});
  other.SetLocalScale({2, 2, 1});
  // To stay at (3, 3) under a parent at (-2, 1) with scale 2, the local position has to become
  // (2.5, 1).
  child.SetParent(&other);
  EXPECT_NEAR(child.Position().x, 3, 1e-5);
  EXPECT_NEAR(child.Position().y, 3, 1e-5);
  EXPECT_EQ(parent.ChildCount(), 0u);
  EXPECT_EQ(other.Child(0), &child);
}
