/*
 * Plays AppSession one Step at a time against a test engine and a frontend that records the calls
 * it gets. The recorded calls then show the order of input, time, drawing and showing, and the
 * engine shows whether a scene is loaded. The cases cover the ways a session ends: its frame
 * limit, the frontend quitting, the bot finishing its levels, and the error for a bot that makes
 * no progress. With a fixed step, moments in seconds turn into exact frame numbers, which the end
 * screen and screenshot cases rely on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/register_types.h"
#include "app/session/app_session.h"
#include "app/session/frontend.h"
#include "platform/app/engine.h"
#include "support/test_engine.h"
#include "platform/app/play_log.h"
#include "platform/data/asset_database.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"

namespace {

using quillop::app::AppSession;
using quillop::app::PictureSize;
using quillop::app::SessionEnd;
using quillop::app::SessionOptions;

// A frontend that notes each call the session makes, and quits or has pictures when told.
class NotingFrontend final : public quillop::app::Frontend {
 public:
  bool PollInput() override {
    calls.push_back("poll");
    // Counts down before comparing, so 3 gives 2, 1, 0 and the third poll quits after two played
    // frames. A negative start moves away from zero and does not quit.
    return --framesBeforeQuit != 0;
  }
  double FrameSeconds() override {
    calls.push_back("seconds");
    return 0.25;
  }
  void Draw(const platform::Scene* scene) override {
    calls.push_back(scene ? "draw" : "draw none");
    ++drawn;
  }
  std::optional<PictureSize> Screenshot(const std::filesystem::path& file) override {
    // Noted even when there is no picture to return, so a test can tell a shot that was asked for
    // from one that was logged.
    calls.push_back("shot " + file.string());
    return picture;
  }
  void Present() override { calls.push_back("present"); }
  void Pace() override { calls.push_back("pace"); }

  std::vector<std::string> calls;
  int framesBeforeQuit = -1;  // never
  int drawn = 0;
  std::optional<PictureSize> picture;
};

// Googletest builds a new fixture for each test, so the engine's clock, scene and log do not carry
// over from one test to the next.
class Session : public ::testing::Test {
 protected:
  platform::Engine& Engine() { return engine_.Engine(); }
  testing_support::TestEngine engine_{quillop::app::RegisterAllTypes, 3, QUILLOP_SOURCE_ASSETS};
};

TEST_F(Session, StepsOneFrameACallInTheFrontendsOrderNeverPacesAndUnloadsAtItsEnd) {
  SessionOptions options;
  options.frames = 2;
  AppSession session(Engine(), options);
  NotingFrontend frontend;
  EXPECT_EQ(Engine().Scenes().ActiveScene(), nullptr) << "the first step loads the scene";
  ASSERT_TRUE(session.Step(frontend));
  EXPECT_EQ(Engine().Scenes().ActiveScene()->Name(), "stage");
  EXPECT_EQ(Engine().GetClock().FrameCount(), 1);
  EXPECT_DOUBLE_EQ(Engine().GetClock().RealtimeSinceStartup(), 0.25) << "without a fixed step, the frontend's seconds";
  // The second step still plays its frame, as the calls below show, and reports the end in the
  // same return value instead of needing one more call.
  EXPECT_FALSE(session.Step(frontend));
  EXPECT_EQ(session.End(), SessionEnd::DONE);
  EXPECT_EQ(Engine().Scenes().ActiveScene(), nullptr);
  EXPECT_FALSE(session.Step(frontend)) << "an ended session plays no more";
  // The loading step's seconds are dropped, so the first frame does not count the loading.
  EXPECT_EQ(frontend.calls, (std::vector<std::string>{"seconds", "poll", "seconds", "draw", "present", "poll",
                                                      "seconds", "draw", "present"}));
}

TEST_F(Session, EndsWhenTheFrontendQuitsAndUnloadsTheScene) {
  AppSession session(Engine(), {});
  NotingFrontend frontend;
  // The polls leave 2, 1 and 0, so two steps return true and the third ends the session.
  frontend.framesBeforeQuit = 3;
  int steps = 0;
  while (session.Step(frontend)) ++steps;
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(session.End(), SessionEnd::QUIT);
  EXPECT_EQ(Engine().Scenes().ActiveScene(), nullptr);
}

// The bot's last level ends, then its end screen stays two seconds: the same in every frontend.
TEST_F(Session, ABotsLastEndScreenStaysTwoSecondsOfTheClockThenTheSessionEnds) {
  SessionOptions options;
  options.bot = "right";
  options.fixedStep = true;
  NotingFrontend frontend;
  // Stays -1 until a level ends; the assertion after the loop relies on that to catch a callback
  // that was not called.
  int endedAt = -1;
  // The callback captures locals by reference, so they must outlive the session's steps.
  options.onLevelEnded = [&](int levels) {
    EXPECT_EQ(levels, 1);
    endedAt = frontend.drawn;
  };
  AppSession session(Engine(), options);
  while (session.Step(frontend)) {
  }
  ASSERT_GE(endedAt, 0);
  EXPECT_EQ(session.End(), SessionEnd::DONE);
  EXPECT_EQ(session.LevelsEnded(), 1);
  // Two seconds in steps of 1/60 s are 120 frames. One frame of slack allows for whether the frame
  // in which the level ended had been drawn when the callback ran.
  EXPECT_NEAR(frontend.drawn - endedAt, AppSession::kEndScreenSeconds / AppSession::kFixedStep, 1.0);
}

// One frontend behaviour: what Screenshot returns, and whether the play log should then hold the
// shots.
struct ShotCase {
  const char* name;
  std::optional<PictureSize> picture;
  bool logged;
};

class SessionShots : public Session, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(SessionShots, AreTakenWhenDueAndLoggedWhereTheFrontendHasAPicture) {
  testing_support::TempDir dir;
  SessionOptions options;
  options.frames = 10;
  options.fixedStep = true;
  options.log = (dir.Path() / "play.jsonl").string();
  // Listed latest first, so the order expected below can only come from the due times.
  options.screenshots = {{"late.png", 0.1}, {"early.png", 0.05}};
  NotingFrontend frontend;
  frontend.picture = GetParam().picture;
  {
    // The scope ends the session before its log is closed and read.
    AppSession session(Engine(), options);
    while (session.Step(frontend)) {
    }
  }
  // 0.05 s is due at the third frame (3/60 s), 0.1 s at the sixth, each before that frame is shown.
  std::vector<std::string> shots;
  for (std::size_t i = 0; i < frontend.calls.size(); ++i) {
    if (frontend.calls[i].rfind("shot", 0) == 0) {
      shots.push_back(frontend.calls[i]);
      // A shot follows the drawing directly, or another shot of the same frame, so it comes before
      // the frame is presented. Were a shot the first call, i - 1 would wrap round and at() would
      // throw, failing the test.
      EXPECT_TRUE(frontend.calls.at(i - 1) == "draw" || frontend.calls.at(i - 1).rfind("shot", 0) == 0);
    }
  }
  EXPECT_EQ(shots, (std::vector<std::string>{"shot early.png", "shot late.png"}));
  Engine().Log().Open("-");  // closes the file
  std::vector<nlohmann::json> logged;
  std::ifstream in(dir.Path() / "play.jsonl");
  for (std::string line; std::getline(in, line);) {
    if (auto e = nlohmann::json::parse(line); e["event"] == "screenshot") logged.push_back(e);
  }
  // The frontend was still asked for both shots, as checked above; without a picture they leave no
  // event in the log.
  if (!GetParam().logged) {
    EXPECT_TRUE(logged.empty());
    return;
  }
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0]["file"], "early.png");
  // The logged time is that of the frame that took the shot: three steps of 1/60 s.
  EXPECT_NEAR(logged[0]["real"].get<double>(), 3.0 / 60, 1e-9);
  EXPECT_EQ(logged[0]["width"], 3);
  EXPECT_EQ(logged[0]["height"], 4);
  EXPECT_EQ(logged[1]["file"], "late.png");
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionShots,
                         ::testing::Values(ShotCase{"WithAPicture", PictureSize{3, 4}, true},
                                           ShotCase{"WithoutOne", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A level a bot cannot end (a scene with no game in it) is an error, unless --frames bounds the run.
TEST(SessionStuck, ABotsLevelThatNeverEndsIsAnErrorWithoutFramesAndNotWithThem) {
  testing_support::TestEngine engine(quillop::app::RegisterAllTypes);
  engine.Assets().Write("scenes/empty.json", R"({"name": "empty", "objects": []})");
  SessionOptions options;
  options.scene = "empty";
  options.bot = "right";
  options.fixedStep = true;
  NotingFrontend frontend;
  {
    AppSession session(engine.Engine(), options);
    try {
      while (session.Step(frontend)) {
      }
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      // At 1/60 s a frame, 36000 frames are ten minutes of game time. The count shows that no
      // level ended.
      EXPECT_STREQ(e.what(), "the bot ended 0 of 1 levels in 36000 frames");
    }
  }
  // The bot stays set, so the frame limit alone turns the error into a normal end. The frontend
  // can be used again because its countdown is still below zero.
  options.frames = 5;
  AppSession bounded(engine.Engine(), options);
  while (bounded.Step(frontend)) {
  }
  EXPECT_EQ(bounded.End(), SessionEnd::DONE);
  EXPECT_EQ(bounded.Frames(), 5);
}

}  // namespace
