#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace platform {

// An AudioOutput that records what it is asked to play and makes no sound; defined in the
// null backend library (see RecordingAudioOutput).
std::unique_ptr<AudioOutput> CreateRecordingAudioOutput();

}  // namespace platform
