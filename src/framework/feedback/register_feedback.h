#pragma once

namespace platform {
class TypeRegistry;
}

namespace Zorvik {

// Makes the sound and haptics components nameable in scene data.
void RegisterFeedbackTypes(platform::TypeRegistry& registry);

}  // namespace Zorvik
