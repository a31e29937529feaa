#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Orders items farthest first by depth in linear time (a stable radix sort), for the
// painter's order of thousands of triangles a frame. Its buffers are kept between sorts.
class DepthSorter {
 public:
  // Indices into `depths`, largest depth first; equal depths keep their order. Valid until
  // the next call.
  std::span<const std::uint32_t> Sort(std::span<const float> depths);

 private:
  std::vector<std::uint64_t> items_;    // sort key in the high half, index in the low half
  std::vector<std::uint64_t> scratch_;
  std::vector<std::uint32_t> order_;
};

}  // namespace platform
