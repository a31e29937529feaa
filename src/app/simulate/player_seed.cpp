#include "app/simulate/player_seed.h"

namespace quillop::app {

namespace {
// SplitMix64's finaliser: neighbouring inputs give unrelated outputs.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
}  // namespace

std::uint64_t PlayerSeed(std::uint64_t runSeed, int index) {
  return Mix(runSeed + 0x9e3779b97f4a7c15ULL * (static_cast<std::uint64_t>(index) + 1));
}

}  // namespace quillop::app
