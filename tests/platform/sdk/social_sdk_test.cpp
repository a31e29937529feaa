/*
 * Checks the order in which the social SDK starts and the guards around it: Init returns first, a
 * later engine frame runs its completion, and until then event calls throw. The tests advance time
 * by calling Frame() and let the callbacks write into local vectors, which show what ran and when.
 * AppEventParameters is checked alone, without an engine.
 */
#include "platform/sdk/social_sdk.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "support/temp_dir.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/sdk/sdk_layers.h"

namespace {

using namespace platform;

class SocialSdkTest : public ::testing::Test {
 protected:
  static EngineOptions Options(const std::filesystem::path& root) {
    EngineOptions options = RecordingEngineOptions();
    options.assetRoot = root;
    return options;
  }
  void Frame() { engine.Frame(1.0 / 60.0); }

  // The order of these members matters: the engine needs the folder's path and sdk refers into the
  // engine. Destruction runs in reverse, so the engine goes before its folder.
  testing_support::TempDir assets;
  Engine engine{Options(assets.Path())};
  SocialSdk& sdk = engine.Sdks().Social();
};

struct InitCase {
  const char* name;
  bool fail;
};
void PrintTo(const InitCase& c, std::ostream* os) { *os << c.name; }

// SocialSdkTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SocialInit : public SocialSdkTest, public ::testing::WithParamInterface<InitCase> {};

TEST_P(SocialInit, CompletesOnTheNextFrameWithTheOutcomeInPlace) {
  sdk.SimulateInitFailure(GetParam().fail);
  std::vector<bool> seen;
  // Stores the state as the callback sees it, so one vector shows both how often it ran and the
  // outcome: {true} on success, {false} on failure.
  sdk.Init([&] { seen.push_back(sdk.IsInitialized()); });
  EXPECT_TRUE(seen.empty()) << "never from within Init";
  EXPECT_FALSE(sdk.IsInitialized());
  Frame();
  EXPECT_EQ(seen, std::vector<bool>{!GetParam().fail});
  Frame();
  EXPECT_EQ(seen.size(), 1u) << "once";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SocialInit, ::testing::Values(InitCase{"Succeeds", false}, InitCase{"Fails", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialSdkTest, AnInitStartedFromACompletionCompletesOnTheFollowingFrame) {
  std::vector<std::string> journal;
  sdk.Init([&] {
    journal.push_back("first");
    // Called while a completion is running. If it were served in the same frame, the journal would
    // already hold both words after the first Frame().
    sdk.Init([&] { journal.push_back("second"); });
  });
  Frame();
  EXPECT_EQ(journal, std::vector<std::string>{"first"});
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SocialSdkTest, CallsBeforeInitialisationAreRefusedAndNotRecorded) {
  EXPECT_THROW(sdk.ActivateApp(), std::logic_error);
  EXPECT_THROW(sdk.LogAppEvent("e", 1.0f, {}), std::logic_error);
  EXPECT_TRUE(sdk.Records().empty());
}

TEST(AppEventParameters, KeepTheOrderOfAddingAndRefuseAKeyTwice) {
  AppEventParameters parameters;
  parameters.Add("level", 3);
  parameters.Add("score", 12.9f);
  // The loop below also shows that the refused Add left no third entry.
  EXPECT_THROW(parameters.Add("level", 4), std::invalid_argument);
  std::vector<std::string> keys;
  for (const auto& [key, value] : parameters) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"level", "score"}));
}

}  // namespace
