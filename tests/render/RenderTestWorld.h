/*
 * Wires a scene to a render system that draws on whatever backend a test hands in, with shortcuts
 * for placing a camera and sprites. The render system is built before the scene, which is
 * constructed from the services struct that must already point at it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

// A scene with a render service over the project's content, on a given backend.
struct RenderTestWorld {
  engine::Services svc;
  std::unique_ptr<engine::RenderSystem> render;
  // Declared after render, so it is destroyed first, while the renderer in svc still exists.
  std::unique_ptr<engine::Scene> scene;
  std::vector<std::string> logged;

  explicit RenderTestWorld(std::unique_ptr<engine::RenderBackend> backend) {
    // the pictures the build drew, as the game reads them
    render = engine::RenderSystem::Load(DD_CONTENT_DIR_TEST, std::move(backend),
                                        [this](const std::string& s) { logged.push_back(s); },
                                        std::string(DD_PICTURES_DIR_TEST));
    svc.render = render.get();
    scene = std::make_unique<engine::Scene>(svc);
    svc.scene = scene.get();
  }

  // size is half the view's height in units: 4.8 shows 9.6 units, so a 960-pixel-high frame has
  // 100 pixels per unit.
  engine::SceneObject& Camera(engine::Vec2 at, float size = 4.8f, engine::Color background = {0, 0, 0, 1}) {
    engine::SceneObject& o = scene->CreateObject("Camera");
    o.SetLocalPosition({at.x, at.y, -10});
    auto* c = o.Add<engine::Camera>();
    c->OrthographicSize = size;
    c->Background = background;
    return o;
  }

  engine::SpriteRenderer* Sprite(const std::string& name, const std::string& sprite, engine::Vec2 at) {
    engine::SceneObject& o = scene->CreateObject(name);
    o.SetLocalPosition({at.x, at.y, 0});
    auto* s = o.Add<engine::SpriteRenderer>();
    s->Sprite = {render->Sprites().Id(sprite), sprite};
    return s;
  }
};
