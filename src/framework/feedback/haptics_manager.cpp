/*
 * Fetches the shared Haptics on first use and keeps the pointer for later calls.
 */
#include "framework/feedback/haptics_manager.h"

#include "framework/core/service_container.h"

namespace Zorvik {

Zorvik::Haptics& HapticsManager::Haptics() {
  if (!haptics) haptics = ServiceContainer::Instance().GetSingle<Zorvik::Haptics>();
  return *haptics;
}

}  // namespace Zorvik
