/*
 * Looks a sound up by the clip's shared samples and the exact pitch, and converts the clip only
 * when no entry matches. Each call, hit or miss, stamps the entry from one running counter, the
 * order Trim later goes by.
 */
#include "platform/audio/sound_cache.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_conversion.h"

namespace platform {

SoundCache::SoundCache(int rate, int channels, std::size_t capacity)
    : rate_(rate), channels_(channels), capacity_(capacity) {
  // One slot above the capacity takes a new sound before Trim runs.
  sounds_.reserve(capacity_ + 1);
}

SoundCache::Found SoundCache::Get(const AudioClip& clip, float pitch) {
  const std::shared_ptr<const std::vector<std::int16_t>>& key = clip.SharedSamples();
  for (const std::unique_ptr<CachedSound>& s : sounds_) {
    const bool sameClip = !s->clip.owner_before(key) && !key.owner_before(s->clip);
    if (sameClip && s->pitch == pitch) {
      s->lastUse = ++uses_;
      return {s.get(), false};
    }
  }
  auto sound = std::make_unique<CachedSound>();
  sound->clip = key;
  sound->pitch = pitch;
  sound->samples = ConvertClip(clip, pitch, rate_, channels_);
  sound->frames = sound->samples.size() / static_cast<std::size_t>(channels_);
  sound->lastUse = ++uses_;
  sounds_.push_back(std::move(sound));
  return {sounds_.back().get(), true};
}

}  // namespace platform
