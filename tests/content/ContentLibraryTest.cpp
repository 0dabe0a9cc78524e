#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentLibrary.h"
#include "engine/core/SceneObject.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Gauge : public ComponentOf<Gauge> {
 public:
  static constexpr const char* kTypeName = "Gauge";
  int Points = 0;
  std::string Label;
  Vec3 Home;
  int Side = 0;
  bool awake = false;
  void Awake() override { awake = true; }
};

struct Fixture {
  ComponentRegistry registry;
  Services svc;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<ContentLibrary> content;
  explicit Fixture(const std::string& dir) {
    registry.Register<Gauge>()
        .Field("Points", &Gauge::Points)
        .Field("Label", &Gauge::Label)
        .Field("Home", &Gauge::Home)
        .Enum("Side", &Gauge::Side, {{"PlayerOne", 0}, {"PlayerTwo", 1}});
    content = std::make_unique<ContentLibrary>(dir, registry, LoadContext{});
    scene = std::make_unique<Scene>(svc);
    scene->SetFactory(content.get());
  }
};

std::string WriteContent(const std::string& sceneText) {
  static int n = 0;
  fs::path dir = fs::temp_directory_path() / ("dd-content-" + std::to_string(getpid()) + "-" + std::to_string(++n));
  fs::create_directories(dir / "Scenes");
  fs::create_directories(dir / "Prefabs");
  std::ofstream(dir / "Scenes" / "Bad.yaml") << sceneText;
  std::ofstream(dir / "Prefabs" / "Loop.yaml") << "template: Prefabs/Loop\n";
  return dir.string();
}

}  // namespace

TEST(ContentLibrary, BuildsSceneWithTemplatesOverridesAndChildren) {
  Fixture f(std::string(DD_TEST_FIXTURES) + "/content/good");
  f.scene->LoadSceneNow("Court");
  SceneObject* gm = f.scene->Find("$GameManager");
  ASSERT_NE(gm, nullptr);
  Gauge* g = gm->Get<Gauge>();
  EXPECT_EQ(g->Points, 5);
  EXPECT_EQ(g->Label, "five");
  EXPECT_EQ(g->Home, (Vec3{1, 2, 3}));
  EXPECT_EQ(g->Side, 1);
  EXPECT_TRUE(g->awake);

  SceneObject* goal = f.scene->Find("GoalTop01");
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->Tag(), "Goal");
  EXPECT_EQ(goal->Get<Gauge>()->Points, 3);       // the override
  EXPECT_EQ(goal->Get<Gauge>()->Label, "goal");   // the template's own value
  EXPECT_EQ(goal->LocalScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(goal->LocalEuler(), (Vec3{180, 0, 0}));
  ASSERT_EQ(goal->ChildCount(), 2u);
  EXPECT_EQ(goal->Child(0)->Name(), "Net");
  EXPECT_EQ(goal->Child(1)->Name(), "Extra");
  EXPECT_EQ(f.scene->Find("Hidden"), nullptr);  // inactive
}

TEST(ContentLibrary, InstantiatesTemplatesByResourcePath) {
  Fixture f(std::string(DD_TEST_FIXTURES) + "/content/good");
  EXPECT_TRUE(f.content->HasTemplate("Prefabs/Goal"));
  EXPECT_FALSE(f.content->HasTemplate("Prefabs/Nope"));
  EXPECT_FALSE(f.content->HasTemplate("../good/Prefabs/Goal"));  // paths stay inside the content folder
  SceneObject* o = f.scene->Instantiate("Prefabs/Goal", {1, 1, 0}, {0, 0, 90});
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Position(), (Vec3{1, 1, 0}));
  EXPECT_TRUE(o->Get<Gauge>()->awake);
  EXPECT_THROW(f.scene->Instantiate("Prefabs/Nope"), ContentError);
}

TEST(ContentLibrary, FaultsNameTheFileAndLine) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"objects:\n  - name: A\n    components:\n      - Nope: {}\n", 4, "unknown component 'Nope'"},
      {"objects:\n  - name: A\n    components:\n      - Gauge: {Pionts: 3}\n", 4, "unknown field 'Pionts'"},
      {"objects:\n  - name: A\n    components:\n      - Gauge:\n          Points: many\n", 5, "expected an integer"},
      {"objects:\n  - name: A\n    colour: red\n", 3, "unknown object key 'colour'"},
      {"objects:\n  - template: Prefabs/Missing\n", 2, "unknown template"},
      {"objects:\n  - template: Prefabs/Loop\n", 1, "nest too deep"},
      {"objects:\n  - name: A\n    position: [1]\n", 3, "expected [x, y, z]"},
      {"objects:\n  - name: A\n    components:\n      - Gauge: {Side: Both}\n", 4, "unknown value 'Both'"},
      {"objects: [\n", 2, ""},
      {"things: []\n", 1, "a scene is a map"},
  };
  for (const auto& c : cases) {
    std::string dir = WriteContent(c.text);
    Fixture f(dir);
    try {
      f.scene->LoadSceneNow("Bad");
      ADD_FAILURE() << "no error for:\n" << c.text;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      EXPECT_NE(e.File().find(".yaml"), std::string::npos) << e.what();
    }
    fs::remove_all(dir);
  }
}

TEST(ContentLibrary, UnknownSceneIsAnError) {
  Fixture f(std::string(DD_TEST_FIXTURES) + "/content/good");
  EXPECT_FALSE(f.content->HasScene("Map99"));
  EXPECT_THROW(f.scene->LoadSceneNow("Map99"), ContentError);
}
