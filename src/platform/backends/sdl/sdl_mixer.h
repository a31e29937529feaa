#pragma once

#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/tts/audio_sink.h"

namespace platform {

// The open sound device: SDL's audio subsystem and SDL_mixer, closed in its destructor. The
// effects output and the speech sink share it, each holding a share, so the device stays
// open until both are gone whichever goes first.
class SdlMixer;

// Opens the default sound device; throws std::runtime_error with SDL's reason when none
// opens, and std::logic_error when this process has one open already.
std::shared_ptr<SdlMixer> OpenSdlMixer();

// Sound effects through the device (see SdlAudioOutput).
std::unique_ptr<AudioOutput> CreateSdlAudioOutput(std::shared_ptr<SdlMixer> mixer);

// Speech through the same device; silent while the output's master mute is on (see
// SdlSpeechSink).
std::shared_ptr<AudioSink> CreateSdlSpeechSink(std::shared_ptr<SdlMixer> mixer);

}  // namespace platform
