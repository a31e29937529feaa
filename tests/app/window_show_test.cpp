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
  // Where the top of each audience member's head is on screen, under the bubble anchor.
  std::vector<std::pair<int, int>> Heads() {
    std::vector<std::pair<int, int>> heads;
    const platform::Camera* camera = platform::Camera::Main();
    for (auto* person : Scene().FindObjectsOfType<Zorvik::Quillop::CrowdPerson>()) {
      const platform::Vec3 v = camera->WorldToViewportPoint(person->SpeechBubblePosition() - platform::Vec3{0, 0.35f, 0});
      heads.emplace_back(static_cast<int>(v.x * kWidth), static_cast<int>(kHeight - v.y * kHeight));
    }
    return heads;
  }

 private:
  platform::Scene& Scene() { return *engine_.Engine().Scenes().ActiveScene(); }
  testing_support::TestEngine engine_;
};

Rgb Inset(const Picture& p, const Box& b) { return p.At(b.x0 + 3, b.y0 + 3); }
// A point well inside a bubble's body: clear of its round corners, its tail and its words.
Rgb Body(const Picture& p, const Box& b) { return p.At(b.x1 - 40, b.y0 + 14); }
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

std::vector<nlohmann::json> ItemsByLog(const std::filesystem::path& log) {
  std::vector<nlohmann::json> items;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    auto e = nlohmann::json::parse(line);
    if (e["event"] == "item") items.push_back(std::move(e));
  }
  return items;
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

class WindowShow : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::UseOffscreenWindow();
  }
  TempDir data;
};

