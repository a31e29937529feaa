#include "platform/audio/register_audio.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/data/asset_database.h"
#include "platform/data/registration.h"
#include "platform/resources/resources.h"

namespace platform {

namespace {

// A clip asset's one field, "file", reads the WAV as the asset loads, so a missing or broken
// sound file is an error of the data that names it.
FieldInfo ClipFileField() {
  FieldInfo field;
  field.name = "file";
  field.read = [](const FieldInfo&, void* owner, const nlohmann::json& value, LoadContext& context) {
    std::string file;
    ReadValue(value, file, context);
    try {
      *static_cast<AudioClip*>(owner) = AudioClip::FromWavFile(context.Assets().GetResources(), file);
    } catch (const std::exception& e) {
      context.Fail(e.what());
    }
  };
  return field;
}

}  // namespace

void RegisterAudioTypes(TypeRegistry& registry) {
  TypeInfo clip{{}, "AudioClip", std::type_index(typeid(AudioClip)), {}, {}};
  clip.createAsset = [] { return std::shared_ptr<DataAsset>(std::make_shared<AudioClip>()); };
  clip.castAsset = [](DataAsset& a) -> void* { return dynamic_cast<AudioClip*>(&a); };
  clip.fields.push_back(ClipFileField());
  registry.Add(std::move(clip));

  RegisterComponent<AudioSource>(registry, "AudioSource")
      .Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch_)
      .Field("loop", &AudioSource::loop_)
      .Field("mute", &AudioSource::mute_)
      .Method<&AudioSource::Play>("Play")
      .Method<&AudioSource::Stop>("Stop");
}

}  // namespace platform
