#include "platform/backends/web/browser_records.h"

#include <emscripten/emscripten.h>

// The lines are kept by the page as well, so a record costs one write of the stored item
// and no read of it.
EM_JS(void, quillop_records_append, (const char* key, const char* line, int kept), {
  const name = UTF8ToString(key);
  const newline = String.fromCharCode(10);
  const logs = Module.quillopRecordLogs || (Module.quillopRecordLogs = {});
  if (!logs[name]) {
    const stored = localStorage.getItem(name);
    logs[name] = stored ? stored.split(newline) : [];
  }
  const lines = logs[name];
  lines.push(UTF8ToString(line));
  if (lines.length > kept) lines.splice(0, lines.length - kept);
  try {
    localStorage.setItem(name, lines.join(newline));
  } catch (e) {
    console.warn("quillop: the browser's storage refused the records of " + name);
  }
});

namespace platform {

SdkRecordLog BrowserRecordLog(const std::string& fileName) {
  return SdkRecordLog([key = kBrowserRecordsPrefix + fileName](const std::string& line) {
    quillop_records_append(key.c_str(), line.c_str(), kBrowserRecordsKept);
  });
}

}  // namespace platform
