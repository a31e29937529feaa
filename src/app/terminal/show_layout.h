#pragma once

#include <algorithm>

#include "platform/backends/terminal/text_grid.h"

namespace quillop::app {

struct ShowSnapshot;

// The key help, on the bottom row.
inline constexpr const char* kKeyHelp = "1/2 answer  Enter start/claim  P pause  M mute  Esc quit";
// The smallest terminal the show is laid out on; on a smaller one, or one where an item's
// answers would not fit whole, a single line asks for more room.
inline constexpr int kMinRows = 12;
inline constexpr int kMinCols = 30;
inline constexpr const char* kPaused = "Paused. P or Enter goes on with the show, Esc quits.";
inline constexpr const char* kTooSmall = "Please make the terminal larger (30x12 at least)";

// Draws `show` onto the whole grid: the level (and whether the sound is muted) and coins on top, the laugh meter with its star
// markers below them, then the window's texts and its [Enter] control, the line being said,
// the reply and the [1]/[2] answers, and the key help on the last row. Long texts wrap to the
// width; the answers are always whole (the line said gives up rows first), or the grid
// holds only kTooSmall. Allocates nothing.
void LayOutShow(const ShowSnapshot& show, platform::TextGrid& grid);

// Rows from `row` up to (not including) `end` in the columns [col, col + width), handed out
// top-down.
class Rows {
 public:
  Rows(int row, int end, int col, int width) : row_(row), end_(end), col_(col), width_(std::max(width, 0)) {}
  int Left() const { return std::max(end_ - row_, 0); }
  int Next() const { return row_; }
  int Col() const { return col_; }
  int Width() const { return width_; }
  void Take(int rows) { row_ += rows; }

 private:
  int row_;
  int end_;
  int col_;
  int width_;
};

// The top row: the level (and whether the sound is muted) on the left, the coins on the right.
void LayOutHeader(const ShowSnapshot& show, platform::TextGrid& grid);
// The window's texts, the first as its title, then its [Enter] control and a blank row.
void LayOutWindow(const ShowSnapshot& show, platform::TextGrid& grid, Rows& rows);

}  // namespace quillop::app
