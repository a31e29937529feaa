#include "platform/backends/sdl/sdl_mixer_library.h"

#include <SDL_loadso.h>

#include <stdexcept>
#include <string>

namespace platform {

namespace {

// SDL_mixer 2's shared library on Linux, by its stable name.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

template <typename Function>
void Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  if (!function) throw std::runtime_error(std::string(kLibraryName) + " has no " + name + ": " + SDL_GetError());
}

SdlMixerLibrary Load() {
  // Kept loaded for good: SDL_mixer's codec libraries do not all survive being unloaded.
  void* library = SDL_LoadObject(kLibraryName);
  if (!library) throw std::runtime_error(std::string("cannot load SDL_mixer: ") + SDL_GetError());
  SdlMixerLibrary mixer{};
  Find(library, "Mix_OpenAudio", mixer.OpenAudio);
  Find(library, "Mix_QuerySpec", mixer.QuerySpec);
  Find(library, "Mix_CloseAudio", mixer.CloseAudio);
  Find(library, "Mix_AllocateChannels", mixer.AllocateChannels);
  Find(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed);
  Find(library, "Mix_HaltChannel", mixer.HaltChannel);
  Find(library, "Mix_Playing", mixer.Playing);
  Find(library, "Mix_Volume", mixer.Volume);
  Find(library, "Mix_HookMusic", mixer.HookMusic);
  return mixer;
}

}  // namespace

const SdlMixerLibrary& LoadSdlMixerLibrary() {
  // A failed load throws out of the initialiser and is tried again on the next call.
  static const SdlMixerLibrary mixer = Load();
  return mixer;
}

}  // namespace platform
