#pragma once

namespace platform {
class TypeRegistry;
}

namespace Zorvik {

// Makes the runner's movement, touch, player, camera-follow and animation components
// nameable in scene data.
void RegisterMovementTypes(platform::TypeRegistry& registry);

}  // namespace Zorvik
