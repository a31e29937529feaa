/*
 * Turns a haptic kind, given as an enum value or a plain integer, into one call on the scene's
 * HapticsManager, while the on/off switch bypasses that manager and goes straight to the shared
 * Haptics.
 */
#include "framework/feedback/haptic_actions.h"

#include "framework/core/service_container.h"
#include "framework/feedback/haptics_manager.h"

namespace Zorvik {

void HapticAction::Execute(HapticType kind) {
  HapticsManager* manager = ServiceContainer::Instance().GetFromScene<HapticsManager>();
  if (!manager) return;
  switch (kind) {
    case HapticType::LIGHT:
      manager->Light();
      break;
    case HapticType::MEDIUM:
      manager->Medium();
      break;
    case HapticType::HEAVY:
      manager->Heavy();
      break;
    case HapticType::SUCCESS:
      manager->Success();
      break;
    case HapticType::FAIL:
      manager->Failure();
      break;
  }
}

// HapticType has a fixed 32-bit base, so casting 7 is well defined; the result matches no case of
// the switch.
void HapticAction::Execute(int kind) { Execute(static_cast<HapticType>(kind)); }

void SetHapticsActiveAction::Execute(bool active) {
  ServiceContainer::Instance().GetSingle<Haptics>()->SetActive(active);
}

}  // namespace Zorvik
