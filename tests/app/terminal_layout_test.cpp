#include <gtest/gtest.h>

#include <algorithm>

#include "app/terminal/show_layout.h"
#include "app/terminal/show_snapshot.h"
#include "support/allocation_counter.h"

namespace {

using platform::TextGrid;
using quillop::app::LayOutShow;
using quillop::app::ShowSnapshot;

std::string Screen(const TextGrid& grid) {
  std::string out;
  for (int row = 0; row < grid.Rows(); ++row) out += grid.RowText(row) + '\n';
  return out;
}

ShowSnapshot Playing() {
  ShowSnapshot show;
  show.level = "Level 3";
  show.coins = "250";
  show.hasMeter = true;
  show.starMarks = {0.5f, 0.75f, 0.99f};
  show.speaker = "Comedian";
  show.line = "I tried to organise a hide and seek tournament, but good players are hard to find.";
  show.answersOpen = true;
  show.answer1 = "They were all hiding";
  show.answer2 = "Nobody came";
  return show;
}

TEST(ShowLayout, ReadyScreen) {
  ShowSnapshot show;
  show.level = "Level 1";
  show.coins = "0";
  show.windowTexts = {"Quillop"};
  show.hasControl = true;
  show.control = "Start the show";
  TextGrid grid(12, 40);
  LayOutShow(show, grid);
  EXPECT_EQ(Screen(grid), "Level 1                         Coins: 0\n"
                          "\n"
                          "Quillop\n"
                          "[Enter] Start the show\n"
                          "\n\n\n\n\n\n\n"
                          "1/2 answer  Enter start/claim  M mute  E\n");
  EXPECT_EQ(grid.At(0, 0).color, platform::TextColor::TITLE);
  EXPECT_EQ(grid.At(3, 0).color, platform::TextColor::ACCENT);
}

// On a 40-column grid the bar has 20 cells from column 8: "Laughs [" ... "]  N/3 stars".
constexpr int kBarStart = 8;
constexpr int kBarCells = 20;

int FilledCells(const TextGrid& grid) {
  int filled = 0;
  for (int col = kBarStart; col < kBarStart + kBarCells; ++col) filled += grid.At(1, col).glyph == U'#' ? 1 : 0;
  return filled;
}

struct MeterCase {
  const char* name;
  float meter;
  int filled;
  friend void PrintTo(const MeterCase& c, std::ostream* os) { *os << c.name; }
};

class ShowLayoutMeter : public ::testing::TestWithParam<MeterCase> {};

TEST_P(ShowLayoutMeter, FillsTheBarForTheMetersShare) {
  ShowSnapshot show = Playing();
  show.meter = GetParam().meter;
  TextGrid grid(12, 40);
  LayOutShow(show, grid);
  EXPECT_EQ(FilledCells(grid), GetParam().filled) << grid.RowText(1);
  EXPECT_EQ(grid.At(1, kBarStart - 1).glyph, U'[');
  EXPECT_EQ(grid.At(1, kBarStart + kBarCells).glyph, U']');
}

INSTANTIATE_TEST_SUITE_P(Values, ShowLayoutMeter,
                         ::testing::Values(MeterCase{"empty", 0, 0}, MeterCase{"half", 0.5f, 10},
                                           MeterCase{"full", 1, 20}, MeterCase{"above_the_range", 1.5f, 20},
                                           MeterCase{"below_the_range", -0.25f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShowLayout, AStarsMarkerSitsOnTheCellTheFillReachesAtItsThreshold) {
  ShowSnapshot show = Playing();
  TextGrid grid(12, 40);
  LayOutShow(show, grid);
  std::vector<int> markers;
  for (int col = kBarStart; col < kBarStart + kBarCells; ++col) {
    if (grid.At(2, col).glyph != U' ') markers.push_back(col);
  }
  ASSERT_EQ(markers.size(), 3u) << grid.RowText(2);
  for (std::size_t star = 0; star < 3; ++star) {
    const float mark = show.starMarks[star];
    show.meter = mark;
    LayOutShow(show, grid);
    EXPECT_EQ(grid.At(1, markers[star]).glyph, U'#') << "reached at " << mark << ": " << grid.RowText(1);
    show.meter = mark - 1.0f / kBarCells;
    LayOutShow(show, grid);
    EXPECT_EQ(grid.At(1, markers[star]).glyph, U'-') << "not yet below " << mark << ": " << grid.RowText(1);
  }
}

TEST(ShowLayout, LitStarsShowOnTheMarkersAndTheCount) {
  ShowSnapshot show = Playing();
  show.meter = 0.8f;
  show.starsLit = 2;
  TextGrid grid(12, 40);
  LayOutShow(show, grid);
  EXPECT_EQ(grid.RowText(1), "Laughs [################----]  2/3 stars");
  EXPECT_EQ(grid.RowText(2), "                 *    *    o");
}

TEST(ShowLayout, PlayingScreenWrapsTheLineAndLabelsTheAnswers) {
  TextGrid grid(14, 40);
  LayOutShow(Playing(), grid);
  EXPECT_EQ(Screen(grid), "Level 3                       Coins: 250\n"
                          "Laughs [--------------------]  0/3 stars\n"
                          "                 o    o    o\n"
                          "\n"
                          "Comedian:\n"
                          "  I tried to organise a hide and seek\n"
                          "  tournament, but good players are hard\n"
                          "  to find.\n"
                          "\n"
                          "[1] They were all hiding\n"
                          "[2] Nobody came\n"
                          "\n\n"
                          "1/2 answer  Enter start/claim  M mute  E\n");
}

TEST(ShowLayout, TheReplyReplacesTheAnswersOnceOneIsPicked) {
  ShowSnapshot show = Playing();
  show.speaker = "Heckler";
  show.answersOpen = false;
  show.reply = "Nobody came";
  for (const bool right : {true, false}) {
    show.replyRight = right;
    TextGrid grid(12, 40);
    LayOutShow(show, grid);
    const std::string screen = Screen(grid);
    EXPECT_NE(screen.find("Heckler:"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("[1]"), std::string::npos) << screen;
    const int row = 8;  // below the three rows of the line
    EXPECT_EQ(grid.RowText(row), "  > Nobody came") << screen;
    EXPECT_EQ(grid.At(row, 4).color, right ? platform::TextColor::GOOD : platform::TextColor::BAD);
  }
}

TEST(ShowLayout, ALongLineIsCutShortAndTheAnswersStillShow) {
  ShowSnapshot show = Playing();
  show.line.clear();
  for (int i = 0; i < 40; ++i) show.line += "blah ";
  show.answer1 = std::string(100, 'x');
  TextGrid grid(16, 30);
  LayOutShow(show, grid);
  const std::string screen = Screen(grid);
  EXPECT_EQ(grid.RowText(8).substr(grid.RowText(8).size() - 3), "...") << "four rows of the line, then cut:\n" << screen;
  EXPECT_EQ(grid.RowText(10).substr(0, 4), "[1] ") << screen;
  EXPECT_EQ(grid.RowText(10).size(), 30u) << screen;
  EXPECT_EQ(grid.RowText(11), "    " + std::string(23, 'x') + "...") << "two rows an answer:\n" << screen;
  EXPECT_EQ(grid.RowText(12), "[2] Nobody came") << screen;
}

TEST(ShowLayout, TinyScreensKeepWhatFitsWithoutFailing) {
  for (const auto& [rows, cols] : {std::pair{0, 0}, {1, 10}, {2, 5}, {3, 40}, {6, 12}, {40, 3}}) {
    TextGrid grid(rows, cols);
    EXPECT_NO_THROW(LayOutShow(Playing(), grid)) << rows << "x" << cols;
    if (rows == 0) continue;
    std::string help = std::string(quillop::app::kKeyHelp).substr(0, static_cast<std::size_t>(cols));
    help.erase(help.find_last_not_of(' ') + 1);
    EXPECT_EQ(grid.RowText(rows - 1), help) << rows << "x" << cols;
  }
}

TEST(ShowLayout, LayingOutAllocatesNothing) {
  const ShowSnapshot show = Playing();
  TextGrid grid(24, 80);
  testing_support::AllocationCounter counter;
  LayOutShow(show, grid);
  EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
