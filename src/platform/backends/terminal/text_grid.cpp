/*
 * Turns UTF-8 text into coloured cells, kept row after row in one vector, and turns rows back into
 * UTF-8. Measuring and writing both decode through NextCodePoint and give each code point one
 * cell, so the breaks FitLine picks match what Write draws. WriteWrapped and WrappedRows share
 * FitLine, which keeps drawn and predicted row counts in step. Writes outside the grid are
 * dropped, while At throws.
 */
#include "platform/backends/terminal/text_grid.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kEllipsis = "...";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// The end (byte offset) and cell count of the longest run from `start` that fits in `width`
// cells, broken after a word where one fits; `next` is where the following row starts.
struct Line {
  std::size_t end = 0;
  // Lies past `end` when the break consumes a space, tab or newline; equals it when a long word is
  // split or the text ends.
  std::size_t next = 0;
  int cells = 0;
};

// `width` must be above zero: at zero, a leading letter would give `next` equal to `start`, and
// the callers' loops would not end.
Line FitLine(std::string_view text, std::size_t start, int width) {
  std::size_t pos = start;
  std::size_t lastSpace = std::string_view::npos;
  int cellsAtSpace = 0;
  int cells = 0;
  while (pos < text.size()) {
    const std::size_t at = pos;
    const char32_t c = NextCodePoint(text, pos);
    // Tested before the width, so a newline right after a full row ends that row instead of adding
    // an empty one.
    if (c == U'\n') return {at, pos, cells};
    if (cells == width) {
      if (IsSpace(c)) return {at, pos, cells};
      // "ab cde" in 4 cells: `d` finds the row full, so the row ends at byte 2 with 2 cells and
      // the next starts at byte 3.
      if (lastSpace != std::string_view::npos) return {lastSpace, lastSpace + 1, cellsAtSpace};
      return {at, at, cells};
    }
    if (IsSpace(c)) {
      lastSpace = at;
      cellsAtSpace = cells;
    }
    ++cells;
  }
  return {text.size(), text.size(), cells};
}

}  // namespace

// `pos` must be below text.size(), since the lead byte is read unchecked.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    ++pos;
    return kReplacement;
  }
  if (pos + static_cast<std::size_t>(extra) >= text.size()) {
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((byte & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so a good character after it survives: C3 41 reads as
      // U+FFFD, then 'A'.
      ++pos;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    value = (value << 6) | (byte & 0x3F);
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return value;
}

void AppendUtf8(std::string& out, char32_t glyph) {
  if (glyph < 0x80) {
    out.push_back(static_cast<char>(glyph));
  } else if (glyph < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (glyph >> 6)));
    out.push_back(static_cast<char>(0x80 | (glyph & 0x3F)));
  } else if (glyph < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (glyph >> 12)));
    out.push_back(static_cast<char>(0x80 | ((glyph >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (glyph & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (glyph >> 18)));
    out.push_back(static_cast<char>(0x80 | ((glyph >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((glyph >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (glyph & 0x3F)));
  }
}

void TextGrid::Resize(int rows, int cols) {
  rows_ = std::max(rows, 0);
  cols_ = std::max(cols, 0);
  cells_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), Cell{});
}

void TextGrid::Clear() { std::fill(cells_.begin(), cells_.end(), Cell{}); }

void TextGrid::Put(int row, int col, char32_t glyph, TextColor color) {
  if (!Inside(row, col)) return;
  cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)] = {glyph, color};
}

int TextGrid::Write(int row, int col, std::string_view text, TextColor color, int width) {
  // A column at or past the right edge makes the limit zero or less, so nothing is written.
  const int limit = width < 0 ? cols_ - col : std::min(width, cols_ - col);
  int written = 0;
  std::size_t pos = 0;
  while (pos < text.size() && written < limit) {
    const char32_t c = NextCodePoint(text, pos);
    if (c == U'\n') break;
    // Cells that Put skips still count, so text written from column -2 loses two characters and
    // its third lands in column 0.
    Put(row, col + written, c == U'\t' ? U' ' : c, color);
    ++written;
  }
  return written;
}

int TextGrid::WriteWrapped(int row, int col, int width, int maxRows, std::string_view text, TextColor color) {
  width = std::min(width, cols_ - col);
  if (width <= 0 || maxRows <= 0) return 0;
  std::size_t start = 0;
  int used = 0;
  while (start < text.size() && used < maxRows) {
    const Line line = FitLine(text, start, width);
    Write(row + used, col, text.substr(start, line.end - start), color, width);
    ++used;
    start = line.next;
    if (used == maxRows && start < text.size()) {
      // Cut short: the reader sees that more was said.
      const int at = std::min(line.cells, width - static_cast<int>(kEllipsis.size()));
      // In 10 columns, a 9-cell row gets its dots in cells 7 to 9, over its last letters, and a
      // 4-cell row gets them from cell 4. Below 3 columns they start at 0 and are cut to the
      // width.
      Write(row + used - 1, col + std::max(at, 0), kEllipsis, color, width - std::max(at, 0));
    }
  }
  return used;
}

int TextGrid::WrappedRows(std::string_view text, int width) {
  if (width <= 0) return 0;
  int rows = 0;
  // Empty text needs no row, and a newline at the very end adds none.
  for (std::size_t start = 0; start < text.size(); ++rows) start = FitLine(text, start, width).next;
  return rows;
}

const TextGrid::Cell& TextGrid::At(int row, int col) const {
  if (!Inside(row, col)) {
    throw std::out_of_range("cell (" + std::to_string(row) + ", " + std::to_string(col) + ") is outside a " +
                            std::to_string(rows_) + "x" + std::to_string(cols_) + " grid");
  }
  return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)];
}

std::string TextGrid::RowText(int row) const {
  std::string out;
  for (int col = 0; col < cols_; ++col) AppendUtf8(out, At(row, col).glyph);
  // On a blank row the search gives npos, and adding 1 wraps to 0, so the whole string is erased.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

bool TextGrid::RowEquals(const TextGrid& other, int row) const {
  // Rows that cannot be compared count as different instead of throwing, and the iterators below
  // stay in range.
  if (other.cols_ != cols_ || !Inside(row, 0) || !other.Inside(row, 0)) return false;
  const auto begin = cells_.begin() + static_cast<std::ptrdiff_t>(row) * cols_;
  return std::equal(begin, begin + cols_, other.cells_.begin() + static_cast<std::ptrdiff_t>(row) * cols_);
}

}  // namespace platform
