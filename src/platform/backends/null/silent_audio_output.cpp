#include "platform/backends/null/silent_audio_output.h"

namespace platform {

std::unique_ptr<AudioOutput> CreateSilentAudioOutput() { return std::make_unique<SilentAudioOutput>(); }

}  // namespace platform
