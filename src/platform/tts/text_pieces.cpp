#include "platform/tts/text_pieces.h"

#include <algorithm>

namespace platform {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsUpper(c) || IsDigit(c) || (c >= 'a' && c <= 'z'); }
bool IsBreakMark(char c) {
  return c == '.' || c == '!' || c == '?' || c == ',' || c == ';' || c == ':';
}
bool IsOpener(char c) { return c == '"' || c == '\'' || c == '(' || c == '['; }
bool IsCloser(char c) { return c == '"' || c == '\'' || c == ')' || c == ']' || IsBreakMark(c); }

bool HasWordCharacter(std::string_view piece) {
  return std::any_of(piece.begin(), piece.end(), IsAlnum);
}

// Whether a full stop at `dot` ends a sentence rather than an abbreviation: the next word
// (past any opening quote or bracket) must start with a capital or digit, and the word before
// the stop must not be a short capitalised one.
bool EndsSentence(std::string_view text, std::size_t dot, std::size_t next) {
  while (next < text.size() && IsOpener(text[next])) ++next;
  if (next >= text.size() || !(IsUpper(text[next]) || IsDigit(text[next]))) return false;
  std::size_t start = dot;
  while (start > 0 && !IsSpace(text[start - 1])) --start;
  const std::string_view word = text.substr(start, dot - start);
  return !(word.size() <= 3 && !word.empty() && IsUpper(word.front()));
}

// Where the word after `count` words of `piece` begins (at its leading white space), or npos
// when the piece has no more words than that.
std::size_t AfterWords(std::string_view piece, int count) {
  std::size_t i = 0;
  int words = 0;
  while (i < piece.size()) {
    while (i < piece.size() && IsSpace(piece[i])) ++i;
    if (i == piece.size()) break;
    if (words == count) {
      std::size_t cut = i;
      while (cut > 0 && IsSpace(piece[cut - 1])) --cut;
      return cut;
    }
    while (i < piece.size() && !IsSpace(piece[i])) ++i;
    ++words;
  }
  return std::string_view::npos;
}

}  // namespace

std::vector<std::string_view> SplitIntoPieces(std::string_view text, FirstPieceCut cut) {
  std::vector<std::string_view> pieces;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsBreakMark(text[i])) continue;
    const std::size_t mark = i;
    std::size_t end = i + 1;
    while (end < text.size() && IsCloser(text[end])) ++end;
    i = end - 1;
    if (end == text.size() || !IsSpace(text[end])) continue;
    std::size_t next = end;
    while (next < text.size() && IsSpace(text[next])) ++next;
    if (text[mark] == '.' && !EndsSentence(text, mark, next)) continue;
    pieces.push_back(text.substr(begin, end - begin));
    begin = end;
  }
  if (begin < text.size()) pieces.push_back(text.substr(begin));

  // Fold pieces without words into a neighbour, keeping the pieces contiguous.
  std::vector<std::string_view> merged;
  for (std::string_view piece : pieces) {
    if (!merged.empty() && (!HasWordCharacter(piece) || !HasWordCharacter(merged.back()))) {
      const char* start = merged.back().data();
      merged.back() = std::string_view(start, piece.data() + piece.size() - start);
    } else {
      merged.push_back(piece);
    }
  }
  if (!merged.empty() && AfterWords(merged.front(), cut.longerThan) != std::string_view::npos) {
    const std::string_view first = merged.front();
    const std::size_t at = AfterWords(first, cut.words);
    merged.front() = first.substr(0, at);
    merged.insert(merged.begin() + 1, first.substr(at));
  }
  return merged;
}

}  // namespace platform
