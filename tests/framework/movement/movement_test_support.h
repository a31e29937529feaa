/*
 * Gives the movement tests an engine with the needed types registered, an empty scene and short
 * helpers to fill and step it. SetUp loads the scene, so a fixture that overrides it has to call
 * this one before it uses Object.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "framework/core/register_core.h"
#include "framework/flow/register_flow.h"
#include "framework/movement/register_movement.h"
#include "platform/data/register_platform.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/scene_building.h"
#include "support/test_engine.h"

namespace movement_testing {

inline void Register(platform::TypeRegistry& registry) {
  platform::RegisterPlatformTypes(registry);
  Zorvik::RegisterCoreTypes(registry);
  Zorvik::RegisterFlowTypes(registry);
  Zorvik::RegisterMovementTypes(registry);
}

// The tolerance applies to each axis on its own, not to the distance, so a failure shows which
// axis is off.
inline void ExpectNear(platform::Vec3 actual, platform::Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An engine with physics and an empty live scene filled in code; one 0.02 s fixed step per
// Steps() frame.
class MovementTest : public ::testing::Test {
 protected:
  void SetUp() override { scene = &engine.LoadScene("runner", R"({"name": "runner", "objects": []})"); }

  platform::GameObject& Object(const std::string& name, platform::Vec3 position = {}) {
    return testing_support::PlaceObject(*scene, name, position);
  }

  // The setup callback fills in fields the component needs at start-up, such as references to
  // other components.
  template <class T, class Setup>
  T& Add(platform::GameObject& object, Setup&& setup) {
    return testing_support::AddComponent<T>(object, std::forward<Setup>(setup));
  }
  template <class T>
  T& Add(platform::GameObject& object) {
    return Add<T>(object, [](T&) {});
  }

  // The frame time equals the fixed step; a longer frame would run more than one physics step and
  // break the per-step sums in the tests.
  void Steps(int count) { engine.Frames(count, 0.02); }

  testing_support::TestEngine engine{Register};
  platform::Scene* scene = nullptr;
};

}  // namespace movement_testing
