#include "platform/sdk/sdk_layers.h"

namespace platform {

namespace {

SdkRecordLog RecordLog(const std::filesystem::path& dataDir, const char* fileName) {
  if (dataDir.empty()) return SdkRecordLog();
  return SdkRecordLog(dataDir / "analytics" / fileName);
}

RemoteConfig ReadRemoteConfig(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
  if (!file.empty()) return ReadRemoteConfigFile(file);
  if (!dataDir.empty()) return ReadRemoteConfigFile(dataDir / "remote-config.json");
  return {};
}

}  // namespace

SdkLayers::SdkLayers(const std::filesystem::path& dataDir, const std::filesystem::path& remoteConfigFile)
    : gameAnalytics_(RecordLog(dataDir, "game-analytics.jsonl"), ReadRemoteConfig(dataDir, remoteConfigFile)),
      social_(RecordLog(dataDir, "social.jsonl")),
      publisher_(RecordLog(dataDir, "publisher.jsonl")) {}

}  // namespace platform
