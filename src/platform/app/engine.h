#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/app/play_log.h"
#include "platform/data/asset_database.h"
#include "platform/data/scene_loader.h"
#include "platform/data/type_registry.h"
#include "platform/physics/physics_system.h"
#include "platform/random/random.h"
#include "platform/render/quality_settings.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"
#include "platform/tts/recording_backend.h"
#include "platform/tts/text_to_speech.h"

namespace platform {

struct EngineOptions {
  std::filesystem::path assetRoot;
  std::uint64_t seed = 0;
  int graphicsMemoryMB = QualitySettings::kDefaultGraphicsMemoryMB;
  // The collision world's backend; none runs the engine without physics.
  std::function<std::unique_ptr<PhysicsWorld>()> makePhysics;
  // The speech backend, made with the engine's clock; by default one that records what is
  // said and makes no sound. Must not be empty.
  std::function<std::unique_ptr<TextToSpeech>(const Clock&)> makeSpeech =
      CreateRecordingTextToSpeech;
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
  PhysicsSystem& Physics() { return physics_; }
  // Pumped first thing in every Frame, so its callbacks come before the scene's calls.
  TextToSpeech& Speech() { return *speech_; }

  // One frame of the main loop that took `realSeconds`: starts, fixed steps (with the
  // physics bodies moved to their objects first), updates,
  // routines, late updates, end-of-frame destruction, then a requested scene load.
  void Frame(double realSeconds);

 private:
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
  PhysicsSystem physics_;
  std::unique_ptr<TextToSpeech> speech_;
  SceneManager scenes_;
};

}  // namespace platform
