/*
 * Checks what the analytics service sends to its two SDKs when a level starts, is cleared or is
 * lost, and how those SDKs are initialised. The tests look services up in the container, note how
 * many records each SDK holds, make one or more calls and compare only the records added since.
 * The social SDK answers its initialisation on a later frame, so whether a test runs a frame after
 * the first lookup decides if social events are sent or dropped. Other tests read the written
 * files and call the back-end services directly.
 */
#include "framework/analytics/analytics_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

#include "framework/analytics/analytics_fixture.h"
#include "platform/sdk/sdk_record_log.h"

namespace Zorvik {
namespace {

// Names the generated cases after their `name` field.
constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

// The expected record in the order the keys are sent: ordered_json compares objects as sequences,
// so a different key order is a mismatch. The 1.4 is the app version set in the fixture's options.
nlohmann::ordered_json Progression(const char* status, const std::string& level) {
  return {{"call", "NewProgressionEvent"}, {"status", status}, {"progression01", "1.4"}, {"progression02", level}};
}

// The analytics service after its SDKs have answered: the social SDK is initialised.
class AnalyticsServiceTest : public AnalyticsTest {
 protected:
  // The lookup constructs the service, which starts both SDKs; the one frame lets the social SDK's
  // answer arrive. Without it IsInitialized would still be false and the cleared-level tests would
  // get no social event.
  void SetUp() override {
    analytics = container.GetSingle<AnalyticsService>();
    Frames(1);
  }
  std::shared_ptr<AnalyticsService> analytics;
};

struct LevelCase {
  const char* name;
  int level;
  const char* part2;
};
// Makes GoogleTest show a failing parameter by its case name instead of dumping its bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LevelPart : public AnalyticsServiceTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelPart, AStartedLevelSendsOneStartProgressionWithTheLevelAsAtLeastFiveDigits) {
  const auto [name, level, part2] = GetParam();
  // Both marks are taken before the call, so the initialisation records from SetUp stay out of the
  // comparison.
  const std::size_t ga = Ga().Records().size();
  const std::size_t social = Social().Records().size();
  analytics->GameStarted(level);
  EXPECT_EQ(Since(Ga().Records(), ga), Records{Progression("Start", part2)});
  EXPECT_EQ(Social().Records().size(), social) << "nothing goes to the social SDK";
}

// The padding counts digits and not the sign, so -7 gives -00007, and five is a minimum width:
// 100000 keeps all its six digits.
INSTANTIATE_TEST_SUITE_P(Levels, LevelPart,
                         ::testing::Values(LevelCase{"Zero", 0, "00000"}, LevelCase{"OneDigit", 7, "00007"},
                                           LevelCase{"ThreeDigits", 123, "00123"},
                                           LevelCase{"FiveDigits", 12345, "12345"},
                                           LevelCase{"SixDigits", 100000, "100000"},
                                           LevelCase{"Negative", -7, "-00007"}),
                         kCaseName);

struct ScoreCase {
  const char* name;
  float score;
  std::int32_t sent;
};
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

class ClearedScore : public AnalyticsServiceTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ClearedScore, ACompleteProgressionWithTheTruncatedScoreThenTheSocialEventWithTheFloat) {
  const auto [name, score, sent] = GetParam();
  const std::size_t ga = Ga().Records().size();
  const std::size_t social = Social().Records().size();
  analytics->GameFinished(3, true, score);

  auto complete = Progression("Complete", "00003");
  // Assigning a new key appends it, so score comes after progression02, as in the record that is
  // sent.
  complete["score"] = sent;
  EXPECT_EQ(Since(Ga().Records(), ga), Records{complete});

  const Records events = Since(Social().Records(), social);
  ASSERT_EQ(events.size(), 1u);
  const auto& event = events[0];
  EXPECT_EQ(event["logEvent"], "fb_mobile_level_achieved");
  // The JSON library compares numbers by value across integer and float, so 1 would equal 1.0. The
  // type needs a check of its own.
  EXPECT_TRUE(event["valueToSum"].is_number_float());
  EXPECT_EQ(event["valueToSum"], 1.0);
  const auto& parameters = event["parameters"];
  ASSERT_EQ(parameters.size(), 2u);
  // Iteration follows insertion order, which makes the order of the parameters testable here.
  EXPECT_EQ(parameters.begin().key(), "level") << "level first, score second";
  EXPECT_EQ(std::next(parameters.begin()).key(), "score");
  EXPECT_TRUE(parameters["level"].is_number_integer());
  EXPECT_EQ(parameters["level"], 3);
  // The expected number goes through JsonFloat, so the case that is not a number can be compared
  // as well; a plain NaN never equals itself.
  EXPECT_EQ(parameters["score"], platform::JsonFloat(score)) << "the score as it was, not truncated";
  if (std::isfinite(score)) {
    EXPECT_TRUE(parameters["score"].is_number_float());
  }
}

