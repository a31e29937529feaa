/*
 * Declares the call that adds the decoration components to a type registry.
 */
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Zorvik {

void RegisterDecorationsTypes(platform::TypeRegistry& registry);

}  // namespace Zorvik
