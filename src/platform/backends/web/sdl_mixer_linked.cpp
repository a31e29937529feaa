#include "platform/backends/sdl/sdl_mixer_library.h"

namespace platform {

// In a page SDL_mixer is part of the program: its functions are there from the start.
const SdlMixerLibrary& LoadSdlMixerLibrary() {
  static const SdlMixerLibrary mixer{&Mix_OpenAudio, &Mix_QuerySpec, &Mix_CloseAudio, &Mix_AllocateChannels,
                                     &Mix_PlayChannelTimed, &Mix_HaltChannel, &Mix_Playing, &Mix_Volume,
                                     &Mix_HookMusic};
  return mixer;
}

}  // namespace platform
