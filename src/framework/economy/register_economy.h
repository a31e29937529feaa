#pragma once

namespace platform {
class TypeRegistry;
}

namespace Zorvik {

// Makes the score, currency and multiplier components nameable in scene data.
void RegisterEconomyTypes(platform::TypeRegistry& registry);

}  // namespace Zorvik
