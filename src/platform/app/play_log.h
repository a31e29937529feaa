#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class Clock;

// The play log: one JSON object a line for each thing that happened, each with "event",
// "level" and "t" (game seconds). Off unless opened; callers test Enabled() before they
// build an entry, so a run without a log pays nothing.
class PlayLog {
 public:
  explicit PlayLog(const Clock& clock);
  ~PlayLog();

  // "-" writes to standard output.
  void Open(const std::string& path);
  bool Enabled() const { return out_ != nullptr; }
  void SetLevel(int level) { level_ = level; }
  int Level() const { return level_; }

  void Write(std::string_view event, const nlohmann::json& fields);
  void Write(std::string_view event);
  // Ends the log; throws std::runtime_error naming the file when a write did not reach it
  // (a full disk), so a run does not end as if its log were whole.
  void Close();

 private:
  const Clock& clock_;
  std::unique_ptr<std::ofstream> file_;
  std::ostream* out_ = nullptr;
  std::string path_;
  int writeError_ = 0;  // errno of the first write that failed, -1 when it left none
  int level_ = 0;
};

}  // namespace platform
