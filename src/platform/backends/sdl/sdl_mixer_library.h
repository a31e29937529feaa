#pragma once

#include <SDL_mixer.h>

namespace platform {

// The SDL_mixer functions the sound device uses. SDL_mixer is loaded when the device first
// opens rather than when the game starts: it brings in every codec library it can play
// (MIDI, tracker modules, their own dependencies), whose loading would otherwise delay the
// first frame.
struct SdlMixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_HookMusic) HookMusic;
};

// Loads SDL_mixer once for the rest of the process; throws std::runtime_error naming what is
// missing when the library or one of its functions cannot be found.
const SdlMixerLibrary& LoadSdlMixerLibrary();

}  // namespace platform
