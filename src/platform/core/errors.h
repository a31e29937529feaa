#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Bad authored or stored data: a malformed file, an unknown name, a broken reference.
// The message names the file and, where there is one, the JSON path or line.
// The app reports it on one line and exits with code 2.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
