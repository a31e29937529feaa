#include "framework/analytics/pellow_analytics.h"

#include "platform/app/engine.h"
#include "platform/sdk/sdk_layers.h"

namespace Zorvik {

namespace {

platform::PublisherSdk& Sdk() { return platform::Engine::Current().Sdks().Publisher(); }

}  // namespace

void PellowAnalytics::LevelStart(int level) {
  Sdk().OverrideLevel(level);
  LevelStart();
}

void PellowAnalytics::LevelStart() { Sdk().StartStage(); }

void PellowAnalytics::LevelCompleted() { Sdk().CompleteStage(1, -1); }

void PellowAnalytics::LevelFail() { Sdk().FailStage(-1); }

}  // namespace Zorvik
