#pragma once

#include <stdexcept>

namespace quillop::app {

// The command line asked for something the game cannot do: an unknown or malformed value,
// options that do not go together, a file that is not there. The app reports it on one line
// and exits with code 2; other failures exit with code 1.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quillop::app