// The integer score drops the fraction toward zero, so -2.5 becomes -2 and not -3. 3e9 is above
// the largest 32-bit value, 2147483647, and is sent as that limit; -3e9 is sent as the lowest one.
INSTANTIATE_TEST_SUITE_P(
    Scores, ClearedScore,
    ::testing::Values(ScoreCase{"Fraction", 12.9f, 12}, ScoreCase{"NegativeFraction", -2.5f, -2},
                      ScoreCase{"BelowOne", 0.99f, 0}, ScoreCase{"Whole", 7.0f, 7},
                      // Out of range or not a number: a safe value, never an undefined conversion.
                      ScoreCase{"AboveRange", 3e9f, std::numeric_limits<std::int32_t>::max()},
                      ScoreCase{"BelowRange", -3e9f, std::numeric_limits<std::int32_t>::min()},
                      ScoreCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0}),
    kCaseName);

// The score passed in is not zero, so it would show up in the Fail record if it were sent for a
// lost level.
TEST_F(AnalyticsServiceTest, ALostLevelSendsOnlyTheFailProgression) {
  const std::size_t ga = Ga().Records().size();
  const std::size_t social = Social().Records().size();
  analytics->GameFinished(5, false, 99.5f);
  EXPECT_EQ(Since(Ga().Records(), ga), Records{Progression("Fail", "00005")}) << "no score";
  EXPECT_EQ(Social().Records().size(), social);
}

// The version changes between two calls on the same service, so a copy taken at construction would
// send 1.4 twice.
TEST_F(AnalyticsServiceTest, TheVersionIsReadAtEveryEvent) {
  const std::size_t ga = Ga().Records().size();
  analytics->GameStarted(1);
  engine.SetAppVersion("1.5");
  analytics->GameStarted(2);
  const Records sent = Since(Ga().Records(), ga);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["progression01"], "1.4");
  EXPECT_EQ(sent[1]["progression01"], "1.5");
}

TEST_F(AnalyticsServiceTest, TheFilesHoldWhatLeftTheGame) {
  analytics->GameStarted(7);
  analytics->GameFinished(7, true, 12.9f);
  analytics->GameFinished(8, false, 0.0f);
  auto lines = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> read;
    for (std::string line; std::getline(in, line);) read.push_back(line);
    return read;
  };
  EXPECT_EQ(lines(data.Path() / "analytics" / "game-analytics.jsonl"),
            (std::vector<std::string>{
                R"({"call":"Initialize"})",
                R"({"call":"NewProgressionEvent","status":"Start","progression01":"1.4","progression02":"00007"})",
                R"({"call":"NewProgressionEvent","status":"Complete","progression01":"1.4","progression02":"00007","score":12})",
                R"({"call":"NewProgressionEvent","status":"Fail","progression01":"1.4","progression02":"00008"})",
            }));
  EXPECT_EQ(lines(data.Path() / "analytics" / "social.jsonl"),
            (std::vector<std::string>{
                R"({"call":"Init"})",
                R"({"call":"ActivateApp"})",
                R"({"call":"LogAppEvent","logEvent":"fb_mobile_level_achieved","valueToSum":1.0,"parameters":{"level":7,"score":12.9}})",
            }));
}

// How the social SDK can be uninitialised when a level is cleared.
enum class SocialState { InitFailed, NotAnsweredYet };
const char* Name(SocialState state) { return state == SocialState::InitFailed ? "InitFailed" : "NotAnsweredYet"; }
void PrintTo(SocialState state, std::ostream* os) { *os << Name(state); }

// Derives from AnalyticsTest and not from AnalyticsServiceTest, whose SetUp would run a frame and
// let the social SDK finish initialising.
class SocialNotInitialised : public AnalyticsTest, public ::testing::WithParamInterface<SocialState> {};

TEST_P(SocialNotInitialised, TheCompleteProgressionIsSentAndTheSocialEventDroppedSilently) {
  // Set before the lookup, because constructing the service is what starts the initialisation.
  Social().SimulateInitFailure(GetParam() == SocialState::InitFailed);
  auto analytics = container.GetSingle<AnalyticsService>();
  // A failure is reported only when a frame runs. In the other case no frame runs, so the answer
  // is still pending when the level is cleared.
  if (GetParam() == SocialState::InitFailed) Frames(1);
  ASSERT_FALSE(Social().IsInitialized());
  const std::size_t ga = Ga().Records().size();
  const std::size_t social = Social().Records().size();
  // Counted after the frame, so the line logged for the failed initialisation is not taken for one
  // about the dropped event.
  const std::size_t logged = DebugLines().size();

  analytics->GameFinished(3, true, 12.9f);

  auto complete = Progression("Complete", "00003");
  complete["score"] = 12;
  EXPECT_EQ(Since(Ga().Records(), ga), Records{complete});
  EXPECT_EQ(Social().Records().size(), social);
  EXPECT_EQ(DebugLines().size(), logged) << "dropped without a log line";
}

