#pragma once

namespace platform {
class TypeRegistry;
}

namespace Zorvik {

// Makes the game-flow components nameable in scene data.
void RegisterFlowTypes(platform::TypeRegistry& registry);

}  // namespace Zorvik
