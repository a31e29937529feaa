#pragma once

#include "platform/backends/terminal/text_grid.h"

namespace quillop::app {

struct ShowSnapshot;

// The key help, on the bottom row.
inline constexpr const char* kKeyHelp = "1/2 answer  Enter start/claim  M mute  Esc quit";

// Draws `show` onto the whole grid: the level (and whether the sound is muted) and coins on top, the laugh meter with its star
// markers below them, then the window's texts and its [Enter] control, the line being said,
// the reply and the [1]/[2] answers, and the key help on the last row. What does not fit is
// cut off; long texts wrap to the width. Allocates nothing.
void LayOutShow(const ShowSnapshot& show, platform::TextGrid& grid);

}  // namespace quillop::app
