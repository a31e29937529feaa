/*
 * Checks how a recipe looks up a float by name, and how recipes and configs are built from JSON
 * assets. The parameterised cases fill the values list directly and call TryGetValue, so they need
 * no engine. The asset tests write JSON through a TestEngine that has the analytics types
 * registered, load it by its path without the .json ending, and reach the recipe through the
 * config that refers to it.
 */
#include "framework/analytics/ab_test_recipe.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/analytics/ab_test_config.h"
#include "framework/analytics/register_analytics.h"
#include "support/test_engine.h"
#include "platform/data/asset_database.h"

namespace Zorvik {
namespace {

struct ValueCase {
  const char* name;
  std::vector<ABTestRecipe::ABValue> values;
  const char* key;
  bool found;
  float value;
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class RecipeValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(RecipeValue, IsTheFirstEntryWithExactlyThatNameElseFalseAndZero) {
  const ValueCase& c = GetParam();
  ABTestRecipe recipe;
  recipe.values = c.values;
  // Starts at a value that no case expects, so a failed lookup passes only if TryGetValue itself
  // writes 0.
  float value = 99;
  EXPECT_EQ(recipe.TryGetValue(c.key, value), c.found);
  EXPECT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecipeValue,
    ::testing::Values(ValueCase{"Found", {{"speed", 1.5f}, {"size", 2}}, "size", true, 2},
                      ValueCase{"NameTwiceGivesTheFirst", {{"speed", 1.5f}, {"speed", 3}}, "speed", true, 1.5f},
                      ValueCase{"EmptyList", {}, "speed", false, 0},
                      ValueCase{"CaseCounts", {{"Speed", 1.5f}}, "speed", false, 0},
                      ValueCase{"NoPrefixMatch", {{"speedy", 1.5f}}, "speed", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ABTestAssets, AConfigReadsItsRecipeWithItsValuesInOrderFromData) {
  testing_support::TestEngine engine(RegisterAnalyticsTypes);
  // The name speed is listed twice, 1.5 before 9, so the lookup below gives 1.5 only if loading
  // keeps the order of the file.
  engine.Assets().Write("tests/fast.json", R"({"type": "Zorvik.ABTestRecipe", "fields": {
      "id": "speed-test", "variant": "fast",
      "values": [{"name": "speed", "value": 1.5}, {"name": "speed", "value": 9}]}})");
  engine.Assets().Write("tests/config.json", R"({"type": "Zorvik.ABTestConfig", "fields": {"test": "tests/fast"}})");
  auto config = std::dynamic_pointer_cast<ABTestConfig>(engine.Engine().Assets().Load("tests/config"));
  ASSERT_TRUE(config && config->Test());
  EXPECT_EQ(config->Test()->TestID(), "speed-test");
  EXPECT_EQ(config->Test()->Variant(), "fast");
  float value = 0;
  EXPECT_TRUE(config->Test()->TryGetValue("speed", value));
  EXPECT_EQ(value, 1.5f);
}

TEST(ABTestAssets, AnUnknownFieldOfAValueIsAnErrorNamingIt) {
  testing_support::TestEngine engine(RegisterAnalyticsTypes);
  engine.Assets().Write("tests/bad.json", R"({"type": "Zorvik.ABTestRecipe", "fields": {
      "values": [{"name": "speed", "valeu": 1.5}]}})");
  // The misspelt key has to make Load throw. FAIL covers a load that succeeds, and the message
  // must contain the bad key so that the mistake can be found in the data.
  try {
    engine.Engine().Assets().Load("tests/bad");
    FAIL() << "expected an error";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("valeu"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace Zorvik
