/*
 * Sets the flag before invoking the list, so a repeated call made by a listener returns early.
 */
#include "framework/decorations/on_visible_event_dispatcher.h"

namespace Zorvik {

void OnVisibleEventDispatcher::OnBecameVisible() {
  if (activated) return;
  activated = true;
  action.Invoke();
}

}  // namespace Zorvik
