// The screen before a match: random picks settled and stored before the court loads, the
// menus closed, the court opened after 2.5 s, and bad stored values replaced safely.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/audio/MusicSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/match/loading/GameLoadingManager.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

// A full set of settings for a duel, so that only the values under test can be logged.
std::map<std::string, int> Duel(std::map<std::string, int> extra) {
  std::map<std::string, int> s = {{"GameMode", 0}, {"Opponent", 1},    {"MaxScore", 12},   {"MaxSets", 2},
                                  {"P1Character", 1}, {"P2Character", 2}, {"SelectedMap", 1}};
  for (auto& [k, v] : extra) s[k] = v;
  return s;
}

int StoredInt(TestGame& game, const std::string& key) { return game.Store().GetInt(key, -99); }

std::string SpriteOf(TestGame& game, const std::string& name) {
  auto* s = game.Get<engine::SpriteRenderer>(name);
  return s ? s->Sprite.name : "<missing " + name + ">";
}

std::string TextOf(TestGame& game, const std::string& name) {
  auto* label = game.Get<engine::TextLabel>(name);
  return label ? label->Text : "<missing " + name + ">";
}

// Draws of the loading screen alone: the picks are made when it starts.
struct Picks {
  int map, p1, p2;
};
Picks PicksFor(uint64_t seed, std::map<std::string, int> settings) {
  TestGame game(Duel(settings), {}, seed);
  game.Load("GameLoadingScene");
  game.Run(1);
  return {StoredInt(game, "SelectedMap"), StoredInt(game, "P1Character"), StoredInt(game, "P2Character")};
}

TEST(LoadingScreen, RandomCourtIsDrawnAndStoredBeforeTheCourtLoads) {
  std::set<int> drawn;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    const Picks p = PicksFor(seed, {{"SelectedMap", 0}});
    EXPECT_GE(p.map, 1) << seed;
    EXPECT_LE(p.map, 6) << seed;
    drawn.insert(p.map);
  }
  EXPECT_EQ(drawn.size(), 6u) << "every court can come up, and only those";

  TestGame game(Duel({{"SelectedMap", 0}}), {}, 7);
  game.Load("GameLoadingScene");
  game.Run(1);
  const int map = StoredInt(game, "SelectedMap");
  const std::string court = "Map0" + std::to_string(map);
  EXPECT_EQ(SpriteOf(game, "MapTemplateContainer"), "Menus/MapCard0" + std::to_string(map));
  game.RunSeconds(2.4);
  EXPECT_EQ(game.Scene().ActiveSceneName(), "GameLoadingScene");
  game.RunSeconds(0.2);
  EXPECT_EQ(game.Scene().ActiveSceneName(), court);
  EXPECT_EQ(StoredInt(game, "SelectedMap"), map);
}

// The same seed draws the same number; a second run with player one elsewhere shows what
// the draw was before any clash was settled.
TEST(LoadingScreen, RandomCharactersAvoidOnlyARandomClash) {
  bool clashSeen = false, wrapSeen = false;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    // two random players never meet themselves
    const Picks both = PicksFor(seed, {{"P1Character", 0}, {"P2Character", 0}});
    EXPECT_NE(both.p1, both.p2);
    EXPECT_GE(both.p1, 1);
    EXPECT_LE(both.p2, 6);
    // a random player one may draw the character player two chose
    const Picks p1Random = PicksFor(seed, {{"P1Character", 0}, {"P2Character", 3}});
    EXPECT_EQ(p1Random.p2, 3);
    clashSeen = clashSeen || p1Random.p1 == 3;
    // player one fixed to 6: a drawn 6 becomes 1
    const Picks free = PicksFor(seed, {{"P1Character", 2}, {"P2Character", 0}});
    const Picks against6 = PicksFor(seed, {{"P1Character", 6}, {"P2Character", 0}});
    EXPECT_NE(against6.p2, 6);
    if (free.p2 == 6) {
      EXPECT_EQ(against6.p2, 1);
      wrapSeen = true;
    }
  }
  EXPECT_TRUE(clashSeen);
  EXPECT_TRUE(wrapSeen);
}

TEST(LoadingScreen, ShowsBothCharactersAndTheCourt) {
  TestGame game(Duel({{"Opponent", 0}, {"P1Character", 4}, {"P2Character", 6}, {"SelectedMap", 5}}));
  game.Load("GameLoadingScene");
  game.RunSeconds(1);
  EXPECT_EQ(SpriteOf(game, "P1CharacterSprite"), "Portraits/Portrait04");
  EXPECT_EQ(SpriteOf(game, "P2CharacterSprite"), "Portraits/Portrait06");
  EXPECT_EQ(SpriteOf(game, "MapTemplateContainer"), "Menus/MapCard05");
  EXPECT_EQ(TextOf(game, "MapName"), "DER AUTOMAT");
  auto texts = [&game](const std::string& side) {
    engine::SceneObject* info = game.Find(side);
    std::string all;
    for (const char* part : {"CharacterName", "CharacterSkill"})
      for (size_t i = 0; info && i < info->ChildCount(); ++i)
        if (engine::SceneObject* c = info->Child(i)->FindChild(part)) all += c->Get<engine::TextLabel>()->Text + "|";
    return all;
  };
  EXPECT_EQ(texts("P1PlayerInfo"), "SARA BEAVER|SORRY FOR BEING SORRY|");
  EXPECT_EQ(texts("P2PlayerInfo"), "DZAK ITSHAN|OMAE WA MOU SHINDEIRU|");
}

