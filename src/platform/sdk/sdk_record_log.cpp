#include "platform/sdk/sdk_record_log.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/core/float_chars.h"

namespace platform {

SdkRecordLog::SdkRecordLog(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) throw std::runtime_error(file_.string() + ": cannot create its folder: " + ec.message());
  // Runs append, so the file keeps everything that ever left the game. A run killed in the
  // middle of a record leaves a cut line: the next record starts on a line of its own.
  bool endsCut = false;
  if (std::ifstream previous(file_, std::ios::binary | std::ios::ate); previous && previous.tellg() > 0) {
    previous.seekg(-1, std::ios::end);
    endsCut = previous.get() != '\n';
  }
  out_ = std::make_unique<std::ofstream>(file_, std::ios::binary | std::ios::app);
  if (!*out_) throw std::runtime_error(file_.string() + ": cannot open for writing");
  if (endsCut) *out_ << '\n';
}

SdkRecordLog::SdkRecordLog(std::function<void(const std::string& line)> sink) : sink_(std::move(sink)) {}

void SdkRecordLog::Write(nlohmann::ordered_json record) {
  if (sink_) sink_(record.dump());
  if (out_) {
    *out_ << record.dump() << '\n';
    out_->flush();
    if (!*out_) throw std::runtime_error(file_.string() + ": cannot write a record");
  }
  records_.Add(std::move(record));
}

nlohmann::ordered_json JsonFloat(float value) {
  // JSON has no text for these; null says plainly that the number was not one.
  if (!std::isfinite(value)) return nullptr;
  return ShortestDecimal(value);
}

}  // namespace platform
