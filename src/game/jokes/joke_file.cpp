#include "game/jokes/joke_file.h"

#include "platform/core/errors.h"

namespace Zorvik::Quillop {

namespace {

constexpr int kColumnsPerRecord = 3;

std::string Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kSpace);
  return std::string(s.substr(first, last - first + 1));
}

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
  const std::vector<std::string_view> lines = Split(text, '\n');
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
                       std::vector<std::string>{Trim(columns[c + 1]), Trim(columns[c + 2])});
    }
  }
}

}  // namespace Zorvik::Quillop
