#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace platform {

// The remote configuration and the A/B test assignment that the analytics back-end hands
// out, as our local stand-in reads it from a JSON file:
//   {"ready": true, "abTest": {"id": "speed-test", "variant": "fast"},
//    "values": {"speed": "1.5", "greeting": "hi"}}
// Every member is optional. "ready" defaults to true (a file means the configuration has
// arrived); false stands for a device still waiting for it. Values are texts, as the
// back-end sends them.
struct RemoteConfig {
  bool ready = false;
  std::string abTestId;
  std::string abTestVariant;
  std::map<std::string, std::string, std::less<>> values;
};

// The configuration in `file`; a missing file gives none (not ready, no values). A file that
// is not JSON or not of the shape above is a DataError naming the file and the JSON path.
RemoteConfig ReadRemoteConfigFile(const std::filesystem::path& file);

}  // namespace platform
