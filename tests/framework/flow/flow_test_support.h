/*
 * Registers the probe, core and flow types in one call, so the flow tests' scene data can name
 * them.
 */
#pragma once

#include "framework/core/register_core.h"
#include "framework/flow/register_flow.h"
#include "support/probe.h"
#include "support/test_engine.h"

namespace flow_testing {

inline void Register(platform::TypeRegistry& registry) {
  testing_support::RegisterProbe(registry);
  Zorvik::RegisterCoreTypes(registry);
  Zorvik::RegisterFlowTypes(registry);
}

}  // namespace flow_testing
