#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "engine/runtime/Version.h"

namespace engine {

class AudioBackend;
class ContentLibrary;
class Device;
class InputSource;
class RenderBackend;

struct EngineConfig {
  std::string contentDir;
  std::string storePath;          // empty: an in-memory store
  // Pictures baked by the build; sprite files that have none there are drawn at load. Only
  // read, never written, so a player's data folder holds nothing but settings.
  std::string picturesDir = BuiltInPicturesDir();
  uint64_t seed = 1;
  int width = 540, height = 960;  // of the null drawing backend
  std::function<void(const std::string&)> log;  // default: standard error
  // The platform is the program's choice. A maker left empty gives the null piece: nothing
  // drawn, sounds only recorded, no window. A drawing maker that returns null stops the
  // start with its *error.
  std::function<std::unique_ptr<RenderBackend>(std::string* error)> makeRenderBackend;
  std::function<std::unique_ptr<AudioBackend>(const std::string& contentDir)> makeAudio;
  std::function<std::unique_ptr<Device>()> makeDevice;
  LaunchOptions options;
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
  LaunchOptions& Options() { return launch_; }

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
