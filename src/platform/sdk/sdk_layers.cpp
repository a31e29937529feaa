#include "platform/sdk/sdk_layers.h"

namespace platform {

namespace {

SdkRecordLog RecordLog(const std::filesystem::path& dataDir, const RecordLogMaker& makeLog, const char* fileName) {
  // A maker wins over the data folder and gets the bare file name.
  if (makeLog) return makeLog(fileName);
  if (dataDir.empty()) return SdkRecordLog();
  return SdkRecordLog(dataDir / "analytics" / fileName);
}

RemoteConfig ReadRemoteConfig(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
  // A named file that is missing does not fall back to the one in the data folder.
  if (!file.empty()) return ReadRemoteConfigFile(file);
  if (!dataDir.empty()) return ReadRemoteConfigFile(dataDir / "remote-config.json");
  return {};
}

}  // namespace

SdkLayers::SdkLayers(const std::filesystem::path& dataDir, const std::filesystem::path& remoteConfigFile,
                     const RecordLogMaker& makeLog)
    : gameAnalytics_(RecordLog(dataDir, makeLog, "game-analytics.jsonl"), ReadRemoteConfig(dataDir, remoteConfigFile)),
      social_(RecordLog(dataDir, makeLog, "social.jsonl")),
      publisher_(RecordLog(dataDir, makeLog, "publisher.jsonl")) {}

}  // namespace platform
