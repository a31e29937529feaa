/*
 * Checks how the A/B test service takes a test assignment from the analytics SDK's remote
 * configuration, keeps it in the key-value store and answers from there. The cases set the
 * configuration with Remote once the service exists, then question the service. BelongsTo copies
 * the assignment into the store while the configuration is ready and compares with the stored
 * pair, so an assignment from an earlier run still counts when nothing has arrived. Float values
 * are parsed from the remote text under the current global locale.
 */
#include "framework/analytics/ab_test_service.h"

#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/service_container.h"
#include "support/comma_locale.h"
#include "support/test_engine.h"
#include "platform/sdk/sdk_layers.h"
#include "platform/store/key_value_store.h"

namespace Zorvik {
namespace {

using Assignment = std::pair<const char*, const char*>;
using testing_support::CommaPunct;

class ABTestServiceTest : public ::testing::Test {
 protected:
  // The configuration the back-end has handed out (or not yet, when not ready).
  void Remote(bool ready, Assignment assignment, std::map<std::string, std::string, std::less<>> values = {}) {
    engine.Engine().Sdks().GameAnalytics().SetRemoteConfig({ready, assignment.first, assignment.second, std::move(values)});
  }

  testing_support::TestEngine engine;
  // Members are built in declaration order, so the engine is up before the container makes the
  // service, which initialises the SDK as it is constructed.
  std::shared_ptr<ABTestService> service = ServiceContainer::Instance().GetSingle<ABTestService>();
};

TEST_F(ABTestServiceTest, ConstructingItInitialisesTheAnalyticsLibrary) {
  EXPECT_TRUE(engine.Engine().Sdks().GameAnalytics().IsInitialized());
}

struct BelongsCase {
  const char* name;
  std::optional<Assignment> storedBefore;
  bool ready;
  Assignment remote;
  Assignment asked;
  bool belongs;
  std::optional<Assignment> storedAfter;
};
void PrintTo(const BelongsCase& c, std::ostream* os) { *os << c.name; }

class BelongsTo : public ABTestServiceTest, public ::testing::WithParamInterface<BelongsCase> {};

TEST_P(BelongsTo, StoresTheAssignmentWhileReadyAndComparesWithTheStoredOne) {
  const BelongsCase& c = GetParam();
  platform::KeyValueStore& store = engine.Store();
  // Fills the store as an earlier run would have left it. Cases without a stored pair start with
  // both keys absent.
  if (c.storedBefore) {
    store.SetString(ABTestService::AB_TEST_KEY, c.storedBefore->first);
    store.SetString(ABTestService::AB_VARIANT_KEY, c.storedBefore->second);
  }
  Remote(c.ready, c.remote);
  EXPECT_EQ(service->BelongsTo(c.asked.first, c.asked.second), c.belongs);
  if (c.storedAfter) {
    // The key texts are spelled out instead of using the constants, so changing a constant, which
    // would lose the assignments players already have stored, fails here.
    EXPECT_EQ(store.GetString("_TEST_ID", "(none)"), c.storedAfter->first);
    EXPECT_EQ(store.GetString("_TEST_VARIANT", "(none)"), c.storedAfter->second);
    EXPECT_EQ(service->ABTestID(), c.storedAfter->first);
    EXPECT_EQ(service->ABVariant(), c.storedAfter->second);
  } else {
    // HasKey tells a key that was never written from one that holds an empty string: while the
    // configuration is not ready, not even an empty assignment may be stored.
    EXPECT_FALSE(store.HasKey("_TEST_ID"));
    EXPECT_FALSE(store.HasKey("_TEST_VARIANT"));
    EXPECT_EQ(service->ABTestID(), "");
  }
}

constexpr Assignment kFast{"speed-test", "fast"};

// In ReadyOverwritesAnEarlierRun the store holds old/a, the ready configuration replaces it with
// speed-test/fast, and only then is old/a compared, which gives false. With nothing stored the ids
// read as empty, so asking for two empty ids gives true.
INSTANTIATE_TEST_SUITE_P(
    Cases, BelongsTo,
    ::testing::Values(
        BelongsCase{"NeverStoredNotReadyEmptyIds", std::nullopt, false, kFast, {"", ""}, true, std::nullopt},
        BelongsCase{"NeverStoredNotReadyAnyTest", std::nullopt, false, kFast, kFast, false, std::nullopt},
        BelongsCase{"ReadyStoresAndMatches", std::nullopt, true, kFast, kFast, true, kFast},
        BelongsCase{"RightTestOtherVariant", std::nullopt, true, kFast, {"speed-test", "slow"}, false, kFast},
        BelongsCase{"CaseCounts", std::nullopt, true, kFast, {"Speed-Test", "fast"}, false, kFast},
        BelongsCase{"NotReadyAnswersFromAnEarlierRun", kFast, false, {"other", "x"}, kFast, true, kFast},
        BelongsCase{"ReadyOverwritesAnEarlierRun", Assignment{"old", "a"}, true, kFast, {"old", "a"}, false, kFast},
        BelongsCase{"ReadyWithNoAssignmentOverwritesWithEmpty", kFast, true, {"", ""}, {"", ""}, true,
                    Assignment{"", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FloatCase {
  const char* name;
  bool ready;
  const char* key;
  bool ok;
  float value;
};
void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.name; }

class FloatConfig : public ABTestServiceTest, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(FloatConfig, IsTheRemoteTextReadAsAFloatElseFalseAndZero) {
  const FloatCase& c = GetParam();
  // The text for speed has white space on both sides and an exponent: -1.5e1 is read as -15.
  Remote(c.ready, kFast, {{"half", "0.5"}, {"speed", " -1.5e1 "}, {"word", "fast"}, {"empty", ""}});
  float value = 99;
  EXPECT_EQ(service->TryGetFloatConfig(c.key, value), c.ok);
  EXPECT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatConfig,
                         ::testing::Values(FloatCase{"Point", true, "half", true, 0.5f},
                                           FloatCase{"ExponentAndWhite", true, "speed", true, -15},
                                           FloatCase{"MissingKey", true, "size", false, 0},
                                           FloatCase{"NotANumber", true, "word", false, 0},
                                           FloatCase{"EmptyText", true, "empty", false, 0},
                                           FloatCase{"NothingArrivedYet", false, "half", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ABTestServiceTest, TheFloatFollowsTheCurrentLocaleNotAFixedOne) {
  Remote(true, kFast, {{"comma", "0,5"}, {"point", "0.5"}});
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  float comma = 0;
  float point = 0;
  const bool commaOk = service->TryGetFloatConfig("comma", comma);
  const bool pointOk = service->TryGetFloatConfig("point", point);
  // Put back before the expectations, so that no check and no later test runs under the comma
  // locale.
  std::locale::global(previous);
  EXPECT_TRUE(commaOk);
  EXPECT_EQ(comma, 0.5f);
  EXPECT_TRUE(pointOk) << "the point is a group separator there";
  // With the point taken as a group separator, 0.5 is read as the digits 05, which make 5.
  EXPECT_EQ(point, 5);
}

}  // namespace
}  // namespace Zorvik
