/*
 * Loads small JSON scenes with decoration components, drives them by stepping frames or calling
 * their engine callbacks, and checks the material, transform or journal they change. Probe
 * components write entries such as "Log.Poke" to a journal shared by all probes, so a test that
 * compares the whole journal clears it after loading. The last test repeats frames with a heap
 * counter running.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "decorations_test_support.h"
#include "framework/decorations/on_visible_event_dispatcher.h"
#include "framework/decorations/texture_offset_moving.h"
#include "platform/app/engine.h"
#include "platform/render/material.h"
#include "platform/core/errors.h"
#include "support/allocation_counter.h"
#include "platform/data/asset_database.h"
#include "platform/input/pointer_input.h"
#include "platform/time/clock.h"

namespace Zorvik {
namespace {

using platform::Vec3;
using testing_support::Probe;

using DecorationsTest = decorations_testing::DecorationsTest;

// At 0.5 a second, 120 frames move the horizontal offset from 0 to 1.0, where a wrapped offset
// would be back at 0. The vertical 0.25 in the material file is replaced by the component's own
// 0.75.
TEST_F(DecorationsTest, TheTextureScrollsSidewaysByItsVelocityPerSecond) {
  engine.Assets().Write("materials/road.json", R"({"type": "Material", "fields": {"textureOffset": [0, 0.25]}})");
  Load(R"({"objects": [{"name": "Road", "components": [{"type": "Zorvik.TextureOffsetMoving",
      "fields": {"material": "materials/road", "velocity": 0.5, "offset": [0, 0.75]}}]}]})");
  // Loading the path again yields the same material object the component scrolls, which is why its
  // changes show up here.
  const auto road = std::dynamic_pointer_cast<platform::Material>(engine.Engine().Assets().Load("materials/road"));
  engine.Frames(120);
  // Two seconds of frames, without wrapping; the authored vertical offset is kept.
  EXPECT_NEAR(road->GetTextureOffset("_MainTex").x, 1.0f, 1e-4f);
  EXPECT_EQ(road->GetTextureOffset("_MainTex").y, 0.75f);
  engine.Engine().GetClock().SetTimeScale(0);
  const float stopped = road->GetTextureOffset("_MainTex").x;
  engine.Frames(10);
  EXPECT_EQ(road->GetTextureOffset("_MainTex").x, stopped) << "it scrolls in game time";
}

TEST_F(DecorationsTest, ATextureScrollerWithoutAMaterialIsBadData) {
  // The error comes out of loading the scene itself; no frame has to run first.
  EXPECT_THROW(Load(R"({"objects": [{"name": "Road", "components": [{"type": "Zorvik.TextureOffsetMoving"}]}]})"),
               platform::DataError);
}

// Moved stands at (0,5,0) + (1,2,3) = (1,7,3) in the world and must stay there under Holder,
// although Holder is shifted by 10 and turned by 90 degrees. Freed stands at (0,5,0) + 2 * (2,0,0)
// = (4,5,0), and on losing its parent takes over the scale of 2 as its own.
TEST_F(DecorationsTest, ReparentingAtCreationKeepsTheWorldPlacement) {
  Load(R"({"objects": [
    {"name": "Holder", "position": [10, 0, 0], "rotation": [0, 90, 0]},
    {"name": "Rig", "position": [0, 5, 0], "children": [
      {"name": "Moved", "position": [1, 2, 3], "components": [{"type": "Zorvik.ParentOnRuntime", "fields": {"parent": "Holder"}}]},
      {"name": "Stays", "components": [{"type": "Test.Probe"}]}]},
    {"name": "Other rig", "position": [0, 5, 0], "scale": [2, 2, 2], "children": [
      {"name": "Freed", "position": [2, 0, 0], "components": [{"type": "Zorvik.ParentOnRuntime"}]}]}]})");
  // The sibling after the object that moved away still wakes.
  EXPECT_NE(std::find(Probe::Journal().begin(), Probe::Journal().end(), "Stays.Awake"), Probe::Journal().end());
  platform::GameObject& moved = *scene->Find("Holder/Moved");
  EXPECT_EQ(moved.Parent(), scene->Find("Holder"));
  const Vec3 at = moved.GetTransform().Position();
  EXPECT_NEAR(at.x, 1, 1e-5f);
  EXPECT_NEAR(at.y, 7, 1e-5f);
  EXPECT_NEAR(at.z, 3, 1e-5f);
  platform::GameObject* freed = scene->Find("Freed");
  ASSERT_NE(freed, nullptr) << "with no parent the object moves to the top level";
  EXPECT_EQ(freed->Parent(), nullptr);
  EXPECT_EQ(freed->GetTransform().Position(), (Vec3{4, 5, 0}));
  EXPECT_EQ(freed->GetTransform().LocalScale(), (Vec3{2, 2, 2}));
}

// The second pass loads the same scene again. Its new component starts with activated unset, so
// the action fires once more, while repeated calls within one load add nothing.
TEST_F(DecorationsTest, ComingIntoViewFiresOncePerSceneLoad) {
  const char* json = R"({"objects": [{"name": "Log", "components": [{"type": "Test.Probe"}]},
    {"name": "Sign", "components": [{"type": "Zorvik.OnVisibleEventDispatcher",
      "fields": {"action": [{"target": "Log", "component": "Test.Probe", "method": "Poke"}]}}]}]})";
  for (int load = 0; load < 2; ++load) {
    Load(json);
    // Waking the probe has already written to the journal, so it is emptied before the calls being
    // counted.
    Probe::Journal().clear();
    auto& sign = Get<OnVisibleEventDispatcher>("Sign");
    // Calls the visibility callback directly, so the test needs no camera or rendering.
    for (int seen = 0; seen < 3; ++seen) platform::ComponentCalls::OnBecameVisible(sign);
    EXPECT_EQ(Probe::Journal(), std::vector<std::string>{"Log.Poke"}) << "load " << load;
    EXPECT_TRUE(sign.activated);
  }
}

TEST_F(DecorationsTest, ScrollingTexturesAndTheTouchIndicatorAllocateNothingPerFrame) {
  engine.Assets().Write("materials/road.json", R"({"type": "Material", "fields": {}})");
  Load(R"({"objects": [{"name": "Road", "components": [{"type": "Zorvik.TextureOffsetMoving",
      "fields": {"material": "materials/road", "velocity": 0.5}}]},
    {"name": "Canvas", "components": [{"type": "Zorvik.UICursor", "fields": {"cursor": "Canvas/Dot"}}],
      "children": [{"name": "Dot", "active": false}]}]})");
  // A few frames run before the counter exists, so that allocations made on first use are not
  // counted.
  engine.Frames(3);
  testing_support::AllocationCounter counter;
  for (int frame = 0; frame < 120; ++frame) {
    // Presses fall on frames 0, 40 and 80 and releases on 20, 60 and 100, so frames with a held
    // touch and frames without one are both measured.
    if (frame % 40 == 0) engine.Engine().Pointer().Press({10, 10});
    engine.Engine().Pointer().Move({10.0f + static_cast<float>(frame), 10});
    if (frame % 40 == 20) engine.Engine().Pointer().Release({50, 10});
    engine.Frames(1);
  }
  EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
}  // namespace Zorvik
