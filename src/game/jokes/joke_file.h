#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/jokes/joke.h"

namespace Zorvik::Quillop {

// Reads a joke file: line 0 is a header; every later line (an empty last line too) is a
// record line of tab-separated columns, `recordsPerLine` records of three columns each
// (ask, right answer, wrong answer), answers trimmed of Unicode white space, the ask kept as
// it is; further columns are ignored. Records are appended to `out` as they are read, so a
// line with too few columns stops the reading with a DataError naming the file and the line
// (counted from 1) while the records before it stay. A text that is not UTF-8, or that holds
// no record line, is refused before any record is read.
void ReadJokeFile(std::string_view text, int recordsPerLine, const std::string& fileName,
                  std::vector<Joke>& out);

}  // namespace Zorvik::Quillop
