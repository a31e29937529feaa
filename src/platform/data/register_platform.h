#pragma once

namespace platform {

class TypeRegistry;

// The engine's own components that scene data may name: cameras and colliders.
void RegisterPlatformTypes(TypeRegistry& registry);

}  // namespace platform
