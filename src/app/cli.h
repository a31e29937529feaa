#pragma once

#include <iosfwd>
#include <optional>

namespace quillop::app {

// Parses the command line, runs the chosen command and returns the process exit code:
// 0 done, 1 runtime failure, 2 bad usage or bad data.
int RunCommandLine(int argc, char** argv);

// Reads the command line as RunCommandLine does and runs nothing: the exit code when reading
// it ends the command (--help, --version, bad usage), with what it printed on `out` and
// `err`; none when it names something to run.
std::optional<int> ParseCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace quillop::app
