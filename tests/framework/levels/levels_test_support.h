#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/analytics/register_analytics.h"
#include "framework/core/register_core.h"
#include "framework/economy/register_economy.h"
#include "framework/flow/register_flow.h"
#include "framework/levels/level_recipe.h"
#include "framework/levels/register_levels.h"
#include "platform/data/register_platform.h"
#include "platform/data/template.h"
#include "platform/scene/scene.h"
#include "support/probe.h"
#include "support/test_engine.h"
#include "platform/data/asset_database.h"

namespace platform {
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
}  // namespace platform

namespace levels_testing {

inline void Register(platform::TypeRegistry& r) {
  platform::RegisterPlatformTypes(r);
  testing_support::RegisterProbe(r);
  Zorvik::RegisterCoreTypes(r);
  Zorvik::RegisterFlowTypes(r);
  Zorvik::RegisterEconomyTypes(r);
  Zorvik::RegisterAnalyticsTypes(r);
  Zorvik::RegisterLevelsTypes(r);
}

// Slice templates written into a temporary asset folder: a slice of `length` has its origin
// at the template's position and its edge `length` further along z.
class LevelsTest : public ::testing::Test {
 public:
  explicit LevelsTest(std::uint64_t seed = 1) : engine(Register, seed) {}

  void WriteSlice(const std::string& name, float length, const std::string& position = "[0, 0, 0]",
                  const std::string& extraComponents = "", const std::string& extraChildren = "") const {
    engine.Assets().Write("templates/" + name + ".json",
                          R"({"template": {"name": ")" + name + R"(", "position": )" + position +
                              R"(, "components": [{"type": "Zorvik.LevelSlice", "fields": {"edge": "Edge"}})" +
                              extraComponents + R"(], "children": [{"name": "Edge", "position": [0, 0, )" +
                              std::to_string(length) + "]}" + extraChildren + "]}}");
  }
  // A start ground whose spawner sits at `spawn` inside it.
  void WriteStartGround(const std::string& name, float length, const std::string& position = "[0, 0, 0]",
                        const std::string& spawn = "[1.5, 0, 2]") const {
    WriteSlice(name, length, position, R"(, {"type": "Zorvik.PlayerSpawner", "fields": {"spawner": "Spawn"}})",
               R"(, {"name": "Spawn", "position": )" + spawn + "}");
  }
  // A gate 4 long whose Multiplier sits on a child, as authored gates do.
  void WriteGate(const std::string& name) const {
    WriteSlice(name, 4, "[0, 0, 0]", R"(, {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [6, 3, 1]}})",
               R"(, {"name": "Sign", "components": [{"type": "Zorvik.Brimtok.Multiplier"}]})");
  }
  Zorvik::LevelRecipe::Slice Slice(const std::string& name) {
    return std::dynamic_pointer_cast<const platform::Template>(engine.Engine().Assets().Load("templates/" + name));
  }
  // An empty live scene to build levels in.
  platform::Scene& EmptyScene() { return engine.LoadScene("empty", R"({"objects": []})"); }

  // The names and positions of the built level's slices, in placement order.
  static std::vector<std::pair<std::string, platform::Vec3>> Layout(const platform::GameObject& level) {
    std::vector<std::pair<std::string, platform::Vec3>> layout;
    for (const auto& child : level.Children()) layout.emplace_back(child->Name(), child->GetTransform().Position());
    return layout;
  }

  testing_support::TestEngine engine;
};

}  // namespace levels_testing
