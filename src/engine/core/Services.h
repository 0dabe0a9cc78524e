#pragma once
#include <functional>
#include <map>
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

// What a run reports to the program around it: plain key=value pairs that the game fills
// in, and a flag the game raises once the run has done what it was started for.
struct RunReport {
  std::map<std::string, std::string> values;
  bool finished = false;
};

// Named options the program was started with, for the game to read (a harness's choices;
// the game's own settings live in the store).
using LaunchOptions = std::map<std::string, std::string>;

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
  RunReport* report = nullptr;
  const LaunchOptions* launch = nullptr;
  std::function<void(const std::string&)> log;
  void Log(const std::string& line) const {
    if (log) log(line);
  }
};

}  // namespace engine
