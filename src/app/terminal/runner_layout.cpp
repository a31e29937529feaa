/*
 * Lays out a runner's screen as a header, a framed map on the left and the window's texts beside
 * it, and works out how many rows the map may have. LaneMapRows sizes the map first, so that
 * LayOutMap can copy it cell by cell without reaching the key help.
 */
#include "app/terminal/runner_layout.h"

#include <algorithm>

#include "app/terminal/runner_lane_map.h"
#include "app/terminal/show_layout.h"
#include "app/terminal/show_snapshot.h"

namespace quillop::app {

namespace {

using platform::TextColor;
using platform::TextGrid;

constexpr int kMapTop = 1;
constexpr int kFrameRows = 3;  // the header, the blank row below the map, the key help

void LayOutMap(const TextGrid& map, TextGrid& grid) {
  for (int row = 0; row < map.Rows(); ++row) {
    const int at = kMapTop + row;
    grid.Put(at, kLaneMapCol - 1, U'|', TextColor::DIM);
    for (int col = 0; col < map.Cols(); ++col) {
      const TextGrid::Cell& cell = map.At(row, col);
      grid.Put(at, kLaneMapCol + col, cell.glyph, cell.color);
    }
    grid.Put(at, kLaneMapCol + map.Cols(), U'|', TextColor::DIM);
  }
}

}  // namespace

int LaneMapRows(int screenRows) {
  // A screen of 10 rows gives min(21, 7) = 7; one of 4 gives 1, which becomes 0.
  const int rows = std::min(kLaneAheadRows + 1, screenRows - kFrameRows);
  return rows >= 2 ? rows : 0;
}

void LayOutRunner(const ShowSnapshot& hud, const TextGrid& map, TextGrid& grid) {
  grid.Clear();
  if (grid.Rows() == 0) return;
  const int helpRow = grid.Rows() - 1;
  // Written before the early return, so a one-row screen still shows it.
  grid.Write(helpRow, 0, kRunnerKeyHelp, TextColor::DIM);
  if (helpRow < 1) return;
  LayOutHeader(hud, grid);
  LayOutMap(map, grid);
  Rows rows(kMapTop + 1, helpRow, kRunnerPanelCol, grid.Cols() - kRunnerPanelCol);
  LayOutWindow(hud, grid, rows);
}

}  // namespace quillop::app
