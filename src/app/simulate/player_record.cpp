#include "app/simulate/player_record.h"

#include <ostream>
#include <sstream>

namespace quillop::app {

std::string EscapeField(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      // The backslash is escaped too, so a backslash and a letter t in the text come back as those
      // two characters and not as a tab.
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string UnescapeField(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash with nothing after it is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

void WriteRecord(std::ostream& out, const PlayerRecord& record) {
  out << "P\t" << record.variant << '\t' << record.index << '\t' << record.seed << '\t' << record.gameMilliseconds
      << '\n';
  for (const LevelOutcome& level : record.levels) {
    out << "L\t" << level.storedLevel << '\t' << level.stars << '\t' << level.coins << '\t' << level.bank << '\t'
        << level.milliseconds << '\t' << level.repeats << '\t' << EscapeField(level.recipe) << '\n';
  }
  for (const LineSeen& line : record.lines) {
    out << "I\t" << line.kind << '\t' << line.dealt << '\t' << line.right << '\t' << line.firstLevel << '\t'
        << line.shortestGap << '\t' << EscapeField(line.ask) << '\n';
  }
  out << "E\n";
}

namespace {
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    // Empty fields are kept, even after a last tab, so the field counts ReadRecord checks also
    // hold when the text field is empty.
    const auto tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}
}  // namespace

bool ReadRecord(const std::string& text, PlayerRecord& record) {
  std::istringstream in(text);
  std::string line;
  bool begun = false;
  try {
    while (std::getline(in, line)) {
      const auto f = Split(line);
      if (f[0] == "P" && f.size() == 5 && !begun) {
        record.variant = std::stoi(f[1]);
        record.index = std::stoi(f[2]);
        record.seed = std::stoull(f[3]);
        record.gameMilliseconds = std::stoi(f[4]);
        begun = true;
      } else if (f[0] == "L" && f.size() == 8 && begun) {
        record.levels.push_back({std::stoi(f[1]), std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]),
                                 std::stoi(f[5]), std::stoi(f[6]), UnescapeField(f[7])});
      } else if (f[0] == "I" && f.size() == 7 && begun) {
        LineSeen seen;
        seen.kind = f[1];
        seen.dealt = std::stoi(f[2]);
        seen.right = std::stoi(f[3]);
        seen.firstLevel = std::stoi(f[4]);
        seen.shortestGap = std::stoi(f[5]);
        seen.ask = UnescapeField(f[6]);
        record.lines.push_back(std::move(seen));
      } else if (f[0] == "E" && begun) {
        return true;
      } else {
        return false;
      }
    }
  } catch (const std::exception&) {
    // Numbers that stoi or stoull cannot read, or that are out of range, make the record a bad
    // one.
    return false;
  }
  // The text ended before E. The lines read so far stay in `record`, so its content counts only
  // when the result is true.
  return false;
}

}  // namespace quillop::app
