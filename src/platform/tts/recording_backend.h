#pragma once

#include <memory>

#include "platform/time/clock.h"
#include "platform/tts/text_to_speech.h"

namespace platform {

// A TextToSpeech that records what it is asked to say and times each line on `clock`'s real
// time, with no audio; defined in the null backend library (see RecordingTextToSpeech).
std::unique_ptr<TextToSpeech> CreateRecordingTextToSpeech(const Clock& clock);

}  // namespace platform
