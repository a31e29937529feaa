#include <gtest/gtest.h>

#include "platform/backends/terminal/text_grid.h"

namespace {

using platform::TextColor;
using platform::TextGrid;

std::vector<std::string> Rows(const TextGrid& grid) {
  std::vector<std::string> rows;
  for (int row = 0; row < grid.Rows(); ++row) rows.push_back(grid.RowText(row));
  return rows;
}

TEST(TextGrid, WriteStaysInsideTheGridAndTheWidth) {
  TextGrid grid(2, 8);
  EXPECT_EQ(grid.Write(0, 5, "abcdef"), 3) << "cut at the grid's edge";
  EXPECT_EQ(grid.Write(1, 0, "abcdef", TextColor::GOOD, 4), 4) << "cut at the width";
  EXPECT_EQ(grid.Write(1, 6, "x\ny"), 1) << "a line break ends the row";
  grid.Write(-1, 0, "above");
  grid.Write(5, 0, "below");
  grid.Put(0, -1, U'!');
  EXPECT_EQ(Rows(grid), (std::vector<std::string>{"     abc", "abcd  x"}));
  EXPECT_EQ(grid.At(1, 0).color, TextColor::GOOD);
  EXPECT_THROW(grid.At(2, 0), std::out_of_range);
  EXPECT_THROW(grid.At(0, 8), std::out_of_range);
}

TEST(TextGrid, EachCodePointTakesOneCellAndBadBytesCannotOverrun) {
  TextGrid grid(1, 12);
  EXPECT_EQ(grid.Write(0, 0, "caf\xC3\xA9 \xE2\x80\x9Chi\xE2\x80\x9D"), 9);
  EXPECT_EQ(grid.RowText(0), "caf\xC3\xA9 \xE2\x80\x9Chi\xE2\x80\x9D");
  // A lead byte cut off at the end, a stray continuation byte, an invalid lead byte.
  grid.Clear();
  EXPECT_EQ(grid.Write(0, 0, "a\xE2\x80"), 3);
  EXPECT_EQ(grid.At(0, 1).glyph, U'\uFFFD');
  grid.Clear();
  EXPECT_EQ(grid.Write(0, 0, "\x80\xFFz"), 3);
  EXPECT_EQ(grid.At(0, 2).glyph, U'z');
}

struct WrapCase {
  const char* name;
  const char* text;
  int width;
  int maxRows;
  std::vector<std::string> rows;
  friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }
};

class TextGridWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextGridWrap, WrapsAtWordsAndMarksWhatIsCutOff) {
  const WrapCase& c = GetParam();
  TextGrid grid(4, 12);
  const int used = grid.WriteWrapped(0, 1, c.width, c.maxRows, c.text);
  std::vector<std::string> rows = Rows(grid);
  rows.resize(static_cast<std::size_t>(used));
  for (std::string& row : rows) row.erase(0, 1);  // the column left of the text stays blank
  EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextGridWrap,
    ::testing::Values(
        WrapCase{"fits", "one two", 10, 3, {"one two"}},
        WrapCase{"exact_width", "abcdefghij", 10, 3, {"abcdefghij"}},
        WrapCase{"at_words", "the quick brown fox", 10, 3, {"the quick", "brown fox"}},
        WrapCase{"space_at_the_edge", "abcdefghij klm", 10, 3, {"abcdefghij", "klm"}},
        WrapCase{"long_word_broken", "abcdefghijklmnop qr", 6, 4, {"abcdef", "ghijkl", "mnop", "qr"}},
        WrapCase{"line_break", "ab\ncd", 10, 3, {"ab", "cd"}},
        WrapCase{"cut_short", "one two three four five six", 9, 2, {"one two", "three..."}},
        WrapCase{"cut_at_full_row", "abcdefghijklmnop", 5, 2, {"abcde", "fg..."}},
        WrapCase{"wider_than_grid", "the quick brown fox", 40, 3, {"the quick", "brown fox"}},
        WrapCase{"no_rows", "text", 10, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextGrid, RowsCompareCellByCellColoursIncluded) {
  TextGrid a(2, 4);
  TextGrid b(2, 4);
  a.Write(0, 0, "ab");
  b.Write(0, 0, "ab", TextColor::BAD);
  EXPECT_FALSE(a.RowEquals(b, 0));
  EXPECT_TRUE(a.RowEquals(b, 1));
  EXPECT_FALSE(a.RowEquals(TextGrid(2, 5), 1)) << "grids of other widths never match";
  EXPECT_FALSE(a.RowEquals(b, 2));
}

}  // namespace
