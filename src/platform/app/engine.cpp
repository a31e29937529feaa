#include "platform/app/engine.h"

#include <fstream>
#include <stdexcept>

#include "platform/app/debug_log.h"
#include "platform/app/engine_options.h"
#include "platform/app/play_log.h"
#include "platform/audio/audio_output.h"
#include "platform/core/event.h"
#include "platform/data/asset_database.h"
#include "platform/data/scene_loader.h"
#include "platform/data/type_registry.h"
#include "platform/haptics/haptics_library.h"
#include "platform/input/pointer_input.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/physics_world.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/render/visibility_system.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/sdk_layers.h"
#include "platform/store/key_value_store.h"
#include "platform/time/clock.h"
#include "platform/tts/text_to_speech.h"
#include "platform/tween/tween_engine.h"

namespace platform {

namespace {
Engine* current = nullptr;
}  // namespace

// The engine's parts, in the order they are made; each may refer to those before it.
struct Engine::Parts {
  explicit Parts(EngineOptions& options);

  // Declared first, destroyed last: everything below may refer to it.
  TypeRegistry registry_;
  Clock clock_;
  Random random_;
  Resources resources_;
  AssetDatabase assets_;
  SceneLoader loader_;
  PlayLog log_;
  QualitySettings quality_;
  Screen screen_;
  RenderSettings rendering_;
  PhysicsSystem physics_;
  VisibilitySystem visibility_;
  std::unique_ptr<KeyValueStore> store_;
  // The debug log's file, <dataDir>/debug.log; without a data folder the lines stay in memory.
  std::unique_ptr<std::ofstream> debugFile_;
  DebugLog debug_;
  SdkLayers sdks_;
  std::string appVersion_;
  TweenEngine tweens_;
  std::unique_ptr<TextToSpeech> speech_;
  std::unique_ptr<AudioOutput> audio_;
  HapticsLibrary haptics_;
  PointerInput pointer_;
  SceneManager scenes_;
};

Engine::Parts::Parts(EngineOptions& options)
    : random_(options.seed),
      resources_(std::move(options.assetRoot), options.assetLinks),
      assets_(resources_, registry_),
      loader_(resources_, registry_, assets_),
      log_(clock_),
      physics_(options.makePhysics ? options.makePhysics() : nullptr),
      store_(options.makeStore ? options.makeStore() : nullptr),
      debugFile_(options.dataDir.empty()
                     ? nullptr
                     : std::make_unique<std::ofstream>(options.dataDir / "debug.log", std::ios::app)),
      debug_(debugFile_.get()),
      sdks_(options.dataDir, options.remoteConfigFile, options.makeRecordLog),
      appVersion_(std::move(options.appVersion)),
      speech_(options.makeSpeech ? options.makeSpeech(clock_) : nullptr),
      audio_(options.makeAudio ? options.makeAudio() : nullptr),
      haptics_(options.makeRecordLog ? HapticsLibrary(options.makeRecordLog("haptics.jsonl"))
                                     : HapticsLibrary(options.dataDir)),
      scenes_(loader_, clock_) {
  if (!speech_) throw std::invalid_argument("the engine needs a speech backend (makeSpeech)");
  if (!audio_) throw std::invalid_argument("the engine needs an audio output (makeAudio)");
  if (options.graphicsMemoryMB) quality_.SetGraphicsMemorySize(*options.graphicsMemoryMB);
}

Engine::Engine(EngineOptions options) {
  if (current) throw std::logic_error("an engine is already running");
  parts_ = std::make_unique<Parts>(options);
  current = this;
}

Engine::~Engine() {
  parts_->scenes_.Unload();
  OnStopped().Raise();
  current = nullptr;
}

Event<>& Engine::OnStopped() {
  static Event<> stopped;
  return stopped;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

Engine* Engine::TryCurrent() { return current; }

TypeRegistry& Engine::Registry() { return parts_->registry_; }
Clock& Engine::GetClock() { return parts_->clock_; }
Random& Engine::GetRandom() { return parts_->random_; }
Resources& Engine::GetResources() { return parts_->resources_; }
AssetDatabase& Engine::Assets() { return parts_->assets_; }
SceneLoader& Engine::Loader() { return parts_->loader_; }
SceneManager& Engine::Scenes() { return parts_->scenes_; }
PlayLog& Engine::Log() { return parts_->log_; }
QualitySettings& Engine::Quality() { return parts_->quality_; }
Screen& Engine::GetScreen() { return parts_->screen_; }
RenderSettings& Engine::Rendering() { return parts_->rendering_; }
PhysicsSystem& Engine::Physics() { return parts_->physics_; }
VisibilitySystem& Engine::Visibility() { return parts_->visibility_; }
bool Engine::HasStore() const { return parts_->store_ != nullptr; }
SdkLayers& Engine::Sdks() { return parts_->sdks_; }
DebugLog& Engine::Debug() { return parts_->debug_; }
const std::string& Engine::AppVersion() const { return parts_->appVersion_; }
void Engine::SetAppVersion(std::string version) { parts_->appVersion_ = std::move(version); }
TweenEngine& Engine::Tweens() { return parts_->tweens_; }
TextToSpeech& Engine::Speech() { return *parts_->speech_; }
AudioOutput& Engine::Audio() { return *parts_->audio_; }
HapticsLibrary& Engine::Haptics() { return parts_->haptics_; }
PointerInput& Engine::Pointer() { return parts_->pointer_; }

KeyValueStore& Engine::Store() {
  if (!parts_->store_) throw std::logic_error("the engine runs without a key-value store");
  return *parts_->store_;
}

void Engine::UpdateVisibility(const Scene& scene) {
  // Most frames no renderer's object listens: no camera to find, no view to build.
  if (!parts_->visibility_.AnyListening(scene)) return;
  const Camera* camera = Camera::MainOf(scene);
  const Screen& screen = parts_->screen_;
  const CameraParams params = camera ? camera->ParamsFor(static_cast<float>(screen.width),
                                                         static_cast<float>(screen.height))
                                     : CameraParams{};
  parts_->visibility_.Update(scene, camera ? &params : nullptr);
}

void Engine::Frame(double realSeconds) {
  Parts& p = *parts_;
  // Loaded here, not at the end of the frame that asked: that frame's picture would show
  // the new scene before its starts build anything (a runner's road, player and blocks).
  // Before BeginFrame, so the scene wakes on the clock a load between frames sees.
  ApplyPendingLoad();
  p.clock_.BeginFrame(realSeconds);
  p.sdks_.Pump();
  p.speech_->Pump();
  if (Scene* scene = p.scenes_.ActiveScene()) {
    scene->RunStarts();
    while (p.clock_.ConsumeFixedStep()) {
      if (p.physics_.World()) p.physics_.SyncTransforms();
      scene->FixedUpdate();
      // After the step's moves: rigid bodies, then contacts.
      p.physics_.Step(p.clock_.FixedDeltaTime());
    }
    scene->Update();
    scene->TickRoutines();
    p.tweens_.Tick(p.clock_.DeltaTime(), p.clock_.UnscaledDeltaTime());
    scene->LateUpdate();
    UpdateVisibility(*scene);
    scene->EndOfFrame();
  } else {
    // Delayed calls and tweens on objects outside any scene go on between scenes too.
    p.tweens_.Tick(p.clock_.DeltaTime(), p.clock_.UnscaledDeltaTime());
  }
  p.pointer_.EndFrame();
}

void Engine::ApplyPendingLoad() {
  Parts& p = *parts_;
  if (!p.scenes_.HasPendingLoad()) return;
  // A scene that goes takes its unsaid lines with it: a show answered faster than it is
  // spoken would otherwise carry its backlog into every level after it, without end.
  p.speech_->StopAll();
  p.scenes_.ApplyPendingLoad();
}

}  // namespace platform
