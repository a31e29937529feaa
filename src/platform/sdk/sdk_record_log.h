#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/bounded_history.h"

namespace platform {

// How much of the past a record file keeps. Once the file would pass maxBytes it becomes
// "<file>.1", the older ones move up a number ("<file>.1" to "<file>.2", ...) and the one
// past keptFiles is removed, so a year of play takes at most (keptFiles + 1) x maxBytes.
// Some 0.4 KB a level goes to the largest file: 512 KiB holds over a thousand levels.
struct RecordFileLimits {
  std::uintmax_t maxBytes = 512 * 1024;
  int keptFiles = 3;
};

// What one outside SDK was asked to do, so that a test or a person sees exactly what left
// the game: every call as one JSON object with its "call" name and its arguments, kept in
// memory (the latest of a long run, BoundedHistory) and, when the log has a file, written
// to it as one line and flushed at once.
class SdkRecordLog {
 public:
  // Records kept in memory only.
  SdkRecordLog() = default;
  // Also written to `file`, whose folders are created. Runs append to the file, which is
  // rotated by size (RecordFileLimits).
  explicit SdkRecordLog(std::filesystem::path file, RecordFileLimits limits = {});
  // Also handed to `sink`, each record as one line of JSON: for a place with no files.
  explicit SdkRecordLog(std::function<void(const std::string& line)> sink);

  // An exception naming the file when the line cannot be written or the files rotated.
  void Write(nlohmann::ordered_json record);

  const std::vector<nlohmann::ordered_json>& Records() const { return records_.Records(); }
  // Empty when the records are kept in memory only.
  const std::filesystem::path& File() const { return file_; }

 private:
  // "<file>.n", n from 1; 0 is the file itself.
  std::filesystem::path Numbered(int n) const;
  void Open();
  void Rotate();

  std::filesystem::path file_;
  RecordFileLimits limits_;
  std::uintmax_t size_ = 0;
  std::unique_ptr<std::ofstream> out_;
  std::function<void(const std::string& line)> sink_;
  BoundedHistory<nlohmann::ordered_json> records_;
};

// A 32-bit float as the JSON number that prints as the float's shortest text (12.9f as 12.9
// rather than 12.899999618530273), still a float in the JSON (1.0f prints as 1.0).
// Makes the record log kept under the name of its file in <data-dir>/analytics/
// ("haptics.jsonl"), for hosts that keep the records somewhere else.
using RecordLogMaker = std::function<SdkRecordLog(const std::string& fileName)>;

nlohmann::ordered_json JsonFloat(float value);

}  // namespace platform
