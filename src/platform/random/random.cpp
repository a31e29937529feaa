/*
 * Advances a 64-bit linear congruential state and scrambles each old state into 32 output bits.
 * The integer and float mappings draw from that single stream, so the order of calls decides what
 * later ones return.
 */
#include "platform/random/random.h"

namespace platform {

void Random::Seed(std::uint64_t seed) {
  state_ = 0;
  // The generator reaches its full period only with an odd increment, hence the forced low bit.
  increment_ = (seed << 1u) | 1u;
  NextUInt();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  NextUInt();
}

std::uint32_t Random::NextUInt() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits avoids int overflow: -2147483648 to 2147483647 gives a span of
  // 4294967295.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Lemire's multiply-and-reject: unbiased without a division on the common path.
  std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    // This is 2^32 mod span, the surplus that would favour some results: for a span of 6 it is 4,
    // so low halves 0 to 3 are redrawn.
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32u));
}

float Random::Value() {
  // 24 bits fit a float exactly, so the top draw gives 16777215 / 16777215 = 1.
  constexpr std::uint32_t kSteps = (1u << 24u) - 1u;
  return static_cast<float>(NextUInt() >> 8u) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace platform
