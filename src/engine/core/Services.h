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

// What a run reports to the program around it (the command line's --stats and
// --until-match-end): plain key=value pairs that the game fills in.
struct RunReport {
  std::map<std::string, std::string> values;
  bool finished = false;  // a match or challenge ended and left its scene
};

// Options that the program was started with, for test harnesses (the game keeps its own settings).
struct LaunchOptions {
  bool aiP1 = false;
  int aiP1Level = -1;  // -1: the stored difficulty
};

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
