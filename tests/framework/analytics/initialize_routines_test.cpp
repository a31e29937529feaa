/*
 * Drives the start-up routines of two analytics services through the scene's routine runner,
 * against SDK layers that record their calls. The order matters in each test: the service is
 * fetched first, since its construction can already set SDK work going, then the routine is
 * started, and then a frame is run so that pending answers arrive.
 */
#include <gtest/gtest.h>

#include "framework/analytics/facebook_service.h"
#include "framework/analytics/game_analytics_service.h"
#include "framework/analytics/analytics_fixture.h"

namespace Zorvik {
namespace {

enum class SdkBefore { Ready, AnswersOk, AnswersFailure };

struct RoutineCase {
  const char* name;
  SdkBefore sdk;
  std::vector<std::string> newCalls;  // the social calls from the routine's start on
  std::vector<std::string> logLines;
};
void PrintTo(const RoutineCase& c, std::ostream* os) { *os << c.name; }

class FacebookInitialize : public AnalyticsTest, public ::testing::WithParamInterface<RoutineCase> {};

TEST_P(FacebookInitialize, EndsOnTheFirstFrameOnceTheSdkHasAnswered) {
  const RoutineCase& c = GetParam();
  // Set before the service is fetched, because its construction already leads to an SDK
  // initialisation that is answered on a later frame.
  Social().SimulateInitFailure(c.sdk == SdkBefore::AnswersFailure);
  std::shared_ptr<IInitializer> facebook = container.GetSingle<FacebookService>();
  if (c.sdk == SdkBefore::Ready) Frames(1);
  // Counted after the optional warm-up frame, so in the SdkReady case the calls of that frame are
  // left out and the routine's single ActivateApp remains.
  const std::size_t social = Social().Records().size();

  scene->Routines().Start(facebook->Initialize(), this);
  EXPECT_EQ(scene->Routines().Count(), 1u) << "it waits at least one frame";
  Frames(1);
  EXPECT_EQ(scene->Routines().Count(), 0u);

  std::vector<std::string> calls;
  for (const auto& record : Since(Social().Records(), social)) calls.push_back(record["call"]);
  EXPECT_EQ(calls, c.newCalls);
  EXPECT_EQ(DebugLines(), c.logLines);
}

INSTANTIATE_TEST_SUITE_P(
    Sdk, FacebookInitialize,
    ::testing::Values(
        RoutineCase{"SdkReady", SdkBefore::Ready, {"ActivateApp"}, {"Facebook SDK init OK"}},
        // The construction's initialisation and the routine's answer on the same frame.
        RoutineCase{"SdkAnswersOk", SdkBefore::AnswersOk, {"Init", "ActivateApp", "ActivateApp"},
                    {"Facebook SDK init OK", "Facebook SDK init OK"}},
        RoutineCase{"SdkAnswersFailure", SdkBefore::AnswersFailure, {"Init"},
                    {"Failed to Initialize the Facebook SDK", "Failed to Initialize the Facebook SDK"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsTest, TheSdkMayAnswerAfterTheFacebookRoutineHasBeenStopped) {
  std::shared_ptr<IInitializer> facebook = container.GetSingle<FacebookService>();
  const platform::RoutineId id = scene->Routines().Start(facebook->Initialize(), this);
  // Stopping the routine does not withdraw the pending answers: two lines are still logged on the
  // next frame, so the callbacks must not rely on the routine being alive.
  scene->Routines().Stop(id);
  Frames(1);
  EXPECT_TRUE(Social().IsInitialized());
  EXPECT_EQ(DebugLines().size(), 2u);
}

TEST_F(AnalyticsTest, TheGameAnalyticsRoutineInitialisesThenEndsAfterOneFrame) {
  std::shared_ptr<IInitializer> ga = container.GetSingle<GameAnalyticsService>();
  const std::size_t records = Ga().Records().size();
  scene->Routines().Start(ga->Initialize(), this);
  // Compared before a frame has run, so Start itself must carry the routine up to its first wait.
  EXPECT_EQ(Since(Ga().Records(), records), Records{Json(R"({"call":"Initialize"})")});
  EXPECT_EQ(scene->Routines().Count(), 1u);
  Frames(1);
  EXPECT_EQ(scene->Routines().Count(), 0u);
}

}  // namespace
}  // namespace Zorvik