INSTANTIATE_TEST_SUITE_P(States, SocialNotInitialised,
                         ::testing::Values(SocialState::InitFailed, SocialState::NotAnsweredYet),
                         [](const auto& info) { return std::string(Name(info.param)); });

// Both lists hold everything expected after the first frame, not just what that frame added, and
// they must stay unchanged on later frames.
struct InitCase {
  const char* name;
  bool fail;
  std::vector<std::string> socialCalls;
  std::vector<std::string> logLines;
};
void PrintTo(const InitCase& c, std::ostream* os) { *os << c.name; }

class Construction : public AnalyticsTest, public ::testing::WithParamInterface<InitCase> {
 protected:
  std::vector<std::string> SocialCalls() {
    std::vector<std::string> calls;
    for (const auto& record : Social().Records()) calls.push_back(record["call"]);
    return calls;
  }
};

// The state is checked before any frame, after one, and after more lookups. At first the social
// SDK has only been asked to start; ActivateApp follows its successful answer, and after a failure
// just the log line does.
TEST_P(Construction, TheFirstLookupInitialisesBothSdksOnceAndTheSocialAnswerComesOnTheNextFrame) {
  const InitCase& c = GetParam();
  Social().SimulateInitFailure(c.fail);
  auto analytics = container.GetSingle<AnalyticsService>();
  EXPECT_EQ(Ga().Records(), Records{Json(R"({"call":"Initialize"})")});
  EXPECT_TRUE(Ga().IsInitialized());
  EXPECT_EQ(SocialCalls(), std::vector<std::string>{"Init"});
  EXPECT_TRUE(DebugLines().empty()) << "the SDK answers on the main thread, a frame later";

  Frames(1);
  EXPECT_EQ(SocialCalls(), c.socialCalls);
  EXPECT_EQ(DebugLines(), c.logLines);

  // The back-ends are the container's singles: later lookups initialise nothing again.
  EXPECT_EQ(container.GetSingle<AnalyticsService>(), analytics);
  container.GetSingle<FacebookService>();
  container.GetSingle<GameAnalyticsService>();
  // Gives a second initialisation or a retry time to be answered, so that it would show up in the
  // records or the log.
  Frames(2);
  EXPECT_EQ(Ga().Records().size(), 1u);
  EXPECT_EQ(SocialCalls(), c.socialCalls);
  EXPECT_EQ(DebugLines(), c.logLines) << "no retry";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Construction,
    ::testing::Values(InitCase{"InitOk", false, {"Init", "ActivateApp"}, {"Facebook SDK init OK"}},
                      InitCase{"InitFails", true, {"Init"}, {"Failed to Initialize the Facebook SDK"}}),
    kCaseName);

TEST_F(AnalyticsTest, AFacebookServiceMadeAfterTheSdkIsReadyActivatesTheAppAtOnce) {
  container.GetSingle<FacebookService>();
  Frames(1);
  const std::size_t social = Social().Records().size();
  // GetInstance makes a new service where GetSingle would return the existing one. As the SDK is
  // ready by now, the new service sends ActivateApp from its construction, with no second Init and
  // no frame in between.
  container.GetInstance<FacebookService>();
  EXPECT_EQ(Since(Social().Records(), social), Records{Json(R"({"call":"ActivateApp"})")});
}

TEST_F(AnalyticsTest, GameAnalyticsPassesDesignEventsAndRemoteConfigurationThrough) {
  platform::RemoteConfig config;
  config.ready = true;
  config.abTestId = "speed-test";
  config.abTestVariant = "fast";
  config.values = {{"speed", "1.5"}};
  Ga().SetRemoteConfig(config);
  auto ga = container.GetSingle<GameAnalyticsService>();

  ga->SendCustom("coins", 7);
  EXPECT_EQ(Ga().Records().back(), Json(R"({"call":"NewDesignEvent","eventId":"coins","value":7.0})"));
  // The comparison above would also accept an integer 7, so this makes sure that the whole number
  // passed in was sent as a float.
  EXPECT_TRUE(Ga().Records().back()["value"].is_number_float());

  EXPECT_TRUE(ga->RemoteConfigAreReady()) << "constructing the service initialised the library";
  EXPECT_EQ(ga->GetRemoteConfig("speed"), "1.5");
  // Keys are case-sensitive, and an absent one gives an empty string instead of an error.
  EXPECT_EQ(ga->GetRemoteConfig("Speed"), "") << "the library's answer for an absent key";
  EXPECT_EQ(ga->GetABTestID(), "speed-test");
  EXPECT_EQ(ga->GetABVariant(), "fast");
}

}  // namespace
}  // namespace Zorvik
