/*
 * Checks how a remote config file is read and what the analytics SDK answers from it. Malformed
 * texts go straight to ReadRemoteConfigFile and the message of the DataError is inspected; one
 * more test expects the same error type from the Engine constructor. The readiness cases build a
 * whole Engine, vary the file's content and whether Initialize is called, and then query the
 * getters of GameAnalyticsSdk. Files are written to temporary folders local to each test body, so
 * cases do not see each other's files.
 */
#include "platform/sdk/remote_config.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/app/engine.h"
#include "platform/core/errors.h"
#include "support/temp_dir.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/sdk/sdk_layers.h"

namespace {

using namespace platform;
using testing_support::TempDir;

struct MalformedCase {
  const char* name;
  const char* text;
  const char* fault;  // what the message says after the file's name
};
// gtest finds PrintTo through the argument's namespace, so a failing case is shown by its name and
// not as a dump of the struct's bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedRemoteConfig : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedRemoteConfig, IsADataErrorNamingTheFileAndWhere) {
  const MalformedCase& c = GetParam();
  TempDir dir;
  dir.Write("remote-config.json", c.text);
  const std::string file = (dir.Path() / "remote-config.json").string();
  try {
    ReadRemoteConfigFile(dir.Path() / "remote-config.json");
    // FAIL returns from the test body, so the handler below runs only for a DataError. An
    // exception of another type escapes the body and gtest reports it as a failure.
    FAIL() << "no error";
  } catch (const DataError& e) {
    const std::string message = e.what();
    EXPECT_TRUE(message.starts_with(file + ": ")) << message;
    // Only a part of the message is compared, so a syntax error may carry further details such as
    // a position.
    EXPECT_NE(message.find(c.fault), std::string::npos) << message;
  }
}

// A fault in a member starts with its path from the root, which is "/" itself: 1.5 under "speed"
// in "values" gives "/values/speed". In NumberTooLarge the key is unknown too, yet the number
// overflow is what must be reported.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedRemoteConfig,
    ::testing::Values(MalformedCase{"Empty", "", "syntax error"},
                      MalformedCase{"NotJson", R"({"ready": true,)", "syntax error"},
                      MalformedCase{"NotAnObject", "[]", "/: expected an object"},
                      MalformedCase{"NumberTooLarge", R"({"rTady":-1e111111111111111})", "number overflow"},
                      MalformedCase{"ReadyNotBoolean", R"({"ready": "yes"})", "/ready: expected true or false"},
                      MalformedCase{"ValuesNotAnObject", R"({"values": ["1.5"]})", "/values: expected an object"},
                      MalformedCase{"ValueNotText", R"({"values": {"speed": 1.5}})", "/values/speed: expected a string"},
                      MalformedCase{"TestIdNotText", R"({"abTest": {"id": 3}})", "/abTest/id: expected a string"},
                      MalformedCase{"UnknownTestMember", R"({"abTest": {"name": "x"}})", "/abTest/name: unknown member"},
                      MalformedCase{"UnknownMember", R"({"value": {}})", "/value: unknown member"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteConfigFile, AMalformedFileInTheDataFolderStopsTheEngineAtStart) {
  TempDir assets, data;
  data.Write("remote-config.json", "{");
  EngineOptions options = RecordingEngineOptions();
  options.assetRoot = assets.Path();
  options.dataDir = data.Path();
  // The braces matter: Engine(options); would declare a new variable named options instead of
  // constructing an Engine from the existing one.
  EXPECT_THROW(Engine{options}, DataError);
}

// The file's text and initialize are the inputs; ready, speed and testId are the answers expected
// from the SDK, with empty strings where it must not give any.
struct ReadyCase {
  const char* name;
  std::optional<std::string> file;  // none: no file
  bool initialize;
  bool ready;
  std::string speed;
  std::string testId;
};
void PrintTo(const ReadyCase& c, std::ostream* os) { *os << c.name; }

class RemoteConfigReadiness : public ::testing::TestWithParam<ReadyCase> {};

TEST_P(RemoteConfigReadiness, AnswersOnlyOnceInitialisedAndArrived) {
  const ReadyCase& c = GetParam();
  TempDir assets, data, elsewhere;
  if (c.file) elsewhere.Write("config.json", *c.file);
  // A file in the data folder that a given path overrides.
  data.Write("remote-config.json", R"({"values": {"speed": "9"}})");
  EngineOptions options = RecordingEngineOptions();
  options.assetRoot = assets.Path();
  options.dataDir = data.Path();
  // Set in every case, even when nothing was written there. The other file's speed of "9" is
  // expected nowhere, so a fall back to the data folder would show up, above all in NoFile.
  options.remoteConfigFile = elsewhere.Path() / "config.json";
  Engine engine(options);
  GameAnalyticsSdk& sdk = engine.Sdks().GameAnalytics();
  if (c.initialize) sdk.Initialize();

  EXPECT_EQ(sdk.RemoteConfigsReady(), c.ready);
  EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("speed"), c.speed);
  EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("absent"), "");
  EXPECT_EQ(sdk.GetABTestingId(), c.testId);
  // Both ready cases use the variant "fast", so the expectation follows from ready and needs no
  // field of its own.
  EXPECT_EQ(sdk.GetABTestingVariantId(), c.ready ? "fast" : "");
}

const std::string kFull = R"({"ready": true, "abTest": {"id": "speed-test", "variant": "fast"},
                              "values": {"speed": "1.5", "greeting": "hi"}})";

// BeforeInitialisation uses the same text as Arrived, so the missing Initialize alone accounts for
// the empty answers. ReadyByDefault leaves "ready" out, which counts as true, and NotArrived holds
// a speed that must still read as empty.
INSTANTIATE_TEST_SUITE_P(
    States, RemoteConfigReadiness,
    ::testing::Values(ReadyCase{"Arrived", kFull, true, true, "1.5", "speed-test"},
                      ReadyCase{"ReadyByDefault", R"({"abTest": {"id": "speed-test", "variant": "fast"},
                                                       "values": {"speed": "1.5"}})",
                                true, true, "1.5", "speed-test"},
                      ReadyCase{"BeforeInitialisation", kFull, false, false, "", ""},
                      ReadyCase{"NotArrived", R"({"ready": false, "values": {"speed": "1.5"}})", true, false, "", ""},
                      ReadyCase{"NoFile", std::nullopt, true, false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
