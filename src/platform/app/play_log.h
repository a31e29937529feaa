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

 private:
  const Clock& clock_;
  std::unique_ptr<std::ofstream> file_;
  std::ostream* out_ = nullptr;
  int level_ = 0;
};

}  // namespace platform
