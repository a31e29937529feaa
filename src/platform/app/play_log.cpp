#include "platform/app/play_log.h"

#include <cmath>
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
  if (path == "-") {
    out_ = &std::cout;
    return;
  }
  file_ = std::make_unique<std::ofstream>(path, std::ios::trunc);
  if (!*file_) throw std::runtime_error(path + ": cannot open the play log for writing");
  out_ = file_.get();
}

void PlayLog::Write(std::string_view event, const nlohmann::json& fields) {
  if (observer_) observer_(event, level_, clock_.Time(), fields);
  if (!out_) return;
  // Ordered, so every line begins with event, level and time.
  nlohmann::ordered_json line;
  line["event"] = event;
  line["level"] = level_;
  line["t"] = std::round(clock_.Time() * 1000.0) / 1000.0;
  if (fields.is_object()) {
    for (const auto& item : fields.items()) line[item.key()] = item.value();
  }
  *out_ << line.dump() << '\n';
  out_->flush();
}

void PlayLog::Write(std::string_view event) { Write(event, nlohmann::json::object()); }

}  // namespace platform
