#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/resources/resources.h"

namespace platform {

class AudioOutput;
class Clock;
class KeyValueStore;
class PhysicsWorld;
class SdkRecordLog;
class TextToSpeech;

// What an engine is made with; the app picks the backends.
struct EngineOptions {
  std::filesystem::path assetRoot;
  // Whether the asset root may hold links (see Resources).
  RootLinks assetLinks = RootLinks::Possible;
  std::uint64_t seed = 0;
  // The device's graphics memory; none keeps the quality settings' default.
  std::optional<int> graphicsMemoryMB;
  // The collision world's backend; none runs the engine without physics.
  std::function<std::unique_ptr<PhysicsWorld>()> makePhysics;
  // The key-value store's backend; none runs the engine without stored data.
  std::function<std::unique_ptr<KeyValueStore>()> makeStore;
  // Where the outside SDKs write what they were sent; empty keeps it in memory only.
  std::filesystem::path dataDir;
  // Makes the outside SDKs' and the haptics' record logs, by the name of their file under
  // <dataDir>/analytics/ (a RecordLogMaker); empty writes those files.
  std::function<SdkRecordLog(const std::string& fileName)> makeRecordLog;
  // The remote configuration; empty reads <dataDir>/remote-config.json.
  std::filesystem::path remoteConfigFile;
  // The installed build's version, as the app reports it.
  std::string appVersion = "0.1.0";
  // The speech backend, made with the engine's clock. Must not be empty: the app picks one
  // (RecordingEngineOptions gives the null backend's).
  std::function<std::unique_ptr<TextToSpeech>(const Clock&)> makeSpeech;
  // The sound-effect mixer. Must not be empty.
  std::function<std::unique_ptr<AudioOutput>()> makeAudio;
};

}  // namespace platform
