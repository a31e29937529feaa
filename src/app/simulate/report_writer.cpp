/*
 * Checks early that a folder takes files, and later writes the five report files into it.
 * PrepareOutputDir belongs before the long work, WriteReport after it; all five files are made
 * from the same const data, so none depends on another.
 */
#include "app/simulate/report_writer.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "app/simulate/report_html.h"
#include "app/simulate/report_tables.h"
#include "app/simulate/summary_json.h"
#include "app/usage_error.h"

namespace quillop::app {

namespace {

template <class Write>
void WriteFile(const std::filesystem::path& file, Write write) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
  write(out);
  // Flushed before the last check, so that an error still hidden by the buffer, such as a full
  // disk, throws here instead of being lost in the destructor.
  out.flush();
  if (!out) throw std::runtime_error(file.string() + ": writing failed");
}

}  // namespace

void PrepareOutputDir(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  const std::filesystem::path probe = dir / ".quillop-simulate-probe";
  std::ofstream out(probe);
  // A folder that already exists is no error to create_directories, so only the probe file shows
  // whether it can be written to.
  if (error || !out) throw UsageError("--out " + dir.string() + ": cannot write there");
  out.close();
  std::filesystem::remove(probe, error);
}

void WriteReport(const RunData& data, const std::filesystem::path& dir) {
  WriteFile(dir / "summary.json", [&](std::ostream& out) { WriteSummaryJson(data, out); });
  WriteFile(dir / "levels.csv", [&](std::ostream& out) { WriteLevelsCsv(data, out); });
  WriteFile(dir / "lines.csv", [&](std::ostream& out) { WriteLinesCsv(data, out); });
  WriteFile(dir / "players.csv", [&](std::ostream& out) { WritePlayersCsv(data, out); });
  WriteFile(dir / "report.html", [&](std::ostream& out) { WriteReportHtml(data, out); });
}

}  // namespace quillop::app
