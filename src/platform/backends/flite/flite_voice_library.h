#pragma once

#include <vector>

#include "flite.h"
#include "platform/tts/voice.h"

namespace platform {

// A Flite voice and the pace and pitch it speaks at by itself, which rate and pitch scale.
// Statistical (clustergen) voices stream their wave while they make it; diphone voices join
// the whole piece first and hand it out at the end.
struct FliteVoice {
  Voice voice;
  cst_voice* handle = nullptr;
  float durationStretch = 1;
  float f0Mean = 0;
  float f0Stddev = 0;
  bool streams = false;
};

// The standard voices, registered with Flite. Flite keeps one instance of each voice per
// process (registering again hands back the same one, and unregistering frees it for every
// holder), so they are registered once, on first use from any thread, and stay for the life
// of the process.
const std::vector<FliteVoice>& FliteVoiceLibrary();

}  // namespace platform
