#pragma once

#include <istream>
#include <string>
#include <vector>

namespace quillop::app {

// A field as CSV holds it: quoted (quotes doubled) when it has a comma, quote or line end.
std::string CsvField(const std::string& text);

// The next record of `in` (quoted fields may span lines); false at the end.
bool ReadCsvRecord(std::istream& in, std::vector<std::string>& fields);

}  // namespace quillop::app
