#pragma once
#include <functional>
#include <string>

namespace engine {

class Scene;
class Clock;
class Scheduler;
class Random;
class PhysicsWorld;
class InputState;
class AudioBackend;
class SettingsStore;
class Device;
class RenderSystem;
class AnimationLibrary;

// What the engine hands to every component: no globals, the scene reaches it all.
// Any service may be null in a test that does not need it.
struct Services {
  Scene* scene = nullptr;
  Clock* clock = nullptr;
  Scheduler* scheduler = nullptr;
  Random* random = nullptr;
  PhysicsWorld* physics = nullptr;
  InputState* input = nullptr;
  AudioBackend* audio = nullptr;
  SettingsStore* store = nullptr;
  Device* device = nullptr;
  RenderSystem* render = nullptr;
  AnimationLibrary* animations = nullptr;
  std::function<void(const std::string&)> log;
  void Log(const std::string& line) const {
    if (log) log(line);
  }
};

}  // namespace engine
