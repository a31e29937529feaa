/*
 * Declares the single call that registers the level types.
 */
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Zorvik {

void RegisterLevelsTypes(platform::TypeRegistry& registry);

}  // namespace Zorvik
