#pragma once

#include <filesystem>

#include "platform/sdk/game_analytics_sdk.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/sdk/sdk_record_log.h"
#include "platform/sdk/social_sdk.h"

namespace platform {

// The outside SDKs the game talks to, as our local stand-ins. With a data folder each writes
// its records to <data-dir>/analytics/<sdk>.jsonl; without one they are kept in memory only.
// The remote configuration comes from `remoteConfigFile`, or else from
// <data-dir>/remote-config.json; with neither the configuration never becomes ready.
// `makeLog`, when given, makes the record logs in place of those files.
class SdkLayers {
 public:
  SdkLayers(const std::filesystem::path& dataDir, const std::filesystem::path& remoteConfigFile,
            const RecordLogMaker& makeLog = {});

  GameAnalyticsSdk& GameAnalytics() { return gameAnalytics_; }
  SocialSdk& Social() { return social_; }
  PublisherSdk& Publisher() { return publisher_; }

  // Delivers the SDKs' answers on the main thread; the engine calls it once a frame.
  void Pump() { social_.Pump(); }

 private:
  GameAnalyticsSdk gameAnalytics_;
  SocialSdk social_;
  PublisherSdk publisher_;
};

}  // namespace platform
