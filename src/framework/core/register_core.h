#pragma once

namespace platform {
class TypeRegistry;
}

namespace Zorvik {

// Makes the core components nameable in scene data.
void RegisterCoreTypes(platform::TypeRegistry& registry);

}  // namespace Zorvik
