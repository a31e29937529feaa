#include "app/resident_memory.h"

#include <stdexcept>
#include <string>

namespace quillop::app {

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
  }
  return 0;
}

MemorySamples::MemorySamples(const std::filesystem::path& file, int every)
    : file_(file), out_(file, std::ios::trunc), every_(every) {
  if (!out_) throw std::runtime_error(file.string() + ": cannot be written");
  if (every_ <= 0) throw std::invalid_argument("memory samples need a positive level interval");
  out_ << "levels,rss_kib\n" << std::flush;
}

void MemorySamples::LevelEnded(int levels) {
  if (levels % every_ != 0) return;
  out_ << levels << ',' << ResidentKiB() << '\n' << std::flush;
  if (!out_) throw std::runtime_error(file_.string() + ": cannot be written");
}

}  // namespace quillop::app
