#pragma once

namespace platform {
class TypeRegistry;
}

namespace Zorvik {

// Makes the A/B test assets and the publisher manager nameable in scene data.
void RegisterAnalyticsTypes(platform::TypeRegistry& registry);

}  // namespace Zorvik
