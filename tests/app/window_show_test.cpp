#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/register_types.h"
#include "game/crowd/crowd_person.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "support/png_reader.h"
#include "support/offscreen_window.h"
#include "support/run_process.h"
#include "support/test_engine.h"
#include "platform/scene/scene_manager.h"

namespace {

using testing_support::Hex;
using testing_support::Picture;
using testing_support::ReadPng;
using testing_support::Rgb;
using testing_support::TempDir;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A rectangle in a picture's pixels, y down, [x0, x1) x [y0, y1).
struct Box {
  int x0, y0, x1, y1;
};

// What the play log says was on screen when a screenshot was taken.
struct Shot {
  std::filesystem::path file;
  std::string state;
  std::string kind;  // of the last item shown
  bool answered = false;
};

// The shipped stage, loaded in this process on the window's screen size, to know where its
// UI and its audience are.
class Stage {
 public:
  Stage() : engine_(quillop::app::RegisterAllTypes, 1, QUILLOP_SOURCE_ASSETS) {
    engine_.Engine().Scenes().Load("stage");
    engine_.Frames(1);
  }
  Box BoxOf(const std::string& path) {
    const auto r = Scene().Find(path)->GetComponent<platform::RectTransform>()->ScreenRect();
    return {static_cast<int>(r.min.x), kHeight - static_cast<int>(r.max.y), static_cast<int>(r.max.x),
            kHeight - static_cast<int>(r.min.y)};
  }
  // Where the heckler's bubble (300x120, hung from its bottom centre) goes over each person
  // who may heckle, by the main camera's world-to-viewport mapping.
  std::vector<Box> HecklerBubbles() {
    std::vector<Box> boxes;
    const platform::Camera* camera = platform::Camera::Main();
    for (auto* person : Scene().FindObjectsOfType<Zorvik::Quillop::CrowdPerson>()) {
      if (!person->CanBeHeckler()) continue;
      const platform::Vec3 v = camera->WorldToViewportPoint(person->SpeechBubblePosition());
      const float cx = v.x * kWidth, bottom = kHeight - v.y * kHeight;
      boxes.push_back({static_cast<int>(cx - 150), static_cast<int>(bottom - 120), static_cast<int>(cx + 150),
                       static_cast<int>(bottom)});
    }
    return boxes;
  }

 private:
  platform::Scene& Scene() { return *engine_.Engine().Scenes().ActiveScene(); }
  testing_support::TestEngine engine_;
};

Rgb Inset(const Picture& p, const Box& b) { return p.At(b.x0 + 3, b.y0 + 3); }
Rgb Centre(const Picture& p, const Box& b) { return p.At((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2); }

// Pixels of the box that differ between two pictures of the same size.
int Differing(const Picture& a, const Picture& b, const Box& box) {
  int n = 0;
  for (int y = std::max(box.y0, 0); y < std::min(box.y1, a.height); ++y) {
    for (int x = std::max(box.x0, 0); x < std::min(box.x1, a.width); ++x) n += !(a.At(x, y) == b.At(x, y));
  }
  return n;
}

int CountOf(const Picture& p, const Box& b, Rgb colour, bool equal) {
  int n = 0;
  for (int y = std::max(b.y0, 0); y < std::min(b.y1, p.height); ++y) {
    for (int x = std::max(b.x0, 0); x < std::min(b.x1, p.width); ++x) n += (p.At(x, y) == colour) == equal;
  }
  return n;
}

// The bounding box of every pixel of one colour; none when there is none.
std::optional<Box> Extent(const Picture& p, Rgb colour) {
  std::optional<Box> box;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (!(p.At(x, y) == colour)) continue;
      if (!box) box = Box{x, y, x + 1, y + 1};
      box = Box{std::min(box->x0, x), std::min(box->y0, y), std::max(box->x1, x + 1), std::max(box->y1, y + 1)};
    }
  }
  return box;
}

std::vector<Shot> ShotsByLog(const std::filesystem::path& log) {
  std::vector<Shot> shots;
  Shot now;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    const auto e = nlohmann::json::parse(line);
    if (e["event"] == "state") now.state = e["state"];
    if (e["event"] == "item") now.kind = e["kind"], now.answered = false;
    if (e["event"] == "pick") now.answered = true;
    if (e["event"] == "screenshot") {
      now.file = e["file"].get<std::string>();
      shots.push_back(now);
    }
  }
  return shots;
}

const Shot* Find(const std::vector<Shot>& shots, const std::string& state, const std::string& kind = "") {
  for (const Shot& s : shots) {
    if (s.state == state && (kind.empty() || (s.kind == kind && !s.answered))) return &s;
  }
  return nullptr;
}

class WindowShow : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::UseOffscreenWindow();
  }
  TempDir data;
};

