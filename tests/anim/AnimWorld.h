#pragma once
// A scene with an animation library loaded from the test controllers, and the log it writes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace animtest {

inline const std::map<std::string, int>& Sprites() {
  static const std::map<std::string, int> kSprites = {
      {"Hero/Idle0", 10}, {"Hero/Idle1", 11}, {"Hero/Walk0", 20}, {"Hero/Walk1", 21}};
  return kSprites;
}

inline int SpriteId(const std::string& name) {
  auto it = Sprites().find(name);
  return it == Sprites().end() ? -1 : it->second;
}

struct AnimWorld {
  engine::Services svc;
  engine::AnimationLibrary library{SpriteId};
  std::unique_ptr<engine::Scene> scene;
  std::vector<std::string> log;

  AnimWorld() {
    library.LoadDirectory(DD_TEST_FIXTURES "/anim");
    svc.animations = &library;
    svc.log = [this](const std::string& line) { log.push_back(line); };
    scene = std::make_unique<engine::Scene>(svc);
    svc.scene = scene.get();
  }
  engine::SceneObject& Make(const std::string& name, engine::SceneObject* parent = nullptr) {
    return scene->CreateObject(name, parent);
  }
  engine::Animator& Animate(engine::SceneObject& o, const std::string& controller) {
    auto* a = o.Add<engine::Animator>();
    a->Controller = controller;
    return *a;
  }
  // dt values that are exact in binary keep the expected times exact.
  void Frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) engine::AdvanceAnimations(*scene, dt);
  }
};

}  // namespace animtest
