/*
 * Draws a ShowSnapshot onto a text grid from top to bottom. LayOutShow puts the header, meter and
 * key help on fixed rows, then hands the space between them to a Rows cursor. LayOutWindow and
 * LayOutItem draw at that cursor and move it on by the rows they used, so the order of the calls
 * is the order on the screen. LayOutItem measures the answers before it draws, and a failure there
 * replaces the whole grid with the request for more room.
 */
#include "app/terminal/show_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/terminal/show_snapshot.h"

namespace quillop::app {

namespace {

using platform::TextColor;
using platform::TextGrid;

constexpr std::string_view kMeterLabel = "Laughs ";
constexpr int kLineRows = 4;    // the line being said, at most
constexpr int kAnswerRows = 2;  // the window's control, at most
constexpr int kStarsCount = 3;

// Cells [0, width) of the bar filled for `share`, rounded to the nearest cell.
int FilledCells(float share, int width) {
  return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(width)));
}

// A marker's cell: the last cell the fill must cover for the value to count as reached.
int MarkerCell(float share, int width) {
  // A share of 0.25 over 10 cells gives ceil(2.5) - 1 = cell 2. A share of 0 would give -1, hence
  // the outer clamp.
  return std::clamp(static_cast<int>(std::ceil(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(width))) - 1, 0,
                    width - 1);
}

}  // namespace

void LayOutHeader(const ShowSnapshot& show, TextGrid& grid) {
  const int used = grid.Write(0, 0, show.level, TextColor::TITLE);
  if (show.muted) grid.Write(0, used, used > 0 ? "  (muted)" : "(muted)", TextColor::DIM);
  if (show.coins.empty()) return;
  constexpr std::string_view label = "Coins: ";
  const int width = static_cast<int>(label.size() + show.coins.size());
  // Right-aligned: "1250" on 80 columns is 7 + 4 = 11 wide and starts at column 69. Coins wider
  // than the grid start at column 0.
  const int col = std::max(grid.Cols() - width, 0);
  const int labelled = grid.Write(0, col, label, TextColor::ACCENT);
  grid.Write(0, col + labelled, show.coins, TextColor::ACCENT);
}

namespace {

void LayOutMeter(const ShowSnapshot& show, TextGrid& grid) {
  char stars[] = "  0/3 stars";
  // Overwrites the 0 in the template; the clamp keeps the count to one digit.
  stars[2] = static_cast<char>('0' + std::clamp(show.starsLit, 0, kStarsCount));
  const std::string_view starsText(stars, sizeof stars - 1);
  // The 2 is for the brackets: 80 columns leave 80 - 7 - 11 - 2 = 60 cells for the bar. With fewer
  // cells than stars, no meter is drawn at all.
  const int barWidth = grid.Cols() - static_cast<int>(kMeterLabel.size() + starsText.size()) - 2;
  if (barWidth < kStarsCount) return;
  int col = grid.Write(1, 0, kMeterLabel);
  grid.Put(1, col++, U'[');
  const int filled = FilledCells(show.meter, barWidth);
  for (int cell = 0; cell < barWidth; ++cell) {
    grid.Put(1, col + cell, cell < filled ? U'#' : U'-', cell < filled ? TextColor::ACCENT : TextColor::DIM);
  }
  for (int star = 0; star < kStarsCount; ++star) {
    const bool lit = star < show.starsLit;
    // Markers go on the row below the bar. If two thresholds fall in one cell, the later star is
    // put last.
    grid.Put(2, col + MarkerCell(show.starMarks[static_cast<std::size_t>(star)], barWidth), lit ? U'*' : U'o',
             lit ? TextColor::TITLE : TextColor::DIM);
  }
  grid.Put(1, col + barWidth, U']');
  grid.Write(1, col + barWidth + 1, starsText, show.starsLit > 0 ? TextColor::TITLE : TextColor::NORMAL);
}

// A labelled text: the label, then the text wrapped beside it.
void LayOutLabelled(TextGrid& grid, Rows& rows, std::string_view label, std::string_view text, int maxRows,
                    TextColor labelColor, TextColor textColor) {
  if (rows.Left() == 0) return;
  const int indent = grid.Write(rows.Next(), rows.Col(), label, labelColor, rows.Width());
  const int used = grid.WriteWrapped(rows.Next(), rows.Col() + indent, rows.Width() - indent,
                                     std::min(maxRows, rows.Left()), text, textColor);
  // The label fills a row even when the text is empty, so at least one is taken.
  rows.Take(std::max(used, 1));
}

}  // namespace

