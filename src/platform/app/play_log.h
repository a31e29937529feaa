#pragma once

#include <fstream>
#include <functional>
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

  // Sees each entry as it is written: its event, level, game seconds and fields (an object,
  // or null for none), without the cost of turning it into text.
  using Observer = std::function<void(std::string_view event, int level, double t, const nlohmann::json& fields)>;

  // "-" writes to standard output.
  void Open(const std::string& path);
  // For tools that read the play as it goes; with or without a file open.
  void Observe(Observer observer) { observer_ = std::move(observer); }
  bool Enabled() const { return out_ != nullptr || observer_ != nullptr; }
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
  Observer observer_;
  int level_ = 0;
};

}  // namespace platform
