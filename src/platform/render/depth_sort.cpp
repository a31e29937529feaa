#include "platform/render/depth_sort.h"

#include <array>
#include <cstring>

namespace platform {
namespace {

// A key whose unsigned order is the depth's order reversed: the float's bits turned so they
// sort as unsigned numbers, then inverted so larger depths come first.
std::uint32_t DescendingKey(float depth) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &depth, sizeof bits);
  const std::uint32_t ascending = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
  return ~ascending;
}

}  // namespace

std::span<const std::uint32_t> DepthSorter::Sort(std::span<const float> depths) {
  items_.resize(depths.size());
  scratch_.resize(depths.size());
  for (std::size_t i = 0; i < depths.size(); ++i) {
    items_[i] = (static_cast<std::uint64_t>(DescendingKey(depths[i])) << 32) | static_cast<std::uint32_t>(i);
  }
  // Four stable passes over the key's bytes, lowest first.
  for (int shift = 32; shift < 64; shift += 8) {
    std::array<std::size_t, 257> start{};
    for (const std::uint64_t item : items_) ++start[((item >> shift) & 0xff) + 1];
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    for (const std::uint64_t item : items_) scratch_[start[(item >> shift) & 0xff]++] = item;
    items_.swap(scratch_);
  }
  order_.resize(depths.size());
  for (std::size_t i = 0; i < items_.size(); ++i) order_[i] = static_cast<std::uint32_t>(items_[i]);
  return order_;
}

}  // namespace platform
