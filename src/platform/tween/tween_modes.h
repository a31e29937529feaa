#pragma once

#include <cstdint>

namespace platform {

// How a looping tween begins its next loop.
enum class LoopType : std::uint8_t {
  Restart,  // from the start again
  Yoyo,     // back the other way, so the loops alternate forward and backward
};

// How a rotation tween given in Euler angles turns.
enum class RotateMode : std::uint8_t {
  Shortest,  // to the rotation the angles describe, the shortest way round
  Euler,     // each angle from its present value to the given one: 360 makes a full turn
};

}  // namespace platform
