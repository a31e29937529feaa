/*
 * Checks the SDK object that records stage calls, keeps a stage counter and manages a
 * no-connection pop-up. Stage calls are stamped with the current stage and go both to memory and,
 * when a path is given, to a file with one JSON object per line. Completing a stage moves the
 * counter on, while failing leaves it alone. Pop-up callbacks are held until the pop-up is closed,
 * and a presenter function stands between the SDK and whatever draws it.
 */
#include "platform/sdk/publisher_sdk.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using platform::PublisherSdk;
using platform::SdkRecordLog;
using Json = nlohmann::ordered_json;

std::vector<Json> FileLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<Json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

TEST(PublisherSdk, RecordsEachStageCallWithTheStageItsBookkeepingIsOnInMemoryAndInItsFile) {
  testing_support::TempDir data;
  // Nothing here creates the analytics folder, so the log has to do so before it can write.
  const auto file = data.Path() / "analytics" / "publisher.jsonl";
  PublisherSdk sdk{SdkRecordLog(file)};
  sdk.OverrideLevel(3);
  sdk.StartStage();
  sdk.CompleteStage();
  sdk.StartStage();
  sdk.FailStage();
  // The counter goes from 3 to 4 with the first completion, stays at 4 after the failure, and this
  // size of 2 takes it to 6. The record carries the stage from before the move, which is 4.
  sdk.CompleteStage(2, 40);
  // Key order matters in these lines: ordered_json stores an object as a sequence of pairs, so
  // equal keys in another order would not compare equal.
  const std::vector<Json> expected{
      Json::parse(R"({"call":"OverrideLevel","level":3})"),
      Json::parse(R"({"call":"StartStage","stage":3})"),
      Json::parse(R"({"call":"CompleteStage","levelSize":1,"score":-1,"stage":3})"),
      Json::parse(R"({"call":"StartStage","stage":4})"),
      Json::parse(R"({"call":"FailStage","score":-1,"stage":4})"),
      Json::parse(R"({"call":"CompleteStage","levelSize":2,"score":40,"stage":4})"),
  };
  EXPECT_EQ(sdk.Records(), expected);
  EXPECT_EQ(FileLines(file), expected);
  EXPECT_EQ(sdk.CurrentStage(), 6) << "a failed stage does not move on; a completed one by its size";
}

// Found by the tampered-values test under UndefinedBehaviorSanitizer: a stored level of
// INT_MAX made the stage counter overflow on the first completed stage.
TEST(PublisherSdk, TheStageCounterStopsAtTheEndsOfItsRangeInsteadOfWrapping) {
  PublisherSdk sdk{SdkRecordLog()};
  sdk.OverrideLevel(INT_MAX);
  sdk.CompleteStage();
  EXPECT_EQ(sdk.CurrentStage(), INT_MAX);
  sdk.OverrideLevel(INT_MIN);
  // A negative size moves the counter down, so the lower end needs the same stop as the upper one.
  sdk.CompleteStage(-1);
  EXPECT_EQ(sdk.CurrentStage(), INT_MIN);
}

struct RefusedCase {
  const char* name;
  std::function<void(PublisherSdk&)> call;
};
// GoogleTest finds this function by its name and argument type and uses it to print a parameter,
// which would otherwise appear as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class NotStarted : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(NotStarted, EveryCallIsRefusedAndNothingIsRecorded) {
  PublisherSdk sdk{SdkRecordLog()};
  sdk.SimulateNotStarted(true);
  EXPECT_THROW(GetParam().call(sdk), std::logic_error);
  // Unlike the calls in the parameter list, closing does not throw before the start. It does
  // nothing and leaves no record.
  sdk.ClosePopup();
  EXPECT_TRUE(sdk.Records().empty());
  EXPECT_FALSE(sdk.IsPopupOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, NotStarted,
    ::testing::Values(RefusedCase{"OverrideLevel", [](PublisherSdk& s) { s.OverrideLevel(2); }},
                      RefusedCase{"StartStage", [](PublisherSdk& s) { s.StartStage(); }},
                      RefusedCase{"CompleteStage", [](PublisherSdk& s) { s.CompleteStage(); }},
                      RefusedCase{"FailStage", [](PublisherSdk& s) { s.FailStage(); }},
                      RefusedCase{"ShowNoConnectionPopup",
                                  [](PublisherSdk& s) { s.ShowNoConnectionPopup([] { FAIL() << "never called"; }); }}),
    [](const auto& info) { return std::string(info.param.name); });

class NoConnectionPopup : public ::testing::Test {
 protected:
  NoConnectionPopup() {
    // The presenter gets an empty optional when the caller gave no text, and that is noted as
    // "(default)". Capturing this is fine because the SDK is a member and does not outlive the
    // fixture.
    sdk.SetPopupPresenter([this](const std::optional<std::string>& body) {
      presented.push_back(body.value_or("(default)"));
    });
  }
  PublisherSdk sdk{SdkRecordLog()};
  std::vector<std::string> presented;
};

TEST_F(NoConnectionPopup, ItsCallbackRunsExactlyOnceWhenClosedAndNeverBefore) {
  int closes = 0;
  sdk.ShowNoConnectionPopup([&] { ++closes; });
  EXPECT_TRUE(sdk.IsPopupOpen());
  EXPECT_EQ(presented, std::vector<std::string>{"(default)"}) << "a window is asked to show it";
  EXPECT_EQ(closes, 0);
  sdk.ClosePopup();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(sdk.IsPopupOpen());
  sdk.ClosePopup();
  EXPECT_EQ(closes, 1) << "closing again calls nothing";
  EXPECT_EQ(sdk.Records(), (std::vector<Json>{Json::parse(R"({"call":"ShowNoConnectionPopup"})"),
                                              Json::parse(R"({"call":"NoConnectionPopupClosed"})")}));
}

TEST_F(NoConnectionPopup, ASecondRequestWhileOpenWaitsForTheSameCloseAndAReopenForTheNext) {
  std::vector<std::string> journal;
  sdk.ShowNoConnectionPopup([&] {
    journal.push_back("first");
    // Asks again from inside a close. The new callback must wait for the next close, so those
    // already waiting have to be set apart before they run.
    sdk.ShowNoConnectionPopup([&] { journal.push_back("reopened"); });
  });
  // Joins the pop-up that is already open: the presenter is not called again and this text is not
  // shown, but the callback still runs at the same close.
  sdk.ShowNoConnectionPopup([&] { journal.push_back("second"); }, "Check your network");
  EXPECT_EQ(presented, std::vector<std::string>{"(default)"}) << "one pop-up on screen";
  sdk.ClosePopup();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(sdk.IsPopupOpen()) << "the first callback showed it again";
  sdk.ClosePopup();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "reopened"}));
  // The joined request is recorded all the same, with its text; a request without one has no
  // bodyText key.
  EXPECT_EQ(sdk.Records().at(1), Json::parse(R"({"call":"ShowNoConnectionPopup","bodyText":"Check your network"})"));
}

}  // namespace
