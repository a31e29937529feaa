#include "platform/sdk/sdk_record_log.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <system_error>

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

void SdkRecordLog::Write(nlohmann::ordered_json record) {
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
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  double shortest = 0;
  std::from_chars(text.data(), written.ptr, shortest);
  return shortest;
}

}  // namespace platform