// One level played in a window by a bot that answers the first item wrong and the rest
// right, with a screenshot at each moment worth seeing; the play log tells what each shows.
// With --fixed-step each frame is 1/60 s however long it takes to draw, so on a busy machine
// the shots still fall at the same moments of the show. The sound is off in the settings, so
// no item waits for its lines to be said and the show is short.
TEST_F(WindowShow, TheScreenshotsShowTheStartWindowTheJokeTheFeedbackTheHecklerAndTheStarsWon) {
  const auto log = data.Path() / "play.jsonl";
  ASSERT_EQ(testing_support::RunQuillop({"prefs", "set", "_MUTED_", "1", "--data-dir", (data.Path() / "data").string()})
                .exitCode,
            0);
  std::vector<std::string> args = {"play", "--window", "--bot", "WRRR", "--levels", "1", "--seed", "11",
                                   "--data-dir", (data.Path() / "data").string(), "--log", log.string(),
                                   "--fixed-step", "--tts", "null", "--frames", "690"};
  // The start window; the first joke; its wrong answer; the second's right one; the heckle; the win.
  const std::vector<double> times = {0.2, 0.8, 1.5, 4.0, 5.8, 11.4};
  for (std::size_t i = 0; i < times.size(); ++i) {
    args.insert(args.end(), {"--screenshot", (data.Path() / ("shot-" + std::to_string(i) + ".png")).string(), "--at",
                             std::to_string(times[i])});
  }
  const auto run = testing_support::RunQuillop(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Shot> shots = ShotsByLog(log);
  ASSERT_EQ(shots.size(), times.size());
  const auto items = ItemsByLog(log);
  ASSERT_GE(items.size(), 2u);
  Stage stage;
  const Rgb white = Hex("#ffffff");
  const Box question = stage.BoxOf("Canvas/Display/Question");
  const int questionArea = (question.x1 - question.x0) * (question.y1 - question.y0);
  const Rgb taunt = Hex("#e4d4ff");
  const Rgb tickGreen = Hex("#2f9e44");
  const Rgb crossRed = Hex("#d9342b");
  // The lit stage behind the UI has no pure white; the comedian's bubble is all white but its words.
  constexpr int kFewWhite = 50;
  constexpr int kMark = 600;  // pixels of a mark's disc colour: a 60-pixel disc has some 2,300

  const Shot& ready = shots[0];
  ASSERT_EQ(ready.state, "READY");
  const Picture readyPicture = ReadPng(ready.file);
  {
    const Picture& p = readyPicture;
    ASSERT_EQ(p.width, kWidth);
    ASSERT_EQ(p.height, kHeight);
    const Box start = stage.BoxOf("Canvas/Windows/Ready Window/Start Button");
    EXPECT_EQ(Inset(p, start), Hex("#5bd1a5"));
    EXPECT_GT(CountOf(p, start, Hex("#5bd1a5"), false), 200) << "the button's label is drawn on it";
    EXPECT_GT(CountOf(p, stage.BoxOf("Canvas/Windows/Ready Window/Title"), Hex("#ffffff"), true), 500);
    EXPECT_LT(CountOf(p, question, white, true), kFewWhite) << "no joke before the show starts";
    EXPECT_GT(CountOf(p, stage.BoxOf("Canvas/HUD/Bank/Coin"), Hex("#ffd23f"), true), 100) << "the bank's coin";
  }

  const Shot& joke = shots[1];
  ASSERT_EQ(joke.state, "PLAYING");
  ASSERT_EQ(joke.kind, "JOKE");
  ASSERT_FALSE(joke.answered);
  {
    const Picture p = ReadPng(joke.file);
    EXPECT_EQ(Body(p, question), white);
    EXPECT_GT(CountOf(p, question, white, true), questionArea / 2) << "the bubble covers the stage behind it";
    EXPECT_GT(Differing(p, readyPicture, question), questionArea / 2) << "the bubble's region looks as it did before the show";
    EXPECT_GT(CountOf(p, question, white, false), 500) << "the joke's words are in the bubble";
    EXPECT_EQ(Inset(p, stage.BoxOf("Canvas/Display/Button 1")), Hex("#f7c948"));
    EXPECT_EQ(Inset(p, stage.BoxOf("Canvas/Display/Button 2")), Hex("#f7c948"));
    EXPECT_FALSE(Extent(p, taunt)) << "the heckler's bubble is hidden during a joke";
    EXPECT_FALSE(Extent(p, tickGreen) || Extent(p, crossRed)) << "no mark before the pick";
  }

  // The right answer sits on the button whose answer index is 0.
  const auto rightButton = [&](std::size_t item) { return items[item]["buttons"][0] == 0 ? 1 : 2; };
  const auto markBox = [&](const char* mark, int button) {
    return stage.BoxOf("Canvas/Display/Marks/" + std::string(mark) + " " + std::to_string(button));
  };
  const Box rightBubble = stage.BoxOf("Canvas/Display/Right Answer");
  const Box wrongBubble = stage.BoxOf("Canvas/Display/Wrong Answer");

  const Shot& wrongPick = shots[2];
  ASSERT_TRUE(wrongPick.answered && wrongPick.kind == "JOKE") << "the first shot after the first pick";
  {
    const Picture p = ReadPng(wrongPick.file);
    EXPECT_EQ(Body(p, wrongBubble), Hex("#ffc4bb")) << "the wrong answer's red bubble";
    EXPECT_GT(CountOf(p, stage.BoxOf("Canvas/Display/Wrong Answer/Mark"), crossRed, true), kMark) << "with its cross";
    const int right = rightButton(0);
    EXPECT_GT(CountOf(p, markBox("Tick", right), tickGreen, true), kMark) << "the right answer is marked";
    EXPECT_GT(CountOf(p, markBox("Cross", 3 - right), crossRed, true), kMark) << "and the wrong pick crossed";
    for (const char* button : {"Canvas/Display/Button 1", "Canvas/Display/Button 2"}) {
      const Rgb dimmed = Hex("#886f28");  // the answer yellow, blocked
      EXPECT_EQ(Inset(p, stage.BoxOf(button)), dimmed) << button << " stays on screen, blocked";
    }
    EXPECT_FALSE(Extent(p, Hex("#c6f1bd"))) << "no right-answer bubble";
  }

  const Shot& rightPick = shots[3];
  ASSERT_TRUE(rightPick.answered && rightPick.kind == "JOKE") << "the shot after the second pick";
  {
    const Picture p = ReadPng(rightPick.file);
    EXPECT_EQ(Body(p, rightBubble), Hex("#c6f1bd")) << "the right answer's green bubble";
    EXPECT_GT(CountOf(p, stage.BoxOf("Canvas/Display/Right Answer/Mark"), tickGreen, true), kMark) << "with its tick";
    EXPECT_GT(CountOf(p, markBox("Tick", rightButton(1)), tickGreen, true), kMark);
    EXPECT_FALSE(Extent(p, crossRed)) << "no cross after a right pick";
    EXPECT_FALSE(Extent(p, Hex("#ffc4bb"))) << "no wrong-answer bubble";
  }
  // Neither answer bubble covers anyone in the audience, who laugh or boo as it shows.
  for (const auto& [x, y] : stage.Heads()) {
    const bool covered = x >= rightBubble.x0 && x < rightBubble.x1 && y >= rightBubble.y0 && y < rightBubble.y1;
    EXPECT_FALSE(covered) << "an answer bubble covers the head at " << x << ", " << y;
  }

  const Shot& heckle = shots[4];
  ASSERT_TRUE(heckle.kind == "HECKLE" && !heckle.answered) << "the heckle waits for its answer";
  {
    const Picture p = ReadPng(heckle.file);
    const auto drawn = Extent(p, taunt);
    ASSERT_TRUE(drawn) << "the heckler's bubble is not on screen";
    // The audience sways and bobs with its animations, which moves the heckler's head some
    // pixels from where it stands at rest; the people who may heckle stand far further apart.
    // The burst's inside and its tail fill its rectangle but for the spikes' rim.
    constexpr int kSway = 24;
    bool placed = false;
    for (const Box& b : stage.HecklerBubbles()) {
      const int x = (drawn->x0 + drawn->x1) / 2;
      const bool clipped = drawn->x0 == 0 || drawn->x1 == kWidth;
      placed = placed || ((clipped || std::abs(x - (b.x0 + b.x1) / 2) <= kSway) && std::abs(drawn->y1 - b.y1) <= kSway);
    }
    EXPECT_TRUE(placed) << "the bubble at x " << drawn->x0 << ".." << drawn->x1 << ", y " << drawn->y0 << ".."
                        << drawn->y1 << " is over no one who may heckle";
    EXPECT_GT(drawn->x1 - drawn->x0, 200) << "the burst is drawn across its rectangle";
    // Its shape is not the speech bubble's: a speech bubble's corners are round, a burst's
    // rectangle is empty at its corners and full at its middle.
    EXPECT_FALSE(p.At(drawn->x0 + 20, drawn->y0 + 10) == taunt) << "a burst has no straight top";
    // The heckler stands lit under the spotlight, some of it in the comedian's bubble's place.
    EXPECT_LT(CountOf(p, question, white, true), questionArea / 50) << "the comedian's bubble is hidden";
  }

  const Shot& win = shots[5];
  ASSERT_EQ(win.state, "WIN");
  {
    const Picture p = ReadPng(win.file);
    const Rgb lit = Hex("#ffd23f");
    // One wrong answer in four: two stars of three.
    for (int star = 1; star <= 3; ++star) {
      SCOPED_TRACE(star);
      const std::string n = std::to_string(star);
      const Box box = stage.BoxOf("Canvas/Windows/Win Window/Stars/Slot " + n);
      EXPECT_EQ(Centre(p, box), star <= 2 ? lit : Hex("#5a4d6e"));
      EXPECT_EQ(Centre(p, stage.BoxOf("Canvas/Laugh Bar/Star " + n)), star <= 2 ? lit : Hex("#6e6478"));
      // Drawn as a star: its box's corners show what is behind it, its centre the star.
      EXPECT_FALSE(p.At(box.x0 + 4, box.y0 + 4) == Centre(p, box)) << "a star, not a square";
    }
    const Box claim = stage.BoxOf("Canvas/Windows/Win Window/Claim Button");
    EXPECT_EQ(Inset(p, claim), Hex("#5bd1a5"));
    EXPECT_GT(CountOf(p, stage.BoxOf("Canvas/Windows/Win Window/Claim Button/Coin"), lit, true), 300)
        << "the claim button's coin";
  }
}

// The start window of the first level and of the arena's: the stage is dressed otherwise
// (curtains, walls, lights, a fuller house) and the venue is named under the title.
TEST_F(WindowShow, EachGroupOfLevelsPlaysInItsOwnVenue) {
  std::vector<Picture> pictures;
  for (const char* level : {"1", "26"}) {
    const auto dir = (data.Path() / level).string();
    ASSERT_EQ(testing_support::RunQuillop({"prefs", "set", "LEVEL", level, "--data-dir", dir}).exitCode, 0);
    const auto shot = (data.Path() / (std::string(level) + ".png")).string();
    const auto run = testing_support::RunQuillop(
        {"play", "--window", "--frames", "1", "--tts", "null", "--data-dir", dir, "--screenshot", shot, "--at", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    pictures.push_back(ReadPng(shot));
  }
  Stage stage;
  const Box line = stage.BoxOf("Canvas/Windows/Ready Window/Venue");
  EXPECT_GT(CountOf(pictures[0], line, Hex("#ffd23f"), true), 100) << "the venue is named";
  EXPECT_GT(Differing(pictures[0], pictures[1], line), 200) << "another venue, another name";
  // The stage behind the start window, from the curtains' edges to the back wall.
  const Box hall{0, 250, kWidth, 620};
  const int area = (hall.x1 - hall.x0) * (hall.y1 - hall.y0);
  EXPECT_GT(Differing(pictures[0], pictures[1], hall), area / 3) << "the arena looks like the open mic";
  // The open mic has no curtains; the arena's are violet, at the stage's right edge.
  const Box curtain{kWidth - 24, 300, kWidth, 560};
  const auto violet = [](const Picture& p, const Box& b) {
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y) {
      for (int x = b.x0; x < b.x1; ++x) n += p.At(x, y).b > p.At(x, y).g + 40 && p.At(x, y).b > 60;
    }
    return n;
  };
  EXPECT_LT(violet(pictures[0], curtain), 100);
  EXPECT_GT(violet(pictures[1], curtain), 1500);
}

}  // namespace
