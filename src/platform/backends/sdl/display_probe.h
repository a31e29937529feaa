#pragma once

namespace platform {

// Whether a window can be opened here: SDL's video subsystem starts on a display (a desktop,
// or the offscreen driver when asked for). Leaves SDL as it found it.
bool CanOpenDisplay();

}  // namespace platform
