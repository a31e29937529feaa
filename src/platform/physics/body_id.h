#pragma once

#include <cstdint>

namespace platform {

// Handle of a body in one PhysicsWorld. A world never hands out the same id twice,
// so an id kept after Remove() is recognised as stale.
using BodyId = std::uint32_t;
inline constexpr BodyId kNoBody = 0;

}  // namespace platform
