#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <functional>

#include "content/DeepFolder.h"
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
  TemplateRef Spawn;
  std::vector<int> Steps;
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
        .Field("Spawn", &Gauge::Spawn)
        .Field("Steps", &Gauge::Steps)
        .Enum("Side", &Gauge::Side, {{"PlayerOne", 0}, {"PlayerTwo", 1}});
    content = std::make_unique<ContentLibrary>(dir, registry, LoadContext{});
    scene = std::make_unique<Scene>(svc);
    scene->SetFactory(content.get());
  }
};

std::string WriteContent(const std::string& sceneText, const std::string& templateText = "name: Plain\n") {
  static int n = 0;
  fs::path dir = fs::temp_directory_path() / ("dd-content-" + std::to_string(getpid()) + "-" + std::to_string(++n));
  fs::create_directories(dir / "Scenes");
  fs::create_directories(dir / "Prefabs");
  std::ofstream(dir / "Scenes" / "Bad.yaml") << sceneText;
  std::ofstream(dir / "Prefabs" / "Loop.yaml") << "template: Prefabs/Loop\n";
  std::ofstream(dir / "Prefabs" / "Made.yaml") << templateText;
  return dir.string();
}

// `levels` anchors after a first line of `head`, each an object whose two children are aliases
// of the one before: a short text that asks for 2^levels objects.
std::string FanOut(int levels, const std::string& head, const std::string& leaf) {
  std::string t = head + "  - &a0 {name: leaf" + leaf + "}\n";
  for (int i = 1; i < levels; ++i) {
    std::string prev = "*a" + std::to_string(i - 1);
    t += "  - &a" + std::to_string(i) + " {name: n, children: [" + prev + ", " + prev + "]}\n";
  }
  return t;
}

const std::string kLongPath = "Prefabs/" + std::string(300, 'a');  // longer than a file name may be

std::string ThousandSteps() {
  std::string list = "1";
  for (int i = 1; i < 1000; ++i) list += ", 1";
  return "objects:\n  - {name: s, components: [{Gauge: {Steps: &s [" + list + "]}}]}\n";
}
const std::string kThousandSteps = ThousandSteps();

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
    std::string text;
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
      // a path the file system refuses to look up is an unknown template, not an exception
      {"objects:\n  - template: " + kLongPath + "\n", 2, "File name too long"},
      {"objects:\n  - name: A\n    components:\n      - Gauge: {Spawn: " + kLongPath + "}\n", 4, "unknown template"},
      // an object among its own children, and aliases that double at every step
      {"objects:\n  - &a {name: x, children: [*a]}\n", 2, "nest more than 64 deep"},
      // the reader stops at 500 levels and marks the end of the nesting, not its start
      {"objects:\n  - " + std::string(3000, '[') + std::string(3000, ']') + "\n", 3, "500 levels deep, too deep to read"},
      {FanOut(25, "objects:\n", ""), 3, "more than 10000 objects"},
      {FanOut(9, kThousandSteps, ", components: [{Gauge: {Steps: *s}}]"), 2, "components and list items"},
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

// Paths from code (a scene to load, a template to make) and paths found in the folder go
// through the same look-ups; a path too long for the system is an error with the path in it.
TEST(ContentLibrary, PathsTooLongAreContentErrorsNamingThem) {
  std::string dir = WriteContent("objects: []\n");
  Fixture f(dir);
  auto errorOf = [](const std::function<void()>& load) -> std::string {
    try {
      load();
    } catch (const ContentError& e) {
      return e.what();
    }
    return "no error";
  };
  const std::string longScene(300, 's');
  EXPECT_FALSE(f.content->HasTemplate(kLongPath));
  EXPECT_FALSE(f.content->HasScene(longScene));
  std::string e = errorOf([&] { f.scene->Instantiate(kLongPath); });
  EXPECT_NE(e.find("'" + kLongPath + "' (File name too long)"), std::string::npos) << e;
  e = errorOf([&] { f.scene->LoadSceneNow(longScene); });
  EXPECT_NE(e.find("'" + longScene + "' (File name too long)"), std::string::npos) << e;
  {
    // a template deeper in Prefabs/ than a path can name: listed, then refused with its path
    testing_support::DeepFolder deep(dir + "/Prefabs", "Deep.yaml", "name: Deep\n");
    ASSERT_TRUE(deep.Made());
    std::vector<std::string> paths = f.content->TemplatePaths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[2].find("Prefabs/" + deep.Top() + "/"), 0u) << paths[2];
    e = errorOf([&] { f.scene->Instantiate(paths[2]); });
    EXPECT_NE(e.find(deep.Top() + "/Deep.yaml: unknown template"), std::string::npos) << e;
    EXPECT_NE(e.find("(File name too long)"), std::string::npos) << e;
  }
  fs::remove_all(dir);
}

