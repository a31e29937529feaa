#include "platform/backends/sdl/sdl_mixer_device.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform {

namespace {
// Small enough to keep effects and speech prompt (23 ms at 44.1 kHz), large enough not to
// starve on a busy machine.
constexpr int kDeviceBufferFrames = 1024;
}  // namespace

SdlMixer::SdlMixer() : mix_(LoadSdlMixerLibrary()) {
  if (mix_.QuerySpec(nullptr, nullptr, nullptr) != 0) {
    throw std::logic_error("the sound device is already open in this process");
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw std::runtime_error(std::string("cannot start SDL audio: ") + SDL_GetError());
  }
  if (mix_.OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, kDeviceBufferFrames) != 0) {
    const std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("cannot open the sound device: " + reason);
  }
  Uint16 format = 0;
  mix_.QuerySpec(&rate_, &format, &channels_);
  if (format != AUDIO_S16SYS) {
    // Mix_OpenAudio lets SDL convert every format but this one: it cannot happen.
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("the sound device did not take 16-bit samples");
  }
  mix_.AllocateChannels(kMixChannels);
}

SdlMixer::~SdlMixer() {
  mix_.HaltChannel(-1);
  mix_.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::AttachSpeech() {
  if (speechAttached_) throw std::logic_error("the sound device already has a speech sink");
  speechAttached_ = true;
}

std::shared_ptr<SdlMixer> OpenSdlMixer() { return std::make_shared<SdlMixer>(); }

}  // namespace platform
