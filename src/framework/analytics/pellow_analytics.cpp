/*
 * Passes stage starts, completions and failures straight to the publisher SDK, keeping no state.
 */
#include "framework/analytics/pellow_analytics.h"

#include "platform/app/engine.h"
#include "platform/sdk/sdk_layers.h"

namespace Zorvik {

namespace {

platform::PublisherSdk& Publisher() { return platform::Engine::Current().Sdks().Publisher(); }

}  // namespace

void PellowAnalytics::LevelStart(int level) {
  // Must precede the start, so that the stage begins under this level.
  Publisher().OverrideLevel(level);
  LevelStart();
}

void PellowAnalytics::LevelStart() { Publisher().StartStage(); }

void PellowAnalytics::LevelCompleted() { Publisher().CompleteStage(1, -1); }

void PellowAnalytics::LevelFail() { Publisher().FailStage(-1); }

}  // namespace Zorvik
