#pragma once

#include "platform/app/engine.h"
#include "platform/app/engine_options.h"

namespace platform {

// Engine options whose speech and sound are the recording backends: nothing is heard, and
// what was said and played is kept. For tests, tools and runs without a sound device.
EngineOptions RecordingEngineOptions();

}  // namespace platform
