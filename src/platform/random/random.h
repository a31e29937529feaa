#pragma once

#include <cstdint>

namespace platform {

// The engine's shared generator (PCG32). It has its own integer and float mapping instead of
// the standard distributions, so that one seed gives the same sequence on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed);

  std::uint32_t NextUInt();
  // Integer in [min, max); min when max <= min.
  int Range(int min, int max);
  // Float in [min, max], both ends included.
  float Range(float min, float max);
  // Float in [0, 1], both ends included.
  float Value();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace platform
