#pragma once

#include <filesystem>
#include <ostream>

#include "app/simulate/run_data.h"

namespace quillop::app {

// summary.json: the settings, and per variant the players, stars and final bank, the
// difference per level between two variants, the players that failed, and how to replay one.
void WriteSummaryJson(const RunData& data, std::ostream& out);

// What a merge takes from a run's summary.json: its settings, failures and whether it was
// interrupted, into `data`; a DataError naming the file for anything else.
void ReadSummaryJson(const std::filesystem::path& file, RunData& data);

}  // namespace quillop::app
