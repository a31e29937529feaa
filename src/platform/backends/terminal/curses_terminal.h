#pragma once

#include <csignal>
#include <string>

#include "platform/backends/terminal/text_grid.h"

namespace platform {

// Keys the terminal reports besides the typed bytes (Enter comes as '\n', Esc as 27). Above
// every byte and code point, so they never clash with a typed key.
enum TerminalKey : int {
  kNoKey = -1,
  kKeyLeft = 0x110001,
  kKeyRight,
  kKeyUp,
  kKeyDown,
  kKeyResize,
};

// The terminal taken over by ncurses for as long as this object lives: no echo, keys read
// without waiting, the cursor hidden, a few colour pairs. The destructor gives the terminal
// back as it was, also when an exception unwinds past it; SIGINT and SIGTERM are only noted
// (StopSignal) so the loop can end and the destructor run (a second signal kills at once).
// ncurses keeps process-wide state: one may exist at a time.
class CursesTerminal {
 public:
  // Throws when stdin or stdout is not a terminal, when one is already open, or when the
  // terminal type is unknown.
  CursesTerminal();
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;
  ~CursesTerminal();

  // The next key pressed, or kNoKey at once when none is waiting.
  int ReadKey();
  int Rows() const;
  int Cols() const;
  // Shows `grid`, drawing only the rows that differ from the last one shown.
  void Present(const TextGrid& grid);

  // The signal (SIGINT or SIGTERM) that asked the run to stop; 0 while none came.
  static int StopSignal();

 private:
  void DrawRow(const TextGrid& grid, int row);

  struct sigaction previousInt_ {};
  struct sigaction previousTerm_ {};
  void* screen_ = nullptr;  // ncurses' SCREEN, kept opaque so its macros stay in the .cpp
  TextGrid shown_;
  std::string line_;
};

}  // namespace platform
