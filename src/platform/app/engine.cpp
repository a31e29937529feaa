#include "platform/app/engine.h"

#include <iostream>
#include <stdexcept>

#include "platform/render/camera.h"

namespace platform {

namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      resources_(std::move(options.assetRoot)),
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
  if (current) throw std::logic_error("an engine is already running");
  if (!speech_) throw std::invalid_argument("the engine needs a speech backend (makeSpeech)");
  if (!audio_) throw std::invalid_argument("the engine needs an audio output (makeAudio)");
  quality_.SetGraphicsMemorySize(options.graphicsMemoryMB);
  current = this;
}

Engine::~Engine() {
  scenes_.Unload();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

Engine* Engine::TryCurrent() { return current; }

KeyValueStore& Engine::Store() {
  if (!store_) throw std::logic_error("the engine runs without a key-value store");
  return *store_;
}

void Engine::UpdateVisibility(const Scene& scene) {
  const Camera* camera = Camera::MainOf(scene);
  const CameraParams params = camera ? camera->ParamsFor(static_cast<float>(screen_.width),
                                                         static_cast<float>(screen_.height))
                                     : CameraParams{};
  visibility_.Update(scene, camera ? &params : nullptr);
}

void Engine::Frame(double realSeconds) {
  clock_.BeginFrame(realSeconds);
  sdks_.Pump();
  speech_->Pump();
  if (Scene* scene = scenes_.ActiveScene()) {
    scene->RunStarts();
    while (clock_.ConsumeFixedStep()) {
      if (physics_.World()) physics_.SyncTransforms();
      scene->FixedUpdate();
      // After the step's moves: rigid bodies, then contacts.
      physics_.Step(clock_.FixedDeltaTime());
    }
    scene->Update();
    scene->TickRoutines();
    tweens_.Tick(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
    scene->LateUpdate();
    UpdateVisibility(*scene);
    scene->EndOfFrame();
  } else {
    // Delayed calls and tweens on objects outside any scene go on between scenes too.
    tweens_.Tick(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
  }
  pointer_.EndFrame();
  // A scene that goes takes its unsaid lines with it: a show answered faster than it is
  // spoken would otherwise carry its backlog into every level after it, without end.
  if (scenes_.HasPendingLoad()) speech_->StopAll();
  scenes_.ApplyPendingLoad();
}

}  // namespace platform
