#include "platform/backends/terminal/curses_terminal.h"

#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <stdexcept>

namespace platform {

namespace {

// A signal handler can only reach state like this; it is set by the handler and read by
// the loop. The open flag keeps a second ncurses session from trampling the first.
volatile std::sig_atomic_t stopSignal = 0;
bool terminalOpen = false;

extern "C" void RequestStop(int signal) { stopSignal = signal; }

constexpr int kEscapeDelayMs = 25;
constexpr int kEscape = 27;

short PairOf(TextColor color) { return static_cast<short>(color); }

attr_t AttributesOf(TextColor color) {
  switch (color) {
    case TextColor::TITLE: return A_BOLD;
    case TextColor::DIM: return A_DIM;
    default: return A_NORMAL;
  }
}

void InitColours() {
  if (!has_colors()) return;
  start_color();
  use_default_colors();
  init_pair(PairOf(TextColor::TITLE), COLOR_YELLOW, -1);
  init_pair(PairOf(TextColor::ACCENT), COLOR_CYAN, -1);
  init_pair(PairOf(TextColor::GOOD), COLOR_GREEN, -1);
  init_pair(PairOf(TextColor::BAD), COLOR_RED, -1);
  init_pair(PairOf(TextColor::DIM), -1, -1);
}

// The rest of an escape sequence ncurses did not know (its terminal description names one
// cursor-key mode, terminals may send the other): arrows are kept, anything else dropped.
// A lone Esc has nothing after it, since ncurses already waited the escape delay.
int EscapeSequence() {
  const int next = wgetch(stdscr);
  if (next == ERR) return kEscape;
  if (next != '[' && next != 'O') return kNoKey;
  switch (wgetch(stdscr)) {
    case 'A': return kKeyUp;
    case 'B': return kKeyDown;
    case 'C': return kKeyRight;
    case 'D': return kKeyLeft;
    default: return kNoKey;
  }
}

}  // namespace

CursesTerminal::CursesTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("--tui needs a terminal: standard input and output must both be terminals (use --headless)");
  }
  if (terminalOpen) throw std::logic_error("a terminal session is already open");
  std::setlocale(LC_ALL, "");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (!screen) throw std::runtime_error("this terminal type is unknown to ncurses (check TERM)");
  screen_ = screen;
  terminalOpen = true;
  set_term(screen);
  cbreak();  // keys at once, but Ctrl-C still signals
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  curs_set(0);
  InitColours();
  stopSignal = 0;
  struct sigaction stop {};
  stop.sa_handler = RequestStop;
  stop.sa_flags = SA_RESETHAND;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGINT, &stop, &previousInt_);
  sigaction(SIGTERM, &stop, &previousTerm_);
  line_.reserve(1024);
}

CursesTerminal::~CursesTerminal() {
  sigaction(SIGINT, &previousInt_, nullptr);
  sigaction(SIGTERM, &previousTerm_, nullptr);
  endwin();
  delscreen(static_cast<SCREEN*>(screen_));
  terminalOpen = false;
}

int CursesTerminal::StopSignal() { return stopSignal; }

int CursesTerminal::ReadKey() {
  const int key = wgetch(stdscr);
  switch (key) {
    case kEscape: return EscapeSequence();
    case ERR: return kNoKey;
    case KEY_LEFT: return kKeyLeft;
    case KEY_RIGHT: return kKeyRight;
    case KEY_UP: return kKeyUp;
    case KEY_DOWN: return kKeyDown;
    case KEY_RESIZE: return kKeyResize;
    case KEY_ENTER:
    case '\r': return '\n';
    // Function keys and the rest have no use here.
    default: return key >= KEY_MIN ? kNoKey : key;
  }
}

int CursesTerminal::Rows() const { return getmaxy(stdscr); }
int CursesTerminal::Cols() const { return getmaxx(stdscr); }

void CursesTerminal::DrawRow(const TextGrid& grid, int row) {
  wmove(stdscr, row, 0);
  int col = 0;
  while (col < grid.Cols()) {
    const TextColor color = grid.At(row, col).color;
    line_.clear();
    for (; col < grid.Cols() && grid.At(row, col).color == color; ++col) AppendUtf8(line_, grid.At(row, col).glyph);
    wattrset(stdscr, COLOR_PAIR(PairOf(color)) | AttributesOf(color));
    // The bottom-right cell cannot be written without scrolling; ncurses draws it and says ERR.
    waddnstr(stdscr, line_.c_str(), static_cast<int>(line_.size()));
  }
  wattrset(stdscr, A_NORMAL);
}

void CursesTerminal::Present(const TextGrid& grid) {
  const bool resized = grid.Rows() != shown_.Rows() || grid.Cols() != shown_.Cols();
  if (resized) {
    // A terminal that changed size may have reflowed or kept stale text: repaint it whole.
    werase(stdscr);
    clearok(stdscr, TRUE);
    shown_.Resize(grid.Rows(), grid.Cols());
  }
  for (int row = 0; row < grid.Rows(); ++row) {
    if (resized || !grid.RowEquals(shown_, row)) DrawRow(grid, row);
  }
  shown_ = grid;
  wrefresh(stdscr);
}

}  // namespace platform
