#pragma once

#include <filesystem>
#include <fstream>

namespace quillop::app {

// The process's resident memory in KiB (VmRSS of /proc/self/status); 0 where the system
// does not report it.
long ResidentKiB();

// Writes a CSV of the resident memory every `every` levels ("levels,rss_kib"), to see whether
// a long run keeps its memory flat.
class MemorySamples {
 public:
  MemorySamples(const std::filesystem::path& file, int every);

  // Called with the number of levels ended so far.
  void LevelEnded(int levels);

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  int every_;
};

}  // namespace quillop::app
