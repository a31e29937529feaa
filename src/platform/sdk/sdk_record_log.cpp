#include "platform/sdk/sdk_record_log.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/core/float_chars.h"

namespace platform {

SdkRecordLog::SdkRecordLog(std::filesystem::path file, RecordFileLimits limits)
    : file_(std::move(file)), limits_(limits) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) throw std::runtime_error(file_.string() + ": cannot create its folder: " + ec.message());
  Open();
}

std::filesystem::path SdkRecordLog::Numbered(int n) const {
  return n == 0 ? file_ : std::filesystem::path(file_.native() + "." + std::to_string(n));
}

void SdkRecordLog::Open() {
  // Runs append, so the files keep what left the game in earlier runs too. A run killed in
  // the middle of a record leaves a cut line: the next record starts on a line of its own.
  bool endsCut = false;
  size_ = 0;
  if (std::ifstream previous(file_, std::ios::binary | std::ios::ate); previous && previous.tellg() > 0) {
    size_ = static_cast<std::uintmax_t>(previous.tellg());
    previous.seekg(-1, std::ios::end);
    endsCut = previous.get() != '\n';
  }
  out_ = std::make_unique<std::ofstream>(file_, std::ios::binary | std::ios::app);
  if (!*out_) throw std::runtime_error(file_.string() + ": cannot open for writing");
  if (endsCut) {
    *out_ << '\n';
    ++size_;
  }
}

void SdkRecordLog::Rotate() {
  out_.reset();
  std::error_code ec;
  std::filesystem::remove(Numbered(limits_.keptFiles), ec);
  for (int n = limits_.keptFiles - 1; n >= 0; --n) {
    const std::filesystem::path from = Numbered(n);
    if (!std::filesystem::exists(from, ec)) continue;
    std::filesystem::rename(from, Numbered(n + 1), ec);
    if (ec) throw std::runtime_error(from.string() + ": cannot rotate: " + ec.message());
  }
  Open();
}

SdkRecordLog::SdkRecordLog(std::function<void(const std::string& line)> sink) : sink_(std::move(sink)) {}

void SdkRecordLog::Write(nlohmann::ordered_json record) {
  if (sink_) sink_(record.dump());
  if (out_) {
    const std::string line = record.dump();
    // A file holds at least one record, however large.
    if (size_ > 0 && size_ + line.size() + 1 > limits_.maxBytes) Rotate();
    *out_ << line << '\n';
    out_->flush();
    if (!*out_) throw std::runtime_error(file_.string() + ": cannot write a record");
    size_ += line.size() + 1;
  }
  records_.Add(std::move(record));
}

nlohmann::ordered_json JsonFloat(float value) {
  // JSON has no text for these; null says plainly that the number was not one.
  if (!std::isfinite(value)) return nullptr;
  return ShortestDecimal(value);
}

}  // namespace platform