// One level played by the right-answering bot in a window, with a screenshot every 0.2 s of
// the clock; the play log tells which moment each shows. With --fixed-step each frame is
// 1/60 s however long it takes to draw, so on a busy machine the shots still fall at the same
// moments of the show, the half second a heckle waits for its answer included.
TEST_F(WindowShow, TheScreenshotsShowTheStartWindowTheJokeTheHecklerAndTheStarsWon) {
  const auto log = data.Path() / "play.jsonl";
  std::vector<std::string> args = {"play", "--window", "--bot", "right", "--levels", "1", "--seed", "11",
                                   "--data-dir", (data.Path() / "data").string(), "--log", log.string(),
                                   "--fixed-step", "--tts", "null"};
  for (int i = 0; i < 80; ++i) {
    args.insert(args.end(), {"--screenshot", (data.Path() / ("shot-" + std::to_string(i) + ".png")).string(), "--at",
                             std::to_string(0.2 * i)});
  }
  const auto run = testing_support::RunQuillop(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Shot> shots = ShotsByLog(log);
  ASSERT_FALSE(shots.empty());
  Stage stage;
  const Rgb white = Hex("#ffffff");
  const Box question = stage.BoxOf("Canvas/Display/Question");
  // The lit stage behind the UI has no pure white; the comedian's bubble is all white but its words.
  constexpr int kFewWhite = 50;

  const Shot* ready = Find(shots, "READY");
  ASSERT_NE(ready, nullptr) << "no screenshot while the start window was up";
  const Picture readyPicture = ReadPng(ready->file);
  {
    const Picture& p = readyPicture;
    ASSERT_EQ(p.width, kWidth);
    ASSERT_EQ(p.height, kHeight);
    const Box start = stage.BoxOf("Canvas/Windows/Ready Window/Start Button");
    EXPECT_EQ(Inset(p, start), Hex("#5bd1a5"));
    EXPECT_GT(CountOf(p, start, Hex("#5bd1a5"), false), 200) << "the button's label is drawn on it";
    EXPECT_GT(CountOf(p, stage.BoxOf("Canvas/Windows/Ready Window/Title"), Hex("#ffffff"), true), 500);
    EXPECT_LT(CountOf(p, question, white, true), kFewWhite) << "no joke before the show starts";
  }

  const Shot* joke = Find(shots, "PLAYING", "JOKE");
  ASSERT_NE(joke, nullptr) << "no screenshot while a joke waited for its answer";
  {
    const Picture p = ReadPng(joke->file);
    EXPECT_EQ(Inset(p, question), white);
    const int area = (question.x1 - question.x0) * (question.y1 - question.y0);
    EXPECT_GT(CountOf(p, question, white, true), area / 2) << "the bubble covers the stage behind it";
    EXPECT_GT(Differing(p, readyPicture, question), area / 2) << "the bubble's region looks as it did before the show";
    EXPECT_GT(CountOf(p, question, white, false), 500) << "the joke's words are in the bubble";
    EXPECT_EQ(Inset(p, stage.BoxOf("Canvas/Display/Button 1")), Hex("#f7c948"));
    EXPECT_EQ(Inset(p, stage.BoxOf("Canvas/Display/Button 2")), Hex("#f7c948"));
    EXPECT_FALSE(Extent(p, Hex("#ffe3e3"))) << "the heckler's bubble is hidden during a joke";
  }

  const Shot* heckle = Find(shots, "PLAYING", "HECKLE");
  ASSERT_NE(heckle, nullptr) << "no screenshot while a heckle waited for its answer";
  {
    const Picture p = ReadPng(heckle->file);
    const auto drawn = Extent(p, Hex("#ffe3e3"));
    ASSERT_TRUE(drawn) << "the heckler's bubble is not on screen";
    // The audience sways and bobs with its animations, which moves the heckler's head some
    // pixels from where it stands at rest; the people who may heckle stand far further apart.
    constexpr int kSway = 24;
    const bool clippedAcross = drawn->x0 == 0 || drawn->x1 == kWidth;
    const bool clippedUpDown = drawn->y0 == 0 || drawn->y1 == kHeight;
    if (!clippedAcross) {
      EXPECT_EQ(drawn->x1 - drawn->x0, 300) << "one pixel a canvas unit";
    }
    if (!clippedUpDown) {
      EXPECT_EQ(drawn->y1 - drawn->y0, 120);
    }
    bool placed = false;
    for (const Box& b : stage.HecklerBubbles()) {
      const int x = clippedAcross && drawn->x0 == 0 ? drawn->x1 - 300 : drawn->x0;
      const int y = clippedUpDown && drawn->y0 == 0 ? drawn->y1 - 120 : drawn->y0;
      placed = placed || (std::abs(x - b.x0) <= kSway && std::abs(y - b.y0) <= kSway);
    }
    EXPECT_TRUE(placed) << "the bubble at x " << drawn->x0 << ".." << drawn->x1 << ", y " << drawn->y0 << ".."
                        << drawn->y1 << " is over no one who may heckle";
    EXPECT_LT(CountOf(p, question, white, true), kFewWhite) << "the comedian's bubble is hidden";
  }

  const Shot* win = nullptr;
  for (const Shot& s : shots) win = s.state == "WIN" ? &s : win;
  ASSERT_NE(win, nullptr) << "no screenshot of the win window";
  {
    const Picture p = ReadPng(win->file);
    for (const char* star : {"Star 1", "Star 2", "Star 3"}) {
      SCOPED_TRACE(star);
      EXPECT_EQ(Centre(p, stage.BoxOf(std::string("Canvas/Windows/Win Window/Stars/") + star)), Hex("#ffd23f"));
      EXPECT_EQ(Centre(p, stage.BoxOf(std::string("Canvas/Laugh Bar/") + star + "/Lit")), Hex("#ffd23f"));
    }
    EXPECT_EQ(Inset(p, stage.BoxOf("Canvas/Windows/Win Window/Claim Button")), Hex("#5bd1a5"));
  }
}

}  // namespace