TEST(LoadingScreen, TutorialShowsNoCourtAndOpensTheTutorial) {
  TestGame game(Duel({{"Opponent", 2}, {"P1Character", 2}, {"SelectedMap", -1}}));
  game.Load("GameLoadingScene");
  game.Run(1);
  for (const char* name : {"MapTemplateContainer", "MapTemplateBackground"})
    EXPECT_EQ(game.Get<engine::SpriteRenderer>(name)->Tint.a, 0.0f) << name;
  game.RunSeconds(2.4);
  EXPECT_EQ(game.Scene().ActiveSceneName(), "GameLoadingScene");
  game.RunSeconds(0.2);
  EXPECT_EQ(game.Scene().ActiveSceneName(), "HowToPlayMenu");
  EXPECT_EQ(StoredInt(game, "SelectedMap"), 1) << "the tutorial plays on the first court's pieces";
}

// What survived the menus: the menu manager goes at once, the backdrop falls silent (the
// court then removes it).
TEST(LoadingScreen, ClosesTheMenusBeforeTheMatch) {
  TestGame game(Duel({{"SelectedMap", 2}}));
  game.Load("AdScene");
  engine::Scene& scene = game.Scene();
  engine::SceneObject& manager = scene.CreateObject("$GenericMenuManager");
  manager.SetTag("GenericMenu");
  scene.DontDestroyOnLoad(&manager);
  engine::SceneObject& backdrop = scene.CreateObject("MenuBackdrop");
  backdrop.SetTag("MenuBackground");
  auto* music = backdrop.Add<engine::MusicSource>();
  music->Clip = "Musics/Menu";
  scene.AwakeTree(backdrop);
  scene.DontDestroyOnLoad(&backdrop);
  game.Run(1);
  music->Play();
  ASSERT_TRUE(music->IsPlaying());

  scene.LoadScene("GameLoadingScene");
  game.Run(2);
  EXPECT_EQ(scene.Find("$GenericMenuManager"), nullptr);
  ASSERT_NE(scene.Find("MenuBackdrop"), nullptr);
  EXPECT_FALSE(music->IsPlaying());
  auto* stage = game.Get<engine::MusicSource>("$GameLoadingManager");
  ASSERT_NE(stage, nullptr);
  EXPECT_TRUE(stage->IsPlaying());
  EXPECT_EQ(stage->Clip, "Musics/Map02");
  game.RunSeconds(2.6);
  EXPECT_EQ(scene.ActiveSceneName(), "Map02");
  game.Run(2);
  EXPECT_EQ(scene.FindWithTag("MenuBackground"), nullptr);
}

TEST(LoadingScreen, MusicSwitchedOffPlaysSilently) {
  TestGame game(Duel({{"Music", 0}}));
  game.Load("GameLoadingScene");
  game.Run(1);
  bool silenced = false;
  for (const auto& call : game.Audio().calls) silenced = silenced || (call.what == "SetMusicVolume" && call.left == 0);
  EXPECT_TRUE(silenced);
}

// A value no menu writes: one line, a safe value stored in its place, and a court that
// loads as if it had been chosen.
TEST(LoadingScreen, BadStoredValuesFallBackWithOneLine) {
  struct Case {
    const char* key;
    int value;
    const char* court;
  };
  for (const Case& c : {Case{"SelectedMap", 9, "Map01"}, Case{"SelectedMap", -4, "Map01"},
                        Case{"P1Character", 7, "Map03"}, Case{"P2Character", -1, "Map03"}}) {
    SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
    std::map<std::string, int> settings = Duel({{"SelectedMap", 3}});
    settings[c.key] = c.value;
    TestGame game(settings);
    game.Load("GameLoadingScene");
    game.RunSeconds(2.6);
    EXPECT_EQ(game.Scene().ActiveSceneName(), c.court);
    game.Run(5);
    int lines = 0;
    for (const std::string& line : game.logLines) lines += line.find(c.key) != std::string::npos;
    EXPECT_EQ(lines, 1) << ::testing::PrintToString(game.logLines);
    EXPECT_EQ(StoredInt(game, c.key), 1);
    if (std::string(c.key) != "SelectedMap") {
      EXPECT_NE(game.Find(std::string(c.key) == "P1Character" ? "PlayerOne" : "PlayerTwo"), nullptr);
    }
  }
}

// Where pictures are drawn when first shown (a browser), the loading screen has the court's
// drawn ahead, finding them among the texts of the court and its characters: every picture
// the court opens with must be there, or its first frames wait for it.
TEST(LoadingScreen, ReadiesEveryPictureTheCourtOpensWith) {
  for (int map = 1; map <= 6; ++map) {
    SCOPED_TRACE("court " + std::to_string(map));
    TestGame game(Duel({{"SelectedMap", map}, {"P1Character", 4}, {"P2Character", 6}}));
    game.Load("GameLoadingScene");
    game.Run(1);
    auto* loading = game.Get<game::GameLoadingManager>("$GameLoadingManager");
    ASSERT_NE(loading, nullptr);
    const std::vector<std::string> texts = loading->GameSceneTexts();
    game.RunSeconds(2.6);
    ASSERT_EQ(game.Scene().ActiveSceneName(), "Map0" + std::to_string(map));
    game.Run(2);
    std::set<std::string> missing;
    for (const std::string& name : game.ShownSprites())
      if (std::find(texts.begin(), texts.end(), name) == texts.end()) missing.insert(name);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  }
}

}  // namespace

