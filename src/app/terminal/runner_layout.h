#pragma once

#include "platform/backends/terminal/text_grid.h"

namespace quillop::app {

struct ShowSnapshot;

// The key help of a runner, on the bottom row.
inline constexpr const char* kRunnerKeyHelp = "←/→ steer  Enter start/claim/retry  M mute  Esc quit";
// The lane map's first column on the screen; its frame takes the columns either side.
inline constexpr int kLaneMapCol = 1;
// The first column beside the map, where the window's texts go.
inline constexpr int kRunnerPanelCol = 25;

// The rows the lane map gets on a screen of `screenRows`: the player's row and as many as
// kLaneAheadRows ahead, between the header and a blank row above the key help; 0 when fewer
// than two fit.
int LaneMapRows(int screenRows);

// Draws a runner onto the whole grid: the level, mute mark and coins of `hud` on top, `map`
// framed from the second row down on the left, the window's texts and its [Enter] control
// beside it, and the key help on the last row. What does not fit is cut off. Allocates
// nothing.
void LayOutRunner(const ShowSnapshot& hud, const platform::TextGrid& map, platform::TextGrid& grid);

}  // namespace quillop::app
