#pragma once

#include <ostream>

#include "app/simulate/run_data.h"

namespace quillop::app {

// report.html: one page that opens offline, with no script: per variant the stars per level
// (stacked), the bank over levels (p10-p90 band and median), the level length and the first
// repeat of a line, as SVG; the recipes by level; with two variants the difference in stars
// and bank per level; and how to replay a player.
void WriteReportHtml(const RunData& data, std::ostream& out);

}  // namespace quillop::app
