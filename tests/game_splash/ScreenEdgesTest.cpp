// What fits itself to the screen: elements held against an edge, and the scan lines that
// cover every screen's width from the opening on.
#include <gtest/gtest.h>

#include <string>

#include "SplashTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/menus/backdrop/MagnetScreenBorder.h"
#include "game/menus/backdrop/ScanLinesBehaviours.h"

using game::CameraHorizontalSide;
using game::CameraVerticalSide;
using game::MagnetScreenBorder;
using game::ObjectType;
using testing_support::TestGame;

// Checks how elements and overlays fit themselves to the window: single objects held against an
// edge, the opening's borders, and the scan lines that live on into later scenes. The first test
// builds its camera and element by hand, while the others load the real opening. All set the
// window size first, run at least one frame so that the behaviours can act, and then compare
// positions or bounds with the view. Where the view's size is read from the renderer, UpdateView
// comes first so that it matches the current window.
TEST(ScreenEdges, AnElementMovesAgainstItsEdgeOnceTheSceneHasStarted) {
  struct Case {
    const char* what;
    CameraVerticalSide vertical;
    CameraHorizontalSide horizontal;
    ObjectType type;
    engine::Vec3 scale;  // of a 1 x 1 sprite, or of a label with a 2 x 0.6 rectangle
    engine::Vec3 expected;
  };
  // a camera of size 5 on a screen twice as high as wide: the view is 5 x 10
  const Case cases[] = {
      {"a sprite 1 wide on the right", CameraVerticalSide::None, CameraHorizontalSide::RightBorder, ObjectType::NonText,
       {1, 1, 1}, {1.95f, 0.7f, 0}},
      {"a sprite 1 wide on the left", CameraVerticalSide::None, CameraHorizontalSide::LeftBorder, ObjectType::NonText,
       {1, 1, 1}, {-1.95f, 0.7f, 0}},
      {"a sprite 2 high at the top", CameraVerticalSide::TopBorder, CameraHorizontalSide::None, ObjectType::NonText,
       {1, 2, 1}, {0.3f, 4, 0}},
      {"a sprite 2 high at the bottom", CameraVerticalSide::BotBorder, CameraHorizontalSide::None, ObjectType::NonText,
       {1, 2, 1}, {0.3f, -4, 0}},
      {"a sprite in a corner", CameraVerticalSide::TopBorder, CameraHorizontalSide::LeftBorder, ObjectType::NonText,
       {1, 1, 1}, {-1.95f, 4.5f, 0}},
      {"a label at the top", CameraVerticalSide::TopBorder, CameraHorizontalSide::None, ObjectType::Text, {1, 1, 1},
       {0.3f, 4.7f, 0}},
      {"a label on the right, scaled", CameraVerticalSide::None, CameraHorizontalSide::RightBorder, ObjectType::Text,
       {0.5f, 0.5f, 1}, {1.95f, 0.7f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame g;
    // Half as wide as high, which with the camera size below gives the 5 x 10 view that the
    // expected positions rest on.
    splash_test::Resize(g, 500, 1000);
    engine::Scene& scene = g.Scene();
    engine::SceneObject& cam = scene.CreateObject("Camera");
    // The orthographic size is half the view's height, so 5 shows 10 units from top to bottom.
    cam.Add<engine::Camera>()->OrthographicSize = 5;
    engine::SceneObject& element = scene.CreateObject("Element");
    // Odd starting values on purpose: on an axis without a side the element must keep its 0.3 or
    // 0.7, and the depth of 2 must end as 0.
    element.SetLocalPosition({0.3f, 0.7f, 2});
    element.SetLocalScale(c.scale);
    if (c.type == ObjectType::Text)
      element.Add<engine::TextLabel>()->Rect = {2, 0.6f};
    else
      element.Add<engine::SpriteRenderer>()->Sprite = {g.Svc().render->Sprites().Id("UI/White"), "UI/White"};
    auto* magnet = element.Add<MagnetScreenBorder>();
    magnet->VerticalSide = c.vertical;
    magnet->HorizontalSide = c.horizontal;
    magnet->Type = c.type;
    // Objects created by hand are woken by hand, after the sides and the type have been set.
    scene.AwakeTree(cam);
    scene.AwakeTree(element);
    // The move happens once the scene has started, so a frame has to pass before the position is
    // read.
    g.Run(1);
    const engine::Vec3 p = element.Position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4);
    EXPECT_EQ(p.z, 0);
  }
}

TEST(ScreenEdges, TheOpeningsBordersMeetTheTopAndBottomOfEveryScreen) {
  for (auto [w, h] : {std::pair{540, 960}, {720, 960}, {540, 1170}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    TestGame g({{"FirstTime", 0}});
    splash_test::Resize(g, w, h);
    g.Load("SplashScene");
    g.Run(2);
    // Brings the view up to date with the resized window before its half height is taken as the
    // edge.
    g.Svc().render->UpdateView(g.Scene());
    const float top = g.Svc().render->ViewHalfSize().y;
    // The sign of the edge tells top from bottom, and the outer side is chosen by it below.
    for (auto [name, edge] : {std::pair{"BorderTop", top}, {"BorderBot", -top}}) {
      const engine::SpriteRenderer::Box box = g.Find(name)->GetInChildren<engine::SpriteRenderer>()->Bounds();
      // The side facing away from the screen's centre: a box centred at 4 and 2 high reaches 5 at
      // the top, and one centred at -4 reaches -5 at the bottom.
      const float outer = edge > 0 ? box.center.y + box.size.y / 2 : box.center.y - box.size.y / 2;
      EXPECT_NEAR(outer, edge, 1e-4) << name;
      // The border may be wider than the view but must not leave a gap at the sides.
      EXPECT_GE(box.size.x, 2 * g.Svc().render->ViewHalfSize().x) << name;
    }
  }
}

TEST(ScreenEdges, TheScanLinesCoverEveryLaterScreenAtTheStoredDarkness) {
  struct Case {
    const char* what;
    std::map<std::string, int> stored;
    float alpha;
    const char* line;
  };
  // Each stored level adds a tenth of darkness, so 4 gives 0.4. A missing level and one above 4
  // both end at 0.1. The log lines are compared whole, so their spelling and tabs must stay
  // exactly as the game writes them.
  const Case cases[] = {
      {"never set", {{"FirstTime", 0}}, 0.1f, "\t[DEBGUG]\tScanLines Opacity set to 10%."},
      {"off", {{"FirstTime", 0}, {"ScanLines", 0}}, 0, "\t[DEBGUG]\tScanLines Opacity set to 0%."},
      {"darkest", {{"FirstTime", 0}, {"ScanLines", 4}}, 0.4f, "\t[DEBGUG]\tScanLines Opacity set to 40%."},
      {"a level no option gives", {{"FirstTime", 0}, {"ScanLines", 9}}, 0.1f, "\t[DEBGUG]\tScanLines Opacity set to 10%."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame g(c.stored);
    splash_test::StandInScenes standIn(g.Scene());
    g.Load("SplashScene");
    g.Run(2);
    engine::SceneObject* lines = g.Find("ScanLines");
    ASSERT_NE(lines, nullptr);
    EXPECT_FLOAT_EQ(lines->Get<engine::SpriteRenderer>()->Tint.a, c.alpha);
    // One count is for the exact opacity line, the other for any line about scan lines, so an
    // extra message shows up in the second.
    int said = 0, total = 0;
    for (const std::string& l : g.logLines) {
      said += l == c.line;
      total += l.find("ScanLines") != std::string::npos || l.find("scan lines") != std::string::npos;
    }
    EXPECT_EQ(said, 1);
    // A level above 4 adds a complaint to the opacity line, which makes 2. The count() test must
    // come first, because at() throws when the key is missing, as in the "never set" case.
    EXPECT_EQ(total, c.stored.count("ScanLines") && c.stored.at("ScanLines") > 4 ? 2 : 1) << "a bad level says so";

    // on into a screen whose window is wider: the same overlay, as wide as the new view
    splash_test::Resize(g, 900, 960);
    g.Load("BackdropOnly");
    g.Run(2);
    g.Svc().render->UpdateView(g.Scene());
    // Comparing pointers proves that the overlay itself survived the change of scene and was not
    // replaced by a new one of the same name.
    ASSERT_EQ(g.Find("ScanLines"), lines);
    const engine::SpriteRenderer::Box box = lines->Get<engine::SpriteRenderer>()->Bounds();
    const engine::Vec2 half = g.Svc().render->ViewHalfSize();
    // The small allowance absorbs rounding in a width that is fitted to the view.
    EXPECT_GE(box.size.x, 2 * half.x - 1e-3);
    EXPECT_GE(box.size.y, 2 * half.y);
    EXPECT_EQ(lines->Get<engine::SpriteRenderer>()->Layer, g.Svc().render->Layers().Names().back());
  }
}
