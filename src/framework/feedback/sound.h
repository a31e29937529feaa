#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "platform/audio/audio_clip.h"
#include "platform/data/data_fields.h"

namespace platform {
class AudioSource;
}

// A named sound effect of a SoundMananger's list. The source is made by the manager when it
// is created in the scene; the scene data sets the other fields.
struct Sound {
  std::string name;
  std::shared_ptr<platform::AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  platform::AudioSource* source = nullptr;
};

constexpr auto DataFields(Sound*) {
  using platform::DataField;
  return std::tuple{DataField{"name", &Sound::name}, DataField{"clip", &Sound::clip},
                    DataField{"volume", &Sound::volume}, DataField{"pitch", &Sound::pitch}};
}