void LayOutWindow(const ShowSnapshot& show, TextGrid& grid, Rows& rows) {
  bool first = true;
  for (const std::string& text : show.windowTexts) {
    const int used = grid.WriteWrapped(rows.Next(), rows.Col(), rows.Width(), rows.Left(), text,
                                       first ? TextColor::TITLE : TextColor::NORMAL);
    rows.Take(used);
    first = false;
  }
  if (show.hasControl) LayOutLabelled(grid, rows, "[Enter] ", show.control, kAnswerRows, TextColor::ACCENT, TextColor::ACCENT);
  // The blank row is taken only after something was drawn, so without a window the show starts
  // right at the cursor.
  if (!show.windowTexts.empty() || show.hasControl) rows.Take(1);
}

namespace {

constexpr std::string_view kAnswerLabel = "[1] ";

// False when the answers would not fit whole in the rows left: nothing is drawn then.
bool LayOutItem(const ShowSnapshot& show, TextGrid& grid, Rows& rows) {
  const int answerWidth = rows.Width() - static_cast<int>(kAnswerLabel.size());
  // The leading 1 is the blank row above the answers, and an empty answer still counts one row for
  // its label.
  const int answerRows = show.answersOpen ? 1 + std::max(TextGrid::WrappedRows(show.answer1, answerWidth), 1) +
                                                std::max(TextGrid::WrappedRows(show.answer2, answerWidth), 1)
                                          : 0;
  const int replyRows = show.reply.empty() ? 0 : 1;
  const int speakerRows = show.line.empty() ? 0 : 1;
  // The line gets what the others leave: with 8 rows left, 4 for the answers, 1 for a reply and 1
  // for the speaker, it may use 2. This can fall to 0 or below, so the call that draws it asks for
  // at least 1.
  const int lineRows = std::min(kLineRows, rows.Left() - answerRows - replyRows - speakerRows);
  // The speaker and one row of the line at least.
  if (answerRows > 0 && answerRows + replyRows + 2 * speakerRows > rows.Left()) return false;
  if (!show.line.empty() && rows.Left() > 0) {
    const int used = grid.Write(rows.Next(), 0, show.speaker, TextColor::TITLE);
    grid.Write(rows.Next(), used, ":", TextColor::TITLE);
    rows.Take(1);
    LayOutLabelled(grid, rows, "  ", show.line, std::max(lineRows, 1), TextColor::NORMAL, TextColor::NORMAL);
  }
  if (!show.reply.empty()) {
    const TextColor color = show.replyRight ? TextColor::GOOD : TextColor::BAD;
    LayOutLabelled(grid, rows, "  > ", show.reply, kLineRows, color, color);
  }
  if (show.answersOpen) {
    rows.Take(1);
    LayOutLabelled(grid, rows, "[1] ", show.answer1, rows.Left(), TextColor::ACCENT, TextColor::NORMAL);
    LayOutLabelled(grid, rows, "[2] ", show.answer2, rows.Left(), TextColor::ACCENT, TextColor::NORMAL);
  }
  return true;
}

}  // namespace

void LayOutShow(const ShowSnapshot& show, TextGrid& grid) {
  grid.Clear();
  if (grid.Rows() == 0) return;
  // Clears again because the header, meter and window may already be on the grid when LayOutItem
  // fails.
  const auto tooSmall = [&grid] {
    grid.Clear();
    grid.Write(0, 0, kTooSmall, TextColor::TITLE);
  };
  if (grid.Rows() < kMinRows || grid.Cols() < kMinCols) return tooSmall();
  const int helpRow = grid.Rows() - 1;
  grid.Write(helpRow, 0, kKeyHelp, TextColor::DIM);
  LayOutHeader(show, grid);
  if (show.hasMeter) LayOutMeter(show, grid);
  // With a meter, rows 0 to 2 hold the header, bar and markers, row 3 stays blank and the cursor
  // starts at 4. Without one, only row 1 is blank. The help row is the end, so it is never handed
  // out.
  Rows rows(show.hasMeter ? 4 : 2, helpRow, 0, grid.Cols());
  LayOutWindow(show, grid, rows);
  if (show.paused) {
    // The show under the pause is not to be answered: only the way back is shown.
    grid.WriteWrapped(rows.Next(), 0, grid.Cols(), rows.Left(), kPaused, TextColor::TITLE);
    return;
  }
  if (!LayOutItem(show, grid, rows)) tooSmall();
}

}  // namespace quillop::app
