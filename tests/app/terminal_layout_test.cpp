/*
 * Lays snapshots of a show out on character grids of fixed sizes and checks the text, glyphs and
 * colours of the cells, with no terminal involved. A test fills a ShowSnapshot, often starting
 * from Playing, changes the fields it is about, passes it to LayOutShow with a TextGrid and reads
 * the grid back by row or by cell. On a playing screen row 1 holds the laugh meter and row 2 the
 * star markers, and the meter tests rely on those positions.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/terminal/show_layout.h"
#include "app/terminal/show_snapshot.h"
#include "support/allocation_counter.h"
#include "support/grid_text.h"

namespace {

using platform::TextGrid;
using quillop::app::LayOutShow;
using quillop::app::ShowSnapshot;
using testing_support::GridText;

// A snapshot in the middle of a level. The meter and the lit stars keep their defaults, which show
// as an empty bar and 0/3, and the line is long enough to take three rows at 40 columns.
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
  // Trailing blanks are dropped from each row. The seven empty rows bring the four above them and
  // the key help up to the grid's 12.
  EXPECT_EQ(GridText(grid), "Level 1                         Coins: 0\n"
                          "\n"
                          "Quillop\n"
                          "[Enter] Start the show\n"
                          "\n\n\n\n\n\n\n"
                          "1/2 answer  Enter start/claim  P pause\n");
  EXPECT_EQ(grid.At(0, 0).color, platform::TextColor::TITLE);
  EXPECT_EQ(grid.At(3, 0).color, platform::TextColor::ACCENT);
}

// On a 40-column grid the bar has 20 cells from column 8: "Laughs [" ... "]  N/3 stars".
constexpr int kBarStart = 8;
// The opening bracket is thus at column 7, the cells at 8 to 27 and the closing bracket at 28.
constexpr int kBarCells = 20;

// Counts filled cells wherever they stand in the bar; that they run from the left is checked by
// the tests that compare the row's text.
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
  // The brackets must survive a meter outside 0 to 1, where an unclamped fill would write over
  // them.
  EXPECT_EQ(grid.At(1, kBarStart - 1).glyph, U'[');
  EXPECT_EQ(grid.At(1, kBarStart + kBarCells).glyph, U']');
}

// Half of 20 cells is 10. A meter of 1.5 is held at 20 cells and one of -0.25 at none.
INSTANTIATE_TEST_SUITE_P(Values, ShowLayoutMeter,
                         ::testing::Values(MeterCase{"empty", 0, 0}, MeterCase{"half", 0.5f, 10},
                                           MeterCase{"full", 1, 20}, MeterCase{"above_the_range", 1.5f, 20},
                                           MeterCase{"below_the_range", -0.25f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShowLayout, AStarsMarkerSitsOnTheCellTheFillReachesAtItsThreshold) {
  ShowSnapshot show = Playing();
  TextGrid grid(12, 40);
  LayOutShow(show, grid);
  // The marker columns are read from the grid instead of being computed, so the test ties the
  // markers to the fill without repeating the layout's rounding.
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
    // One cell's worth less, 1/20 or 0.05. For the mark at 0.5 this is 0.45, which fills 9 cells,
    // columns 8 to 16, and leaves the marker's column 17 empty.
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
  // 0.8 of 20 cells is 16 filled and 4 empty.
  EXPECT_EQ(grid.RowText(1), "Laughs [################----]  2/3 stars");
  EXPECT_EQ(grid.RowText(2), "                 *    *    o");
}

TEST(ShowLayout, PlayingScreenWrapsTheLineAndLabelsTheAnswers) {
  TextGrid grid(14, 40);
  LayOutShow(Playing(), grid);
  EXPECT_EQ(GridText(grid), "Level 3                       Coins: 250\n"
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
                          "1/2 answer  Enter start/claim  P pause\n");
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
    const std::string screen = GridText(grid);
    EXPECT_NE(screen.find("Heckler:"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("[1]"), std::string::npos) << screen;
    // Rows 0 to 2 are the header, meter and stars, 3 is empty, 4 names the speaker and 5 to 7 hold
    // the line. Column 4 of the reply row is the first letter after the "> " mark.
    const int row = 8;  // below the three rows of the line
    EXPECT_EQ(grid.RowText(row), "  > Nobody came") << screen;
    EXPECT_EQ(grid.At(row, 4).color, right ? platform::TextColor::GOOD : platform::TextColor::BAD);
  }
}

TEST(ShowLayout, ALongLineIsCutShortAndTheAnswersWrapWhole) {
  ShowSnapshot show = Playing();
  show.line.clear();
  // 200 characters, far more than four rows of a 30-column grid can hold.
  for (int i = 0; i < 40; ++i) show.line += "blah ";
  show.answer1 = std::string(60, 'x') + " and the rest of a long answer";
  TextGrid grid(16, 30);
  LayOutShow(show, grid);
  const std::string screen = GridText(grid);
  EXPECT_EQ(grid.RowText(8).substr(grid.RowText(8).size() - 3), "...") << "four rows of the line, then cut:\n" << screen;
  // The label takes 4 of the 30 columns and leaves 26, so a word of 60 letters is split into 26,
  // 26 and 8. Later rows are indented to line up under the first.
  EXPECT_EQ(grid.RowText(10), "[1] " + std::string(26, 'x')) << screen;
  EXPECT_EQ(grid.RowText(11), "    " + std::string(26, 'x')) << screen;
  EXPECT_EQ(grid.RowText(12), "    " + std::string(8, 'x') + " and the rest of a") << screen;
  EXPECT_EQ(grid.RowText(13), "    long answer") << "the answer is whole:\n" << screen;
  EXPECT_EQ(grid.RowText(14), "[2] Nobody came") << screen;
}

// Below 60x20 the answers still show whole, the line said giving up its rows; on a grid
// too small for them, or below the smallest size, one line asks for a larger terminal.
TEST(ShowLayout, SmallScreensWrapTheAnswersOrAskForMoreRoom) {
  ShowSnapshot show = Playing();
  show.answer1 = "A longer answer that needs a few rows on a narrow screen to be read whole";
  {
    TextGrid grid(14, 32);
    LayOutShow(show, grid);
    const std::string screen = GridText(grid);
    EXPECT_NE(screen.find("read whole"), std::string::npos) << screen;
    EXPECT_NE(screen.find("[2] Nobody came"), std::string::npos) << screen;
    // The first ellipsis must come after the speaker's name, so only what follows it may be cut.
    // With no ellipsis both searches give npos and still agree.
    EXPECT_EQ(screen.find("..."), screen.find("...", screen.find("Comedian"))) << screen;
  }
  // The last two sizes are one row short of 12 and one column short of 30, sizes at which other
  // tests get a full layout.
  for (const auto& [rows, cols] : {std::pair{1, 10}, {2, 5}, {3, 40}, {6, 12}, {40, 3}, {11, 60}, {20, 29}}) {
    TextGrid grid(rows, cols);
    EXPECT_NO_THROW(LayOutShow(show, grid)) << rows << "x" << cols;
    std::string asked = std::string(quillop::app::kTooSmall).substr(0, static_cast<std::size_t>(cols));
    // RowText gives no trailing blanks, so a message cut just after a space has to lose that space
    // before the comparison.
    asked.erase(asked.find_last_not_of(' ') + 1);
    EXPECT_EQ(grid.RowText(0), asked) << rows << "x" << cols;
    for (int row = 1; row < rows; ++row) EXPECT_EQ(grid.RowText(row), "") << rows << "x" << cols;
  }
  // Answers of 73 and 147 characters need at least 3 and 6 rows at 26 columns each, too many for
  // 12 rows beside the rest of the screen. The grid's size is allowed here; only the text makes it
  // too small.
  show.answer2 = show.answer1 + " " + show.answer1;
  TextGrid grid(12, 30);
  LayOutShow(show, grid);
  EXPECT_EQ(grid.RowText(0), std::string(quillop::app::kTooSmall).substr(0, 30)) << "the answers do not fit whole";
  // A grid without cells leaves no room even for the message, and laying out must still not throw.
  TextGrid empty(0, 0);
  EXPECT_NO_THROW(LayOutShow(show, empty));
}

TEST(ShowLayout, LayingOutAllocatesNothing) {
  const ShowSnapshot show = Playing();
  TextGrid grid(24, 80);
  // The counter starts after the snapshot and the grid are built, so their own allocations are not
  // counted, only those of LayOutShow.
  testing_support::AllocationCounter counter;
  LayOutShow(show, grid);
  EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
