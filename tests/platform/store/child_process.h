#pragma once

#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

// Forked helpers for tests that need a second process on the same files. A child
// reports failure through its exit code (its own gtest results would be lost), and
// every wait has a deadline so a stuck peer fails the test instead of hanging it.
namespace platform::testing {

inline constexpr int kPipeTimeoutMs = 60'000;

// A one-way byte channel between a parent and its forked children.
class Pipe {
 public:
  Pipe() {
    if (::pipe(fds_) != 0) throw std::runtime_error("pipe failed");
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  void Send(const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
      const ssize_t written = ::write(fds_[1], bytes, size);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) throw std::runtime_error("pipe write failed");
      bytes += written;
      size -= static_cast<std::size_t>(written);
    }
  }
  void Send(char token = 'x') { Send(&token, 1); }

  // Throws when nothing arrives in time or every writer has gone.
  void Receive(void* data, std::size_t size) {
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
      pollfd wait{fds_[0], POLLIN, 0};
      const int ready = ::poll(&wait, 1, kPipeTimeoutMs);
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) throw std::runtime_error("timed out waiting on a pipe");
      const ssize_t got = ::read(fds_[0], bytes, size);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) throw std::runtime_error("pipe closed by the other side");
      bytes += got;
      size -= static_cast<std::size_t>(got);
    }
  }
  char Receive() {
    char token = 0;
    Receive(&token, 1);
    return token;
  }

  // Each side closes the end it does not use, so a peer that dies reads as closed.
  void CloseRead() { Close(fds_[0]); }
  void CloseWrite() { Close(fds_[1]); }

 private:
  static void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }

  int fds_[2] = {-1, -1};
};

// Runs body in a forked child that exits 0 when it returns and 1 when it throws.
template <class Body>
pid_t ForkChild(Body&& body) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid > 0) return pid;
  int code = 0;
  try {
    body();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "child process failed: %s\n", error.what());
    code = 1;
  } catch (...) {
    code = 1;
  }
  // Skip the destructors and exit handlers that belong to the parent's state.
  ::_exit(code);
}

// "exit N" or "signal N", for readable test failures.
inline std::string WaitForChild(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return "waitpid failed";
  }
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "unknown status";
}

}  // namespace platform::testing
