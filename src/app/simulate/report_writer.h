#pragma once

#include <filesystem>

#include "app/simulate/run_data.h"

namespace quillop::app {

// Makes `dir` if needed and checks that files can be written in it; UsageError
// naming it otherwise (before any player is played).
void PrepareOutputDir(const std::filesystem::path& dir);

// summary.json, levels.csv, lines.csv, players.csv and report.html in `dir`.
void WriteReport(const RunData& data, const std::filesystem::path& dir);

}  // namespace quillop::app
