#pragma once

#include <memory>
#include <string>

namespace platform {

template <class... Args>
class Event;

class AssetDatabase;
class AudioOutput;
class DebugLog;
class Clock;
struct EngineOptions;
class HapticsLibrary;
class KeyValueStore;
class PhysicsSystem;
class PlayLog;
class PointerInput;
class QualitySettings;
class Random;
struct RenderSettings;
class Resources;
class Scene;
class SceneLoader;
class SceneManager;
struct Screen;
class SdkLayers;
class TextToSpeech;
class TweenEngine;
class TypeRegistry;
class VisibilitySystem;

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
  // Raised as an engine stops, after its scene is unloaded and while it is still current:
  // the layers above release there what they kept for the run, so the next engine in the
  // same process starts as fresh as the first. One list for the whole process.
  static Event<>& OnStopped();

  // Each part is declared in its own header, which a caller includes for what it uses.
  TypeRegistry& Registry();
  Clock& GetClock();
  Random& GetRandom();
  Resources& GetResources();
  AssetDatabase& Assets();
  SceneLoader& Loader();
  SceneManager& Scenes();
  PlayLog& Log();
  QualitySettings& Quality();
  Screen& GetScreen();
  // Ambient light and fog; kept across scene loads until a scene or code changes them.
  RenderSettings& Rendering();
  PhysicsSystem& Physics();
  // The renderers the main camera may see, and the calls for those that come into view.
  VisibilitySystem& Visibility();
  // The player's stored data; an exception when the engine runs without a store.
  KeyValueStore& Store();
  bool HasStore() const;
  SdkLayers& Sdks();
  DebugLog& Debug();
  const std::string& AppVersion() const;
  void SetAppVersion(std::string version);
  TweenEngine& Tweens();
  // Pumped first thing in every Frame, so its callbacks come before the scene's calls.
  TextToSpeech& Speech();
  AudioOutput& Audio();
  // The device's haptics; records to <dataDir>/analytics/haptics.jsonl.
  HapticsLibrary& Haptics();
  // The primary pointer; the frontend reports into it before each frame.
  PointerInput& Pointer();

  // One frame of the main loop that took `realSeconds`: the scene load the previous frame
  // asked for (which first stops all speech), the outside SDKs' answers, then starts, fixed
  // steps (the physics bodies moved to their objects, FixedUpdate, then the physics step:
  // rigid bodies move and contacts are delivered), updates, routines, tweens, late updates,
  // the main camera's visibility calls and end-of-frame destruction. The scene a frame
  // leaves active has always been through a whole frame of its own.
  void Frame(double realSeconds);

 private:
  struct Parts;
  void ApplyPendingLoad();
  void UpdateVisibility(const Scene& scene);

  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