TEST(ContentLibrary, EachTemplateInstanceIsCountedOnItsOwn) {
  // 8179 objects an instance: under the limit however many instances the game makes
  std::string dir = WriteContent("objects: []\n", FanOut(12, "name: Root\nchildren:\n", ""));
  std::ofstream(dir + "/Prefabs/Big.yaml") << FanOut(13, "name: Root\nchildren:\n", "");
  Fixture f(dir);
  EXPECT_NE(f.scene->Instantiate("Prefabs/Made"), nullptr);
  EXPECT_NE(f.scene->Instantiate("Prefabs/Made"), nullptr);
  try {
    f.scene->Instantiate("Prefabs/Big");
    ADD_FAILURE() << "16370 objects were made";
  } catch (const ContentError& e) {
    EXPECT_NE(e.File().find("Big.yaml"), std::string::npos) << e.what();
    EXPECT_EQ(e.Line(), 5) << e.what();
    EXPECT_NE(std::string(e.what()).find("more than 10000 objects"), std::string::npos) << e.what();
  }
  fs::remove_all(dir);
}

TEST(ContentLibrary, UnknownSceneIsAnError) {
  Fixture f(std::string(DD_TEST_FIXTURES) + "/content/good");
  EXPECT_FALSE(f.content->HasScene("Map99"));
  EXPECT_THROW(f.scene->LoadSceneNow("Map99"), ContentError);
}

// A loading screen looks through the coming scene's texts, those of the templates it names
// too, for the pictures to ready; a scene that does not read, or whose aliases fan out
// without end, gives what could be read.
TEST(ContentLibrary, SceneTextsTakeInTheTemplatesTheSceneNames) {
  auto has = [](const std::vector<std::string>& texts, const std::string& t) {
    return std::count(texts.begin(), texts.end(), t);
  };
  Fixture f(std::string(DD_TEST_FIXTURES) + "/content/good");
  const std::vector<std::string> court = f.content->SceneTexts("Court", {});
  for (const char* t : {"five", "Prefabs/Goal", "GoalTop01", "goal", "Net", "Secret"})
    EXPECT_EQ(has(court, t), 1) << t << " should be there once";
  EXPECT_EQ(has(court, "Goal"), 1) << "the template's name and tag are one text";
  EXPECT_TRUE(f.content->SceneTexts("Map99", {"Prefabs/Nope"}).empty());
  const std::vector<std::string> added = f.content->SceneTexts("Map99", {"Prefabs/Goal"});
  EXPECT_EQ(has(added, "goal"), 1) << "a template the game will add is looked through too";

  const std::string dir = WriteContent(FanOut(40, "objects:\n  - template: Prefabs/Made\n", "x"), "name: [\n");
  Fixture g(dir);
  const std::vector<std::string> fanned = g.content->SceneTexts("Bad", {});
  EXPECT_EQ(has(fanned, "leafx"), 1) << "an alias fan-out of 2^40 objects is walked only so far";
  EXPECT_EQ(has(fanned, "Prefabs/Made"), 1) << "a template that does not read leaves the scene's texts";
  fs::remove_all(dir);
}
