#pragma once

#include <filesystem>

namespace platform::sqlite {

// An exclusive advisory lock (flock) on a folder, held for the object's lifetime, so
// processes opening a store in that folder take turns. Throws std::runtime_error
// naming the folder on failure.
class DirectoryLock {
 public:
  explicit DirectoryLock(const std::filesystem::path& dir);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace platform::sqlite
