#pragma once
// A headless game for scenario tests: the real content folder, a null renderer, the recording
// null audio backend, an in-memory store, a fixed seed, and input pushed by the test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/NullAudio.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "game/GameComponents.h"

namespace testing_support {

// Events queued by the test, applied at the start of the next frame.
class PushedInput : public engine::InputSource {
 public:
  std::vector<engine::InputEvent> queue;

 protected:
  void Feed(long, engine::InputState& state) override {
    for (auto& e : queue) state.Apply(e);
    queue.clear();
  }
};

class TestGame {
 public:
  explicit TestGame(std::map<std::string, int> ints = {}, std::map<std::string, std::string> strings = {},
                    uint64_t seed = 1) {
    engine::EngineConfig config;
    config.contentDir = DD_CONTENT_DIR_TEST;
    config.seed = seed;
    config.log = [this](const std::string& line) { logLines.push_back(line); };
    std::string error;
    engine_ = engine::Engine::Create(config, game::RegisterGameComponents, &error);
    if (!engine_) throw std::runtime_error("engine did not start: " + error);
    engine_->SetInputSource(&input);
    for (auto& [k, v] : ints) Store().SetInt(k, v);
    for (auto& [k, v] : strings) Store().SetString(k, v);
  }

  engine::Engine& E() { return *engine_; }
  engine::Scene& Scene() { return engine_->GetScene(); }
  engine::Services& Svc() { return engine_->Svc(); }
  engine::SettingsStore& Store() { return *engine_->Svc().store; }
  engine::NullAudio& Audio() { return *dynamic_cast<engine::NullAudio*>(engine_->Svc().audio); }

  void Load(const std::string& scene) { engine_->LoadScene(scene); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame();
  }
  // Runs whole frames until at least `seconds` of game time have passed since now.
  void RunSeconds(double seconds) { Run(static_cast<int>(seconds / engine::Clock::kFrameSeconds + 0.5)); }
  double Time() { return engine_->Svc().clock->Time(); }

  engine::SceneObject* Find(const std::string& name) { return Scene().Find(name); }
  // The sprites the scene shows now: those of its active, enabled sprite renderers.
  std::set<std::string> ShownSprites() {
    std::set<std::string> shown;
    for (engine::SceneObject* o : Scene().AllObjects()) {
      auto* s = o->Get<engine::SpriteRenderer>();
      if (o->ActiveInHierarchy() && s && s->Enabled() && !s->Sprite.name.empty()) shown.insert(s->Sprite.name);
    }
    return shown;
  }
  template <class T>
  T* Get(const std::string& name) {
    engine::SceneObject* o = Find(name);
    return o ? o->Get<T>() : nullptr;
  }
  void Press(const std::string& button) { input.queue.push_back(engine::InputEvent::ButtonDown(button)); }
  void Release(const std::string& button) { input.queue.push_back(engine::InputEvent::ButtonUp(button)); }
  // A named button pressed for one frame, then let go for one.
  void Key(const std::string& button) {
    Press(button);
    Run(1);
    Release(button);
    Run(1);
  }
  void BackKey() {
    input.queue.push_back(engine::InputEvent::Of(engine::InputEventKind::BackDown));
    Run(1);
    input.queue.push_back(engine::InputEvent::Of(engine::InputEventKind::BackUp));
    Run(1);
  }
  // The pixel under a world point through the scene's camera.
  engine::Vec2 Pixel(engine::Vec2 world) {
    engine::RenderSystem& r = *Svc().render;
    r.UpdateView(Scene());
    return r.WorldToScreen(world);
  }
  // A finger down on the named object's position for one frame, then up for one; false when
  // no such active object is there to be touched.
  bool Tap(const std::string& name, int finger = 3) {
    engine::SceneObject* o = Find(name);
    if (!o) return false;
    const engine::Vec2 p = Pixel({o->Position().x, o->Position().y});
    input.queue.push_back(engine::InputEvent::TouchDown(finger, p.x, p.y));
    Run(1);
    input.queue.push_back(engine::InputEvent::TouchUp(finger));
    Run(1);
    return true;
  }
  // Plays `source` (an input script, say) from the next frame on instead of the pushed input;
  // the caller keeps it alive while the game runs.
  void UseInput(engine::InputSource& source) { engine_->SetInputSource(&source); }

  PushedInput input;
  std::vector<std::string> logLines;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
