#pragma once

namespace quillop::app {

// Parses the command line, runs the chosen command and returns the process exit code:
// 0 done, 1 runtime failure, 2 bad usage or bad data.
int RunCommandLine(int argc, char** argv);

}  // namespace quillop::app
