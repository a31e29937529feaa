// The remote-configuration reader on any file: it gives a configuration or a DataError.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "platform/core/errors.h"
#include "platform/sdk/remote_config.h"
#include "support/temp_dir.h"

namespace {
// The folder is made on the first call and then shared by every input the process runs.
const testing_support::TempDir& Folder() {
  static const testing_support::TempDir folder;
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = Folder().Path() / "remote-config.json";
  // The stream is a temporary, closed at the end of this statement, so the bytes are on file
  // before the reader opens it; trunc drops a longer earlier input.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  try {
    platform::ReadRemoteConfigFile(file);
  } catch (const platform::DataError&) {
  }
  return 0;
}
