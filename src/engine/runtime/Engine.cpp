/*
 * Builds a game's services from a config, wires them together and runs them one frame at a time.
 * Create starts the services in dependency order, then fills a Services struct with raw pointers
 * to them, through which the scene and its objects reach them. Frame advances the game by one step
 * and Draw renders the result as a separate call. LoadScene swaps the scene at once, while a
 * change requested during play waits for the end of Frame. The pointers in Services stay valid
 * only as long as the Engine that owns their targets.
 */
#include "engine/runtime/Engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <iostream>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/NullAudio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Version.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Scheduler.h"

namespace engine {

// Members are destroyed in reverse order of declaration, so keep users below what they use: the
// animation library and the content library hold callbacks with raw pointers to the render system
// and the animations, which therefore have to outlive them.
struct Engine::Parts {
  Clock clock;
  Scheduler scheduler;
  Random random;
  InputState input;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<Device> device;
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<RenderSystem> render;
  std::unique_ptr<AnimationLibrary> animations;
  std::unique_ptr<PhysicsWorld> physics;
  std::unique_ptr<ContentLibrary> content;
  std::unique_ptr<Scene> scene;
};

namespace {
// Pictures, textures and their stretched copies come and go in blocks of megabytes. glibc
// raises its threshold for giving such blocks back to the system each time one is freed, and
// then keeps them in its heap: a long match's memory would wander by tens of megabytes. A
// fixed threshold hands every large block back the moment it is freed.
void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
  // A function-local static runs its initialiser once per process, so creating a second Engine
  // does not call mallopt again. The threshold is 256 * 1024 = 262144 bytes.
  static const bool once = [] { return mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1; }();
  (void)once;
#endif
}
}  // namespace

std::unique_ptr<Engine> Engine::Create(const EngineConfig& config,
                                       const std::function<void(ComponentRegistry&)>& registerGame,
                                       std::string* error) {
  GiveLargeBlocksBack();
  std::unique_ptr<Engine> e(new Engine());
  e->parts_ = std::make_unique<Parts>();
  Parts& p = *e->parts_;
  Services& s = e->services_;
  s.log = config.log ? config.log : [](const std::string& line) { std::cerr << line << "\n"; };
  auto log = s.log;

  // Seeded before the scene exists, so no object can draw a number ahead of the seed.
  p.random.Seed(config.seed);
  p.store = config.storePath.empty() ? SettingsStore::OpenInMemory(log) : SettingsStore::Open(config.storePath, log);
  e->launch_ = config.options;
  // A device maker that is missing and one that returns null end the same way, in the headless
  // device. Audio follows this rule too; only a drawing maker's null aborts the start.
  p.device = config.makeDevice ? config.makeDevice() : nullptr;
  if (!p.device) p.device = std::make_unique<HeadlessDevice>(VersionString(), log);

  std::unique_ptr<RenderBackend> backend;
  if (config.makeRenderBackend) {
    backend = config.makeRenderBackend(error);
    if (!backend) return nullptr;
  } else {
    backend = std::make_unique<NullRenderBackend>(config.width, config.height);
  }
  // after the window, whose start must not race the sound device's opening on its worker
  p.audio = config.makeAudio ? config.makeAudio(config.contentDir) : nullptr;
  if (!p.audio) p.audio = std::make_unique<NullAudio>(config.contentDir, log);
  p.render = RenderSystem::Load(config.contentDir, std::move(backend), log, config.picturesDir);
  // Animations name their sprites, and the callback turns a name into the render system's id. The
  // render system has to be loaded before LoadDirectory can resolve any.
  p.animations = std::make_unique<AnimationLibrary>([r = p.render.get()](const std::string& n) { return r->Sprites().Id(n); });
  p.animations->LoadDirectory(config.contentDir);
  p.physics = std::make_unique<PhysicsWorld>();

  RegisterPhysicsComponents(e->registry_);
  RegisterRenderComponents(e->registry_);
  RegisterAnimComponents(e->registry_);
  RegisterAudioComponents(e->registry_);
  // The game's own component types join the registry before the content library is constructed
  // over it.
  if (registerGame) registerGame(e->registry_);

  LoadContext ctx;
  ctx.spriteId = [r = p.render.get()](const std::string& n) { return r->Sprites().Id(n); };
  ctx.animationExists = [a = p.animations.get()](const std::string& n) { return a->Has(n); };
  p.content = std::make_unique<ContentLibrary>(config.contentDir, e->registry_, ctx);

  s.clock = &p.clock;
  s.scheduler = &p.scheduler;
  s.random = &p.random;
  s.physics = p.physics.get();
  s.input = &p.input;
  s.audio = p.audio.get();
  s.store = p.store.get();
  s.device = p.device.get();
  s.render = p.render.get();
  s.animations = p.animations.get();
  s.report = &e->report_;
  s.launch = &e->launch_;
  // The scene takes the services filled in above; its own pointer can only be added once it
  // exists.
  p.scene = std::make_unique<Scene>(s);
  s.scene = p.scene.get();
  p.scene->SetFactory(p.content.get());
  return e;
}

Engine::~Engine() {
  if (!parts_) return;
  // objects go first: their OnDestroy still reaches audio, store and physics
  parts_->scene.reset();
  // The remaining parts are torn down after this body, when the scene is already gone.
  services_.scene = nullptr;
}

Scene& Engine::GetScene() { return *parts_->scene; }
ContentLibrary& Engine::Content() { return *parts_->content; }
long Engine::FrameCount() const { return static_cast<long>(parts_->clock.Frame()); }

void Engine::LoadScene(const std::string& name) {
  parts_->scene->LoadSceneNow(name);
}

void Engine::Frame() {
  Parts& p = *parts_;
  p.audio->BeginFrame();
  // A source fills the input state for this frame number; without one the state is still moved on
  // to a new frame.
  if (input_)
    input_->BeginFrame(static_cast<long>(p.clock.Frame()), p.input);
  else
    p.input.StartFrame();
  p.scene->StartPending();
  p.scene->UpdateAll();
  // Read once and passed on, so timers, physics and animations all advance by the same step. The
  // clock ticks only at the end of the frame.
  double dt = p.clock.DeltaTime();
  p.scheduler.Advance(dt);
  p.physics->Step(*p.scene, dt);
  AdvanceAnimations(*p.scene, dt);
  // Objects marked for destruction stay until updates, physics and animations are done, and only
  // then may the scene be replaced, so none of those steps loses its objects halfway.
  p.scene->FlushDestroys();
  p.scene->ApplySceneChange();
  p.clock.Tick();
}

void Engine::Draw() {
  if (parts_->render) parts_->render->Draw(*parts_->scene);
}

bool Engine::SaveScreenshot(const std::string& path) {
  return parts_->render && parts_->render->SavePNG(path);
}

}  // namespace engine
