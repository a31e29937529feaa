#include "game/jokes/joke_file.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/core/utf8.h"

namespace Zorvik::Quillop {

namespace {

constexpr int kColumnsPerRecord = 3;

std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(separator, start);
    parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

void ReadJokeFile(std::string_view text, int recordsPerLine, const std::string& fileName,
                  std::vector<Joke>& out) {
  // Every text the show speaks, logs and draws must be UTF-8.
  if (const std::size_t bad = platform::FindInvalidUtf8(text); bad != std::string_view::npos) {
    const std::string_view before = text.substr(0, bad);
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t column = bad - (lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    throw platform::DataError(fileName + ": line " + std::to_string(line) + ": not valid UTF-8 (at byte " +
                              std::to_string(column + 1) + " of the line)");
  }
  const std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.size() < 2) throw platform::DataError(fileName + ": holds no record after its header line");
  const std::size_t needed = static_cast<std::size_t>(recordsPerLine * kColumnsPerRecord);
  out.reserve(out.size() + (lines.size() - 1) * static_cast<std::size_t>(recordsPerLine));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> columns = Split(lines[i], '\t');
    if (columns.size() < needed) {
      throw platform::DataError(fileName + ": line " + std::to_string(i + 1) + ": needs " +
                                std::to_string(needed) + " tab-separated columns, has " +
                                std::to_string(columns.size()) +
                                (i + 1 == lines.size() && lines[i].empty()
                                     ? " (the file must not end with a line break)"
                                     : ""));
    }
    for (int r = 0; r < recordsPerLine; ++r) {
      const std::size_t c = static_cast<std::size_t>(r * kColumnsPerRecord);
      out.emplace_back(std::string(columns[c]), 0,
                       std::vector<std::string>{std::string(platform::TrimWhiteSpace(columns[c + 1])),
                                                std::string(platform::TrimWhiteSpace(columns[c + 2]))});
    }
  }
}

}  // namespace Zorvik::Quillop
