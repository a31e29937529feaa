#pragma once

#include "platform/haptics/haptic_pattern.h"

namespace platform {

// Plays a haptic pattern with navigator.vibrate where the browser has it (phones' Chrome and
// Firefox); nothing where it has not.
void VibratePattern(HapticPattern pattern);

}  // namespace platform
