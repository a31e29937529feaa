#pragma once

#include <cstdint>

namespace platform {

// Bodies sit on one of 32 layers; queries take a mask with bit (1u << layer) per layer.
inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }

}  // namespace platform
