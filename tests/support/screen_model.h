/*
 * Turns a stream of terminal output into a grid of characters that a test can search. Each byte
 * goes through a state machine: plain text is decoded from UTF-8 and printed at the cursor, while
 * escape sequences move the cursor, erase cells or shift lines. Cursor, scroll region and parser
 * state persist between calls, so output can be fed in pieces. Reading the grid changes nothing.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/terminal/text_grid.h"

namespace testing_support {

// What a terminal would show after the bytes a program wrote to it: a grid of characters
// fed through a small interpreter of the ANSI/xterm control sequences ncurses sends for
// TERM=xterm (cursor moves, erasing, inserting and deleting characters and lines, scrolling
// regions, repeats, line wrap). Colours and modes are read past, not kept.
class ScreenModel {
 public:
  ScreenModel(int rows, int cols) : rows_(rows), cols_(cols), bottom_(rows - 1) {
    cells_.assign(static_cast<std::size_t>(rows), std::u32string(static_cast<std::size_t>(cols), U' '));
  }

  // A chunk may end in the middle of an escape sequence or a UTF-8 character; the next call picks
  // up where it stopped.
  void Feed(std::string_view bytes) {
    for (char c : bytes) FeedByte(static_cast<unsigned char>(c));
  }

  // One row as UTF-8, trailing blanks removed.
  std::string Row(int row) const {
    std::string out;
    for (char32_t c : cells_.at(static_cast<std::size_t>(row))) platform::AppendUtf8(out, c);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // erased.
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
  }
  // Every row, joined by line breaks.
  std::string Text() const {
    std::string out;
    for (int row = 0; row < rows_; ++row) out += Row(row) + '\n';
    return out;
  }
  // Rows are searched one at a time, so text that wrapped onto a second row is not found.
  bool Contains(std::string_view text) const {
    for (int row = 0; row < rows_; ++row) {
      if (Row(row).find(text) != std::string::npos) return true;
    }
    return false;
  }
  // The first row holding `text`, or -1.
  int FindRow(std::string_view text) const {
    for (int row = 0; row < rows_; ++row) {
      if (Row(row).find(text) != std::string::npos) return row;
    }
    return -1;
  }

 private:
  // What the next byte belongs to: plain text, the byte after ESC, a control sequence's parameters
  // and final byte, an operating system command, or the single byte that names a character set.
  enum class State { TEXT, ESCAPE, CSI, OSC, CHARSET };

  void FeedByte(unsigned char b) {
    switch (state_) {
      case State::TEXT: return Text(b);
      case State::ESCAPE: return Escape(b);
      case State::CSI: return Csi(b);
      case State::OSC:
        // The string ends at BEL or at the backslash of ESC \; the ESC before that backslash is
        // skipped like the rest of the string.
        if (b == 0x07 || b == '\\') state_ = State::TEXT;
        return;
      case State::CHARSET: state_ = State::TEXT; return;
    }
  }

  void Text(unsigned char b) {
    if (pendingBytes_ > 0) {
      if ((b & 0xC0) == 0x80) {
        glyph_ = (glyph_ << 6) | (b & 0x3F);
        if (--pendingBytes_ == 0) Print(glyph_);
        return;
      }
      // A byte that doesn't continue the character drops the unfinished one and is then handled in
      // its own right.
      pendingBytes_ = 0;
    }
    if (b >= 0xC0) {
      // The lead byte tells how many continuation bytes follow and holds the top bits. For E2 82
      // AC, 2 are pending and glyph_ starts at 2; it becomes 0x82, then 0x20AC, the euro sign.
      pendingBytes_ = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
      glyph_ = b & (b >= 0xF0 ? 0x07 : b >= 0xE0 ? 0x0F : 0x1F);
      return;
    }
    switch (b) {
      case 0x1b: state_ = State::ESCAPE; return;
      case '\r': col_ = 0; wrapPending_ = false; return;
      case '\n': LineFeed(); return;
      case '\b': col_ = std::max(col_ - 1, 0); wrapPending_ = false; return;
      // Tab stops are 8 columns apart: from column 3 the cursor goes to 8, and from 8 to 16, but
      // not past the last column.
      case '\t': col_ = std::min((col_ / 8 + 1) * 8, cols_ - 1); return;
      default:
        if (b >= 0x20 && b != 0x7f) Print(b);
    }
  }

  void Print(char32_t c) {
    // The wrap left over from a filled last column happens only now, when another character
    // arrives. A row filled exactly to its end therefore doesn't scroll the screen by itself.
    if (wrapPending_) {
      col_ = 0;
      LineFeed();
    }
    cells_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(col_)] = c;
    last_ = c;
    if (col_ == cols_ - 1) {
      wrapPending_ = true;
    } else {
      ++col_;
    }
  }

  void LineFeed() {
    wrapPending_ = false;
    // Scrolling happens only on the region's bottom line. A cursor below the region moves down to
    // the last row and stays there.
    if (row_ == bottom_) {
      ScrollUp(top_, 1);
    } else if (row_ < rows_ - 1) {
      ++row_;
    }
  }

  std::u32string Blank() const { return std::u32string(static_cast<std::size_t>(cols_), U' '); }

  // Lines [from, bottom] move up by n; blanks come in at the bottom.
  void ScrollUp(int from, int n) {
    for (int i = 0; i < n; ++i) {
      // Erasing pulls the rows below the region up by one, and inserting at bottom_ pushes them
      // back. With from 1 and bottom 3, old rows 2 and 3 become 1 and 2, row 3 is blank, and row 4
      // stays put.
      cells_.erase(cells_.begin() + from);
      cells_.insert(cells_.begin() + bottom_, Blank());
    }
  }
  void ScrollDown(int from, int n) {
    for (int i = 0; i < n; ++i) {
      cells_.erase(cells_.begin() + bottom_);
      cells_.insert(cells_.begin() + from, Blank());
    }
  }

  void Escape(unsigned char b) {
    state_ = State::TEXT;
    switch (b) {
      case '[': state_ = State::CSI; params_.clear(); return;
      case ']': state_ = State::OSC; return;
      case '(':
      case ')': state_ = State::CHARSET; return;
      case '7': savedRow_ = row_; savedCol_ = col_; return;
      case '8': row_ = savedRow_; col_ = savedCol_; wrapPending_ = false; return;
      case 'D': LineFeed(); return;
      case 'E': col_ = 0; LineFeed(); return;
      case 'M':
        if (row_ == top_) {
          ScrollDown(top_, 1);
        } else if (row_ > 0) {
          --row_;
        }
        return;
      default: return;
    }
  }

  // Reads the numbered field, counted from 0, of the collected parameters: for "5;10", index 1
  // gives 10. A missing, empty or non-numeric field gives the fallback. So does a zero when the
  // fallback is positive, which makes a move by 0 a move by 1, while the erase modes, with
  // fallback 0, keep their 0.
  int Param(std::size_t index, int fallback) const {
    std::size_t at = 0;
    std::size_t start = 0;
    std::string_view all = params_;
    if (!all.empty() && (all[0] == '?' || all[0] == '>')) all.remove_prefix(1);
    while (at < index) {
      start = all.find(';', start);
      if (start == std::string_view::npos) return fallback;
      ++start;
      ++at;
    }
    const std::size_t end = all.find(';', start);
    const std::string_view field = all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (field.empty()) return fallback;
    int value = 0;
    for (char c : field) {
      if (c < '0' || c > '9') return fallback;
      value = value * 10 + (c - '0');
    }
    return value == 0 && fallback > 0 ? fallback : value;
  }

  void Move(int row, int col) {
    row_ = std::clamp(row, 0, rows_ - 1);
    col_ = std::clamp(col, 0, cols_ - 1);
    wrapPending_ = false;
  }

  // Clears columns from `from` up to but not including `to`, cut to the row's width.
  void Erase(int row, int from, int to) {
    auto& line = cells_[static_cast<std::size_t>(row)];
    for (int c = std::max(from, 0); c < std::min(to, cols_); ++c) line[static_cast<std::size_t>(c)] = U' ';
  }

  void Csi(unsigned char b) {
    // Parameter and intermediate bytes are collected until a byte outside this range, which names
    // the command and ends the sequence.
    if (b >= 0x20 && b <= 0x3f) {
      params_.push_back(static_cast<char>(b));
      return;
    }
    state_ = State::TEXT;
    if (!params_.empty() && params_[0] == '?') return;  // private modes: nothing to draw
    auto& line = cells_[static_cast<std::size_t>(row_)];
    const auto col = static_cast<std::size_t>(col_);
    switch (b) {
      case 'H':
      // Positions in the sequence count from 1, the grid from 0.
      case 'f': Move(Param(0, 1) - 1, Param(1, 1) - 1); return;
      case 'A': Move(row_ - Param(0, 1), col_); return;
      case 'B': Move(row_ + Param(0, 1), col_); return;
      case 'C': Move(row_, col_ + Param(0, 1)); return;
      case 'D': Move(row_, col_ - Param(0, 1)); return;
      case 'G': Move(row_, Param(0, 1) - 1); return;
      case 'd': Move(Param(0, 1) - 1, col_); return;
      case 'K': {
        const int mode = Param(0, 0);
        // Mode 0 clears from the cursor to the end, 1 from the start through the cursor, and other
        // modes the whole row.
        Erase(row_, mode == 0 ? col_ : 0, mode == 1 ? col_ + 1 : cols_);
        return;
      }
      case 'J': {
        const int mode = Param(0, 0);
        if (mode == 0) {
          Erase(row_, col_, cols_);
          for (int r = row_ + 1; r < rows_; ++r) Erase(r, 0, cols_);
        } else if (mode == 1) {
          for (int r = 0; r < row_; ++r) Erase(r, 0, cols_);
          Erase(row_, 0, col_ + 1);
        } else {
          for (int r = 0; r < rows_; ++r) Erase(r, 0, cols_);
        }
        return;
      }
      case 'X': Erase(row_, col_, col_ + Param(0, 1)); return;
      case 'P': {
        // The count is cut to what is left of the row, and as many blanks are added at its end, so
        // the row keeps its width.
        const auto n = std::min(static_cast<std::size_t>(Param(0, 1)), line.size() - col);
        line.erase(col, n);
        line.append(n, U' ');
        return;
      }
      case '@': {
        const auto n = std::min(static_cast<std::size_t>(Param(0, 1)), line.size() - col);
        line.insert(col, n, U' ');
        // Characters pushed past the right edge are lost.
        line.resize(static_cast<std::size_t>(cols_));
        return;
      }
      case 'L': if (row_ >= top_ && row_ <= bottom_) ScrollDown(row_, Param(0, 1)); return;
      case 'M': if (row_ >= top_ && row_ <= bottom_) ScrollUp(row_, Param(0, 1)); return;
      case 'S': ScrollUp(top_, Param(0, 1)); return;
      case 'T': ScrollDown(top_, Param(0, 1)); return;
      case 'b':
        // Goes through Print, so repeated characters wrap and scroll as if they had been sent.
        for (int i = Param(0, 1); i > 0; --i) Print(last_);
        return;
      case 'r':
        top_ = std::clamp(Param(0, 1) - 1, 0, rows_ - 1);
        // The bottom margin is kept at or below the top one, and without parameters the region is
        // the whole screen. On 24 rows, "5;10" gives rows 4 to 9.
        bottom_ = std::clamp(Param(1, rows_) - 1, top_, rows_ - 1);
        Move(0, 0);
        return;
      default: return;  // colours, modes, reports: nothing to draw
    }
  }

  int rows_;
  int cols_;
  std::vector<std::u32string> cells_;
  int row_ = 0;
  int col_ = 0;
  int top_ = 0;
  int bottom_;
  int savedRow_ = 0;
  int savedCol_ = 0;
  // Set when the last column has been filled: the cursor stays on it until a printed character
  // wraps or a move cancels the wrap.
  bool wrapPending_ = false;
  char32_t last_ = U' ';
  char32_t glyph_ = 0;
  int pendingBytes_ = 0;
  State state_ = State::TEXT;
  std::string params_;
};

}  // namespace testing_support
