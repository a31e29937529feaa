#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The few colour pairs the terminal frontend draws with.
enum class TextColor : std::uint8_t { NORMAL, TITLE, ACCENT, GOOD, BAD, DIM };

// A screen of character cells, written by a frontend and shown by the terminal. It knows no
// terminal, so layouts can be checked on a grid of any size. Texts are UTF-8; each code
// point takes one cell (wide characters are not measured).
class TextGrid {
 public:
  struct Cell {
    char32_t glyph = U' ';
    TextColor color = TextColor::NORMAL;
    friend bool operator==(const Cell&, const Cell&) = default;
  };

  TextGrid() = default;
  TextGrid(int rows, int cols) { Resize(rows, cols); }

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  // Blank cells of the new size; negative sizes count as zero.
  void Resize(int rows, int cols);
  // Every cell blank.
  void Clear();

  // Writes `text` from (row, col) along one row, at most `width` cells, stopping at the grid's
  // edge or a line break; cells outside the grid are skipped. Returns the cells written.
  int Write(int row, int col, std::string_view text, TextColor color = TextColor::NORMAL, int width = -1);
  // Writes `text` word-wrapped into `width` columns on at most `maxRows` rows; a text that
  // does not fit ends its last row with "...". Returns the rows used.
  int WriteWrapped(int row, int col, int width, int maxRows, std::string_view text,
                   TextColor color = TextColor::NORMAL);
  void Put(int row, int col, char32_t glyph, TextColor color = TextColor::NORMAL);
  // The rows WriteWrapped needs for the whole of `text` in `width` columns; 0 for no width.
  static int WrappedRows(std::string_view text, int width);

  // Checked access: an exception outside the grid.
  const Cell& At(int row, int col) const;
  // One row as UTF-8, trailing blanks removed (for tests and logs; allocates).
  std::string RowText(int row) const;
  bool RowEquals(const TextGrid& other, int row) const;

 private:
  bool Inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

  int rows_ = 0;
  int cols_ = 0;
  std::vector<Cell> cells_;
};

// Decodes the UTF-8 code point at `text[pos]` and moves `pos` past it; a malformed byte reads
// as U+FFFD and moves one byte, so any input ends.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);
// Appends the UTF-8 form of `glyph`.
void AppendUtf8(std::string& out, char32_t glyph);

}  // namespace platform
