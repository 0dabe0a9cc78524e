#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Services.h"

namespace engine {

class ContentLibrary;
class InputSource;
class RenderBackend;

struct EngineConfig {
  std::string contentDir;
  std::string storePath;          // empty: an in-memory store
  std::string cacheDir;           // rasterised sprites kept between runs; empty: none
  uint64_t seed = 1;
  enum class Video { None, Offscreen, Window } video = Video::None;  // None: nothing is drawn
  bool realAudio = false;         // false: the recording null backend
  bool keepLastFrame = false;     // window mode: keep each frame for a screenshot
  int width = 540, height = 960;
  std::function<void(const std::string&)> log;  // default: standard error
};

// Everything a running game needs, owned in one place, and the frame loop.
class Engine {
 public:
  // Returns null with *error set when a service cannot start (no display, bad content).
  static std::unique_ptr<Engine> Create(const EngineConfig& config,
                                        const std::function<void(ComponentRegistry&)>& registerGame,
                                        std::string* error);
  ~Engine();

  Services& Svc() { return services_; }
  Scene& GetScene();
  ContentLibrary& Content();
  const ComponentRegistry& Registry() const { return registry_; }
  RunReport& Report() { return report_; }
  LaunchOptions& Launch() { return launch_; }

  void SetInputSource(InputSource* source) { input_ = source; }
  void LoadScene(const std::string& name);  // at once (start-up); throws ContentError
  // One game frame, without drawing, in the order of docs/frame-order.md.
  void Frame();
  void Draw();
  bool SaveScreenshot(const std::string& path);
  long FrameCount() const;

 private:
  Engine() = default;
  struct Parts;
  std::unique_ptr<Parts> parts_;
  Services services_;
  ComponentRegistry registry_;
  RunReport report_;
  LaunchOptions launch_;
  InputSource* input_ = nullptr;
};

}  // namespace engine
