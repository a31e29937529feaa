/*
 * Registers the platform, probe, core, flow and economy types in one call, so a test engine can
 * load scenes that mix them.
 */
#pragma once

#include "framework/core/register_core.h"
#include "framework/economy/register_economy.h"
#include "framework/flow/register_flow.h"
#include "platform/data/register_platform.h"
#include "support/probe.h"
#include "support/test_engine.h"

namespace economy_testing {

inline void Register(platform::TypeRegistry& r) {
  platform::RegisterPlatformTypes(r);
  testing_support::RegisterProbe(r);
  Zorvik::RegisterCoreTypes(r);
  Zorvik::RegisterFlowTypes(r);
  Zorvik::RegisterEconomyTypes(r);
}

}  // namespace economy_testing
