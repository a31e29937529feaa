/*
 * Locks a folder by keeping a descriptor open on it; the constructor waits while another holder
 * has the lock.
 */
#include "platform/backends/sqlite/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform::sqlite {

namespace {

[[noreturn]] void FailOn(const std::filesystem::path& dir, int error) {
  throw std::runtime_error("cannot lock data folder '" + dir.string() + "': " + std::strerror(error));
}

}  // namespace

DirectoryLock::DirectoryLock(const std::filesystem::path& dir) {
  fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) FailOn(dir, errno);
  int result;
  // A signal can interrupt the wait, which then starts again.
  do {
    result = ::flock(fd_, LOCK_EX);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // Closing may overwrite errno, and the destructor does not run after a throwing constructor.
    const int error = errno;
    ::close(fd_);
    FailOn(dir, error);
  }
}

// Closing the descriptor releases the lock.
DirectoryLock::~DirectoryLock() { ::close(fd_); }

}  // namespace platform::sqlite
