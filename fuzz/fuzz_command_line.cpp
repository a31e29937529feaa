// The game's command line on any arguments: the input split on NUL bytes is the argument
// list after the program's name. It is read by the real parser and its checks, and nothing
// is run; reading it must end, with an exit code of 0 (help, version, or a command to run)
// or 2 (bad usage).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"quillop"};
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  if (size > 0) args.push_back(current);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  const auto exitCode = quillop::app::ParseCommandLine(static_cast<int>(args.size()), argv.data(), out, err);
  if (exitCode && *exitCode != 0 && *exitCode != 2) std::abort();
  return 0;
}
