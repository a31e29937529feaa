#include "app/register_types.h"

#include "app/demo/register_demo.h"
#include "framework/analytics/register_analytics.h"
#include "framework/core/register_core.h"
#include "framework/decorations/register_decorations.h"
#include "framework/economy/register_economy.h"
#include "framework/feedback/register_feedback.h"
#include "framework/flow/register_flow.h"
#include "framework/levels/register_levels.h"
#include "game/register_game.h"
#include "platform/audio/register_audio.h"
#include "platform/data/register_platform.h"

namespace quillop::app {

void RegisterAllTypes(platform::TypeRegistry& registry) {
  platform::RegisterPlatformTypes(registry);
  platform::RegisterAudioTypes(registry);
  Zorvik::RegisterCoreTypes(registry);
  Zorvik::RegisterFlowTypes(registry);
  Zorvik::RegisterEconomyTypes(registry);
  Zorvik::RegisterAnalyticsTypes(registry);
  Zorvik::RegisterFeedbackTypes(registry);
  Zorvik::RegisterLevelsTypes(registry);
  Zorvik::RegisterDecorationsTypes(registry);
  Zorvik::Quillop::RegisterGameTypes(registry);
  RegisterDemoTypes(registry);
}

}  // namespace quillop::app
