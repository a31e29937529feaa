#pragma once

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/screen_model.h"

namespace testing_support {

// A program run on a pseudo-terminal of a fixed size, as a person at a terminal would run
// it: keys are written to it and what it draws is read into a ScreenModel.
class PtySession {
 public:
  PtySession(const std::string& program, const std::vector<std::string>& args, int rows = 24, int cols = 80)
      : screen_(rows, cols) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
      setenv("TERM", "xterm", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    // The terminal modes a shell would leave, to compare with what the program leaves.
    tcgetattr(master_, &initial_);
  }
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;
  ~PtySession() {
    if (pid_ > 0 && exitCode_ < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }

  void Send(const std::string& keys) {
    if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
      throw std::runtime_error("cannot write to the pseudo-terminal");
    }
  }
  void Signal(int signal) { kill(pid_, signal); }
  // Resizes the terminal (the program gets SIGWINCH); the screen starts blank at the new size.
  void Resize(int rows, int cols) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    if (ioctl(master_, TIOCSWINSZ, &size) != 0) throw std::runtime_error("cannot resize the pseudo-terminal");
    screen_ = ScreenModel(rows, cols);
  }

  // Reads what the program draws until `done` holds for the screen and the output has been
  // quiet for a moment (a frame may come in several reads); false after `seconds`.
  bool WaitFor(const std::function<bool(const ScreenModel&)>& done, double seconds) {
    constexpr int kQuietMillis = 100;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      const bool held = done(screen_);
      const int read = Pump(held ? kQuietMillis : 50);
      if (read < 0) return done(screen_);
      if (held && read == 0) return true;
    }
    return done(screen_);
  }
  bool WaitForText(const std::string& text, double seconds) {
    return WaitFor([&](const ScreenModel& s) { return s.Contains(text); }, seconds);
  }

  // Reads the rest of the output and waits for the program to end; its exit code (128 + the
  // signal when killed), or -1 when it is still running after `seconds`.
  int Wait(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      Pump(20);
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        while (Pump(20) > 0) {
        }
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode_;
      }
    }
    return -1;
  }

  // The terminal's modes now against those it started with: echo and line editing back on.
  bool ModesRestored() const {
    termios now{};
    if (tcgetattr(master_, &now) != 0) return false;
    const tcflag_t local = ECHO | ICANON | ISIG;
    return (now.c_lflag & local) == (initial_.c_lflag & local) && (now.c_iflag & ICRNL) == (initial_.c_iflag & ICRNL);
  }

  const ScreenModel& Screen() const { return screen_; }
  // Every byte the program wrote.
  const std::string& Output() const { return output_; }

 private:
  // Reads what is waiting, up to `millis` for something to come: the bytes read, 0 when
  // nothing came, -1 at the end of the output.
  int Pump(int millis) {
    pollfd fd{master_, POLLIN, 0};
    const int ready = poll(&fd, 1, millis);
    if (ready == 0) return 0;
    if (ready < 0) return -1;
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return -1;
    output_.append(buffer, static_cast<std::size_t>(n));
    screen_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    return static_cast<int>(n);
  }

  ScreenModel screen_;
  std::string output_;
  termios initial_{};
  int master_ = -1;
  pid_t pid_ = -1;
  int exitCode_ = -1;
};

}  // namespace testing_support
