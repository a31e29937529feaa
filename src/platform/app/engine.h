#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/debug_log.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/recording_backend.h"
#include "platform/app/play_log.h"
#include "platform/data/asset_database.h"
#include "platform/data/scene_loader.h"
#include "platform/data/type_registry.h"
#include "platform/haptics/haptics_library.h"
#include "platform/input/pointer_input.h"
#include "platform/physics/physics_system.h"
#include "platform/random/random.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/render/visibility_system.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/sdk/sdk_layers.h"
#include "platform/time/clock.h"
#include "platform/tween/tween_engine.h"
#include "platform/tts/recording_backend.h"
#include "platform/tts/text_to_speech.h"

namespace platform {

struct EngineOptions {
  std::filesystem::path assetRoot;
  std::uint64_t seed = 0;
  int graphicsMemoryMB = QualitySettings::kDefaultGraphicsMemoryMB;
  // The collision world's backend; none runs the engine without physics.
  std::function<std::unique_ptr<PhysicsWorld>()> makePhysics;
  // The key-value store's backend; none runs the engine without stored data.
  std::function<std::unique_ptr<KeyValueStore>()> makeStore;
  // Where the outside SDKs write what they were sent; empty keeps it in memory only.
  std::filesystem::path dataDir;
  // Makes the outside SDKs' and the haptics' record logs, by the name of their file under
  // <dataDir>/analytics/; empty writes those files.
  RecordLogMaker makeRecordLog;
  // The remote configuration; empty reads <dataDir>/remote-config.json.
  std::filesystem::path remoteConfigFile;
  // The installed build's version, as the app reports it.
  std::string appVersion = "0.1.0";
  // The speech backend, made with the engine's clock; by default one that records what is
  // said and makes no sound. Must not be empty.
  std::function<std::unique_ptr<TextToSpeech>(const Clock&)> makeSpeech =
      CreateRecordingTextToSpeech;
  // The sound-effect mixer; by default one that records what is played. Must not be empty.
  std::function<std::unique_ptr<AudioOutput>()> makeAudio = CreateRecordingAudioOutput;
};

// The running engine: the clock, the shared random generator, the asset root, the types data
// may name, the active scene and the play log. One exists at a time; the app owns it, and the
// layers above reach it through Engine::Current() as they would an engine's static API.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The running engine; an exception when there is none.
  static Engine& Current();
  static Engine* TryCurrent();

  TypeRegistry& Registry() { return registry_; }
  Clock& GetClock() { return clock_; }
  Random& GetRandom() { return random_; }
  Resources& GetResources() { return resources_; }
  AssetDatabase& Assets() { return assets_; }
  SceneLoader& Loader() { return loader_; }
  SceneManager& Scenes() { return scenes_; }
  PlayLog& Log() { return log_; }
  QualitySettings& Quality() { return quality_; }
  Screen& GetScreen() { return screen_; }
  // Ambient light and fog; kept across scene loads until a scene or code changes them.
  RenderSettings& Rendering() { return rendering_; }
  PhysicsSystem& Physics() { return physics_; }
  // The renderers the main camera may see, and the calls for those that come into view.
  VisibilitySystem& Visibility() { return visibility_; }
  // The player's stored data; an exception when the engine runs without a store.
  KeyValueStore& Store();
  bool HasStore() const { return store_ != nullptr; }
  SdkLayers& Sdks() { return sdks_; }
  DebugLog& Debug() { return debug_; }
  const std::string& AppVersion() const { return appVersion_; }
  void SetAppVersion(std::string version) { appVersion_ = std::move(version); }
  TweenEngine& Tweens() { return tweens_; }
  // Pumped first thing in every Frame, so its callbacks come before the scene's calls.
  TextToSpeech& Speech() { return *speech_; }
  AudioOutput& Audio() { return *audio_; }
  // The device's haptics; records to <dataDir>/analytics/haptics.jsonl.
  HapticsLibrary& Haptics() { return haptics_; }
  // The primary pointer; the frontend reports into it before each frame.
  PointerInput& Pointer() { return pointer_; }

  // One frame of the main loop that took `realSeconds`: the outside SDKs' answers first,
  // then starts, fixed steps (the physics bodies moved to their objects, FixedUpdate, then
  // the physics step: rigid bodies move and contacts are delivered), updates, routines,
  // tweens, late updates, the main camera's visibility calls, end-of-frame destruction,
  // then a requested scene load, which first stops all speech.
  void Frame(double realSeconds);

 private:
  void UpdateVisibility(const Scene& scene);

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

}  // namespace platform
