/*
 * Sends each entry as one line of JSON through out_, which points at std::cout or at the stream
 * file_ owns, and is null while the log is off. A write that fails does not throw: the first
 * failure is kept in writeError_ and later entries are still tried. Close turns the kept failure
 * into an exception.
 */
#include "platform/app/play_log.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/time/clock.h"

namespace platform {

PlayLog::PlayLog(const Clock& clock) : clock_(clock) {}

PlayLog::~PlayLog() {
  if (out_) out_->flush();
}

void PlayLog::Open(const std::string& path) {
  path_ = path == "-" ? "standard output" : path;
  if (path == "-") {
    out_ = &std::cout;
    return;
  }
  file_ = std::make_unique<std::ofstream>(path, std::ios::trunc);
  if (!*file_) throw std::runtime_error(path + ": cannot open the play log for writing");
  out_ = file_.get();
}

void PlayLog::Write(std::string_view event, const nlohmann::json& fields) {
  if (!out_) return;
  // Ordered, so every line begins with event, level and time.
  nlohmann::ordered_json line;
  line["event"] = event;
  line["level"] = level_;
  // To the millisecond: 1.23456 becomes 1.235.
  line["t"] = std::round(clock_.Time() * 1000.0) / 1000.0;
  if (fields.is_object()) {
    // A field named like one of the three above replaces its value but keeps its place.
    for (const auto& item : fields.items()) line[item.key()] = item.value();
  }
  // Cleared first, so an error left by an earlier call is not taken for this write's.
  errno = 0;
  *out_ << line.dump() << '\n';
  out_->flush();
  if (!*out_ && writeError_ == 0) writeError_ = errno != 0 ? errno : -1;
}

void PlayLog::Write(std::string_view event) { Write(event, nlohmann::json::object()); }

void PlayLog::Close() {
  if (!out_) return;
  out_->flush();
  if (!*out_ && writeError_ == 0) writeError_ = errno != 0 ? errno : -1;
  if (file_) file_->close();
  if (file_ && file_->fail() && writeError_ == 0) writeError_ = errno != 0 ? errno : -1;
  out_ = nullptr;
  file_.reset();
  if (writeError_ != 0) {
    const std::string why = writeError_ > 0 ? std::strerror(writeError_) : "the write failed";
    throw std::runtime_error(path_ + ": the play log could not be written (" + why + ")");
  }
}

}  // namespace platform
