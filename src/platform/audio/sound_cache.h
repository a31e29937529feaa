#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class AudioClip;

// A clip's sound at one pitch, in a device's format (see ConvertClip).
struct CachedSound {
  std::weak_ptr<const std::vector<std::int16_t>> clip;  // the clip's shared samples
  float pitch = 1;
  std::vector<std::int16_t> samples;
  std::size_t frames = 0;
  std::uint64_t lastUse = 0;
};

// The sounds a mixer plays, made once per clip and pitch so that playing a clip again costs
// no conversion and no allocation. Clips are told apart by their shared samples, so a clip
// that is gone never matches a new one that happens to sit at the same address. Sounds keep
// their address until they are dropped.
class SoundCache {
 public:
  // For a device of `rate` frames a second and `channels` channels; Trim keeps at most
  // `capacity` sounds besides those in use.
  SoundCache(int rate, int channels, std::size_t capacity);

  struct Found {
    const CachedSound* sound = nullptr;
    bool made = false;  // converted by this call
  };
  // The clip's sound at `pitch` (not 0), made on first use.
  Found Get(const AudioClip& clip, float pitch);

  // Drops the sounds of clips that are gone, then the least recently used ones beyond the
  // capacity; never one that `inUse(sound)` says is playing.
  template <class InUse>
  void Trim(InUse inUse) {
    std::erase_if(sounds_, [&](const std::unique_ptr<CachedSound>& s) { return s->clip.expired() && !inUse(*s); });
    while (sounds_.size() > capacity_) {
      auto oldest = sounds_.end();
      for (auto it = sounds_.begin(); it != sounds_.end(); ++it) {
        if (!inUse(**it) && (oldest == sounds_.end() || (*it)->lastUse < (*oldest)->lastUse)) oldest = it;
      }
      if (oldest == sounds_.end()) return;
      sounds_.erase(oldest);
    }
  }

  std::size_t Size() const { return sounds_.size(); }

 private:
  int rate_;
  int channels_;
  std::size_t capacity_;
  std::uint64_t uses_ = 0;
  std::vector<std::unique_ptr<CachedSound>> sounds_;
};

}  // namespace platform
