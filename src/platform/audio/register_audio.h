#pragma once

namespace platform {

class TypeRegistry;

// Makes "AudioClip" assets and the "AudioSource" component nameable in data.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace platform
