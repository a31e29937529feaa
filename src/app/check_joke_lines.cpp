/*
 * Goes through a joke file's records once and treats two kinds of trouble differently. Texts the
 * voice cannot say are counted, the first of them is remembered, and a DataError is thrown only
 * after the last record; repeats are written to the warnings stream as they are met, so they come
 * out even when the file then fails. Set-ups and answers are remembered in separate maps, from
 * normalised text to the place of its first use, so a set-up that equals an answer is no repeat.
 */
#include "app/check_joke_lines.h"

#include <cstdio>
#include <map>
#include <string_view>

#include "platform/core/errors.h"

namespace quillop::app {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool Speakable(char c) { return IsAsciiLetter(c) || std::string_view(" .,!?';:-").find(c) != std::string_view::npos; }

// What is wrong with a text the voice is to say, or nothing.
std::string Unspeakable(const std::string& text) {
  // A text of nothing but spaces is caught here too: the search gives npos for both.
  if (text.find_first_not_of(' ') == std::string::npos) return "is empty";
  for (const char c : text) {
    if (Speakable(c)) continue;
    // Where char is signed, the byte 0xC3 is negative and would print as FFFFFFC3; unsigned, it
    // prints as 0xC3.
    const auto byte = static_cast<unsigned char>(c);
    if (byte > ' ' && byte < 0x7f) return std::string("has '") + c + "'";
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", byte);
    return std::string("has the byte ") + code;
  }
  return {};
}

// Letters in lower case and digits, every other run of characters one space.
std::string Normalised(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if (IsAsciiLetter(c) || (c >= '0' && c <= '9')) {
      out += c;
    } else if (!out.empty() && out.back() != ' ') {
      // An apostrophe splits a word like any other mark: "Don't stop!" becomes "don t stop", which
      // is not the same as "Dont stop".
      out += ' ';
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

class JokeLines {
 public:
  JokeLines(int recordsPerLine, const std::string& file, std::ostream& warnings)
      : recordsPerLine_(recordsPerLine), file_(file), warnings_(warnings) {}

  void Check(const std::vector<Zorvik::Quillop::Joke>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      const Zorvik::Quillop::Joke& joke = records[i];
      const std::string where = Where(i);
      Say(where, Ask(), joke.Ask);
      Repeat(asks_, where, Ask(), joke.Ask);
      for (std::size_t r = 0; r < joke.Responses.size(); ++r) {
        const char* which = r == 0 ? "right answer" : "wrong answer";
        Say(where, which, joke.Responses[r]);
        Repeat(answers_, where, which, joke.Responses[r]);
      }
    }
    if (!firstUnspeakable_.empty()) {
      throw platform::DataError(file_ + ": " + firstUnspeakable_ +
                                (unspeakable_ > 1 ? " (and " + std::to_string(unspeakable_ - 1) + " more texts)" : "") +
                                ": the voice reads words, so write numbers as words and use no symbols but . , ! ? ' - ; :");
    }
  }

 private:
  const char* Ask() const { return recordsPerLine_ == 1 ? "set-up" : "taunt"; }

  // Lines count from 1 with the header, as an editor shows them.
  std::string Where(std::size_t record) const {
    const auto perLine = static_cast<std::size_t>(recordsPerLine_);
    std::string where = "line " + std::to_string(record / perLine + 2);
    if (perLine > 1) where += record % perLine == 0 ? ", first heckle" : ", second heckle";
    return where;
  }

  void Say(const std::string& where, const char* what, const std::string& text) {
    const std::string fault = Unspeakable(text);
    if (fault.empty()) return;
    if (unspeakable_++ == 0) firstUnspeakable_ = where + ": the " + what + " " + fault;
  }

  void Repeat(std::map<std::string, std::string>& seen, const std::string& where, const char* what,
              const std::string& text) {
    const std::string key = Normalised(text);
    // A text without letters or digits has no key; stored, all such texts would count as repeats
    // of each other.
    if (key.empty()) return;
    // emplace leaves an existing entry alone, so a third use still points to the first place.
    const auto [first, fresh] = seen.emplace(key, where);
    if (!fresh) warnings_ << "warning: " << file_ << ": " << where << ": the " << what << " repeats one on " << first->second << '\n';
  }

  int recordsPerLine_;
  const std::string& file_;
  std::ostream& warnings_;
  std::map<std::string, std::string> asks_;
  std::map<std::string, std::string> answers_;
  int unspeakable_ = 0;
  std::string firstUnspeakable_;
};

}  // namespace

void CheckJokeLines(const std::vector<Zorvik::Quillop::Joke>& records, int recordsPerLine, const std::string& file,
                    std::ostream& warnings) {
  JokeLines(recordsPerLine, file, warnings).Check(records);
}

}  // namespace quillop::app
