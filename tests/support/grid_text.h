#pragma once

#include <string>

#include "platform/backends/terminal/text_grid.h"

namespace testing_support {

// Every row of the grid, each ending in a newline.
inline std::string GridText(const platform::TextGrid& grid) {
  std::string out;
  for (int row = 0; row < grid.Rows(); ++row) out += grid.RowText(row) + '\n';
  return out;
}

}  // namespace testing_support
