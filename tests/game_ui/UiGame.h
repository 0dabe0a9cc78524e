/*
 * Builds a folder of symlinks once per process, starts an engine on it for each UiGame, and drives
 * that engine frame by frame. The input helpers queue an event and run a frame at once, so its
 * effect can be checked as soon as they return. World positions become pixels through the current
 * view before they are queued. Results are read back from the scene, the log lines and the calls
 * the null audio backend recorded.
 */
#pragma once
// A headless game over the real content with the small menu scenes of fixtures/ui/Scenes in
// place of the real ones, and touches given in world units.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudio.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/GameComponents.h"
#include "support/TestGame.h"

namespace ui_test {

// The content folder of these tests: everything of the real one but its scenes. Each test
// process makes its own (tests run side by side) and removes it at exit.
struct FixtureFolder {
  std::filesystem::path dir;
  FixtureFolder() {
    namespace fs = std::filesystem;
    dir = fs::path(DD_BINARY_DIR) / ("game-ui-content-" + std::to_string(::getpid()));
    // A killed run may have left a folder under the same process id, and create_symlink fails on a
    // name that exists.
    fs::remove_all(dir);
    fs::create_directories(dir / "Scenes");
    for (const auto& e : fs::directory_iterator(DD_CONTENT_DIR_TEST)) {
      if (e.path().filename() == "Scenes") continue;
      // Top-level folders are linked whole, so a write below one of them lands in the real
      // content.
      if (e.is_directory())
        fs::create_directory_symlink(e.path(), dir / e.path().filename());
      else
        fs::create_symlink(e.path(), dir / e.path().filename());
    }
    for (const auto& e : fs::directory_iterator(fs::path(DD_TEST_FIXTURES) / "ui" / "Scenes"))
      fs::create_symlink(e.path(), dir / "Scenes" / e.path().filename());
  }
  ~FixtureFolder() {
    // With an error code a failed removal cannot throw out of the destructor. Links are removed,
    // not what they point to.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

inline std::string FixtureContent() {
  static const FixtureFolder folder;
  return folder.dir.string();
}

class UiGame {
 public:
  UiGame() {
    engine::EngineConfig config;
    config.contentDir = FixtureContent();
    // The callback keeps this object's address, so a UiGame must stay where it was built.
    config.log = [this](const std::string& line) { log.push_back(line); };
    std::string error;
    engine_ = engine::Engine::Create(config, game::RegisterGameComponents, &error);
    if (!engine_) throw std::runtime_error("engine did not start: " + error);
    engine_->SetInputSource(&input);
  }

  engine::Scene& Scene() { return engine_->GetScene(); }
  engine::Services& Svc() { return engine_->Svc(); }
  engine::NullAudio& Audio() { return *dynamic_cast<engine::NullAudio*>(engine_->Svc().audio); }
  void Load(const std::string& scene) {
    engine_->LoadScene(scene);
    Run(2);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame();
  }
  engine::SceneObject* Find(const std::string& name) { return Scene().Find(name); }
  template <class T>
  T* Get(const std::string& name) {
    engine::SceneObject* o = Find(name);
    return o ? o->Get<T>() : nullptr;
  }

  engine::Vec2 Pixel(engine::Vec2 world) {
    engine::RenderSystem& r = *Svc().render;
    // Without this the pixel would come from the view as it was last updated, not from the scene
    // as it is now.
    r.UpdateView(Scene());
    return r.WorldToScreen(world);
  }
  engine::Vec2 At(const std::string& name) {
    const engine::Vec3 p = Find(name)->Position();
    return {p.x, p.y};
  }
  // One event, then one frame.
  void Down(int id, engine::Vec2 world) {
    const engine::Vec2 p = Pixel(world);
    input.queue.push_back(engine::InputEvent::TouchDown(id, p.x, p.y));
    Run(1);
  }
  void MoveTo(int id, engine::Vec2 world) {
    const engine::Vec2 p = Pixel(world);
    input.queue.push_back(engine::InputEvent::TouchMove(id, p.x, p.y));
    Run(1);
  }
  void Up(int id) {
    input.queue.push_back(engine::InputEvent::TouchUp(id));
    Run(1);
  }
  void Cancel(int id) {
    input.queue.push_back(engine::InputEvent::TouchCancel(id));
    Run(1);
  }
  // The place is looked up for the press alone, so the release still works if the press changed
  // the scene. The named object must exist.
  void Tap(const std::string& name) {
    Down(7, At(name));
    Up(7);
  }
  // A named button pressed for a frame, then let go.
  void Key(const std::string& name) {
    input.queue.push_back(engine::InputEvent::ButtonDown(name));
    Run(1);
    input.queue.push_back(engine::InputEvent::ButtonUp(name));
    Run(1);
  }
  void BackKey() {
    input.queue.push_back(engine::InputEvent::Of(engine::InputEventKind::BackDown));
    Run(1);
    input.queue.push_back(engine::InputEvent::Of(engine::InputEventKind::BackUp));
    Run(1);
  }

  // Calls of one kind the audio backend saw.
  std::vector<engine::NullAudio::Call> Calls(const std::string& what) {
    std::vector<engine::NullAudio::Call> r;
    for (const auto& c : Audio().calls)
      if (c.what == what) r.push_back(c);
    return r;
  }
  // Counts over the whole recorded list, so a test compares before and after: 2 earlier plays and
  // a new one give 3.
  int Played(int soundId) {
    int n = 0;
    for (const auto& c : Calls("PlaySound")) n += c.id == soundId;
    return n;
  }

  testing_support::PushedInput input;
  std::vector<std::string> log;

 private:
  // Declared last, so it is destroyed first, while the input and log it was given still exist.
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace ui_test
