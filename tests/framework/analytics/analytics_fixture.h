#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/service_container.h"
#include "platform/app/engine.h"
#include "platform/scene/scene.h"
#include "support/temp_dir.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/debug_log.h"
#include "platform/app/engine_options.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/sdk_layers.h"
#include "platform/time/clock.h"

namespace Zorvik {

// An engine whose SDKs write to a temporary data folder, with an empty scene to run
// routines in. Records are read as "what was sent since" a mark, so the set-up's own
// initialisation records stay out of a case's expectations.
class AnalyticsTest : public ::testing::Test {
 protected:
  using Records = std::vector<nlohmann::ordered_json>;

  AnalyticsTest() : engine(Options(assets.Path(), data.Path())) {
    scene = &engine.Scenes().Adopt(std::make_unique<platform::Scene>("stage", engine.GetClock()));
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60.0);
  }

  platform::GameAnalyticsSdk& Ga() { return engine.Sdks().GameAnalytics(); }
  platform::SocialSdk& Social() { return engine.Sdks().Social(); }
  const std::vector<std::string>& DebugLines() { return engine.Debug().Lines(); }

  static Records Since(const Records& records, std::size_t mark) {
    return Records(records.begin() + static_cast<std::ptrdiff_t>(mark), records.end());
  }

  static nlohmann::ordered_json Json(const char* text) { return nlohmann::ordered_json::parse(text); }

  ServiceContainer& container = ServiceContainer::Instance();
  testing_support::TempDir assets;
  testing_support::TempDir data;
  platform::Engine engine;
  platform::Scene* scene = nullptr;

 private:
  static platform::EngineOptions Options(const std::filesystem::path& assetRoot,
                                         const std::filesystem::path& dataDir) {
    platform::EngineOptions options = platform::RecordingEngineOptions();
    options.assetRoot = assetRoot;
    options.dataDir = dataDir;
    options.appVersion = "1.4";
    return options;
  }
};

}  // namespace Zorvik
