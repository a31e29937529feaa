#include "platform/backends/sdl/sdl_mixer_device.h"

#include <SDL.h>
#include <SDL_loadso.h>

#include <stdexcept>
#include <string>

namespace platform {

namespace {
// Small enough to keep effects and speech prompt (23 ms at 44.1 kHz), large enough not to
// starve on a busy machine.
constexpr int kDeviceBufferFrames = 1024;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes each step of a failed open to standard error, over whatever the terminal shows,
// and SDL reports the failure itself. Its messages are turned off in the copy of ALSA that
// SDL loads (the same library, by its stable name), when there is one.
void QuietAlsa() {
  // Kept loaded: SDL uses the same library from now on.
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(IgnoreAlsaMessage);
}
}  // namespace

SdlMixer::SdlMixer() : mix_(LoadSdlMixerLibrary()) {
  if (mix_.QuerySpec(nullptr, nullptr, nullptr) != 0) {
    throw std::logic_error("the sound device is already open in this process");
  }
  QuietAlsa();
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
