#pragma once

#include <vector>

#include "platform/tts/voice.h"

namespace platform {

// The voices the game's speech backends offer, in this order: slt (female); kal, awb and rms
// (male), all "en". The Flite backend speaks them; the recording backend pretends to.
std::vector<Voice> StandardVoices();

}  // namespace platform
