#pragma once

#include <string>

#include "platform/sdk/sdk_record_log.h"

namespace platform {

// Each log keeps this many of its latest lines in the browser's storage.
inline constexpr int kBrowserRecordsKept = 1000;
inline constexpr const char* kBrowserRecordsPrefix = "quillop.records.";

// A record log for `fileName` ("haptics.jsonl") kept in the browser's storage: its last
// kBrowserRecordsKept lines under "quillop.records.<fileName>", one JSON object a line,
// written through at each record, so the page's download link (and a test) sees what left
// the game.
SdkRecordLog BrowserRecordLog(const std::string& fileName);

}  // namespace platform
