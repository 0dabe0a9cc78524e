#pragma once
// Helpers of the opening's tests: a stand-in title screen, taps, a game with a chosen
// screen size, and one that really draws.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "game/court/CameraBehavior.h"
#include "game/ui/MenuSystemBehavior.h"
#include "support/TestGame.h"

namespace splash_test {

// The menus' camera: 5.4 units across whatever the screen (see the opening's scene).
inline void AddMenuCamera(engine::Scene& scene) {
  engine::SceneObject& cam = scene.CreateObject("Camera");
  cam.Add<engine::Camera>()->OrthographicSize = 4.8f;
  cam.Add<game::CameraBehavior>()->sceneWidth = 5.4f;
}

// Scenes that are not built yet, made here from the real content around them: the title
// screen is a camera, the menus' backdrop and a menu whose way back leads to
// "BackdropOnly", which is the camera and the backdrop alone. Everything else is the real
// content.
class StandInScenes : public engine::ObjectFactory {
 public:
  explicit StandInScenes(engine::Scene& scene) : real_(*scene.Factory()) { scene.SetFactory(this); }

  engine::SceneObject* BuildTemplate(engine::Scene& scene, const std::string& path) override {
    return real_.BuildTemplate(scene, path);
  }
  void BuildScene(engine::Scene& scene, const std::string& name) override {
    if (!IsStandIn(name)) return real_.BuildScene(scene, name);
    AddMenuCamera(scene);
    real_.BuildTemplate(scene, "Prefabs/Menu/Backdrop");
    if (name != "TitleScene") return;
    ++titleBuilds;
    // a menu with a way back, as the real title's screens after it have
    engine::SceneObject* menu = real_.BuildTemplate(scene, "Prefabs/Menu/MenuSystem");
    menu->Get<game::MenuSystemBehavior>()->BackSceneName = "BackdropOnly";
  }
  bool HasScene(const std::string& name) const override { return IsStandIn(name) || real_.HasScene(name); }
  bool HasTemplate(const std::string& path) const override { return real_.HasTemplate(path); }

  int titleBuilds = 0;

 private:
  static bool IsStandIn(const std::string& name) { return name == "TitleScene" || name == "BackdropOnly"; }
  engine::ObjectFactory& real_;
};

// A finger down in one frame and up in the next, in the middle of the screen.
inline void Tap(testing_support::TestGame& g) {
  g.input.queue.push_back(engine::InputEvent::TouchDown(0, 270, 480));
  g.Run(1);
  g.input.queue.push_back(engine::InputEvent::TouchUp(0));
  g.Run(1);
}

// The null screen of a test game made another size.
inline void Resize(testing_support::TestGame& g, int width, int height) {
  dynamic_cast<engine::NullRenderBackend&>(g.Svc().render->Backend()).Resize(width, height);
}

// A game that draws headless with SDL at a chosen size, so tests can read its pixels.
class DrawnGame {
 public:
  DrawnGame(int width, int height) {
    engine::EngineConfig config;
    config.contentDir = DD_CONTENT_DIR_TEST;
    config.width = width;
    config.height = height;
    config.log = [](const std::string&) {};
    config.makeRenderBackend = [this, width, height](std::string* why) -> std::unique_ptr<engine::RenderBackend> {
      engine::SdlRenderBackend::Options o;
      o.headless = true;
      o.width = width;
      o.height = height;
      auto b = engine::SdlRenderBackend::Create(o, why);
      sdl = b.get();
      return b;
    };
    std::string error;
    engine_ = engine::Engine::Create(config, game::RegisterGameComponents, &error);
    if (!engine_) throw std::runtime_error("engine did not start: " + error);
  }
  engine::Engine& E() { return *engine_; }
  engine::Scene& Scene() { return engine_->GetScene(); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame();
  }

  engine::SdlRenderBackend* sdl = nullptr;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace splash_test
