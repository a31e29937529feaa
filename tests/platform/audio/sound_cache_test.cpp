#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_cache.h"

namespace platform {
namespace {

AudioClip Clip(const char* name, std::size_t frames = 100) {
  return AudioClip(name, 1000, 1, std::vector<std::int16_t>(frames, 1000));
}

constexpr auto kNoneInUse = [](const CachedSound&) { return false; };

TEST(SoundCacheTest, ASoundIsMadeOncePerClipAndPitch) {
  SoundCache cache(1000, 2, 8);
  const AudioClip clip = Clip("a");
  const SoundCache::Found first = cache.Get(clip, 1);
  EXPECT_TRUE(first.made);
  EXPECT_EQ(first.sound->frames, 100u);
  EXPECT_EQ(first.sound->samples.size(), 200u);

  const SoundCache::Found again = cache.Get(clip, 1);
  EXPECT_FALSE(again.made);
  EXPECT_EQ(again.sound, first.sound);

  const SoundCache::Found higher = cache.Get(clip, 2);
  EXPECT_TRUE(higher.made);
  EXPECT_EQ(higher.sound->frames, 50u);

  // A copy shares the clip's samples, hence its sounds; an equal clip made apart does not.
  const AudioClip copy = clip;
  EXPECT_EQ(cache.Get(copy, 1).sound, first.sound);
  const AudioClip twin = Clip("a");
  EXPECT_TRUE(cache.Get(twin, 1).made);
  EXPECT_EQ(cache.Size(), 3u);
}

TEST(SoundCacheTest, TrimDropsGoneClipsAndTheLeastRecentlyUsedButNeverOneInUse) {
  SoundCache cache(1000, 1, 2);
  const AudioClip kept = Clip("kept");
  std::optional<AudioClip> gone = Clip("gone");
  const CachedSound* goneSound = cache.Get(*gone, 1).sound;
  const CachedSound* keptSound = cache.Get(kept, 1).sound;
  gone.reset();

  // Gone, but still playing: it stays (its samples are the cache's own copy).
  cache.Trim([&](const CachedSound& s) { return &s == goneSound; });
  EXPECT_EQ(cache.Size(), 2u);
  cache.Trim(kNoneInUse);
  EXPECT_EQ(cache.Size(), 1u);

  const AudioClip b = Clip("b");
  const AudioClip c = Clip("c");
  cache.Get(b, 1);
  cache.Get(kept, 1);  // now used more recently than b
  cache.Get(c, 1);
  cache.Trim(kNoneInUse);
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_FALSE(cache.Get(kept, 1).made);
  EXPECT_EQ(cache.Get(kept, 1).sound, keptSound);
  EXPECT_FALSE(cache.Get(c, 1).made);
  EXPECT_TRUE(cache.Get(b, 1).made);

  // Everything in use: over the capacity rather than cut a sound that plays.
  cache.Trim([](const CachedSound&) { return true; });
  EXPECT_EQ(cache.Size(), 3u);
}

}  // namespace
}  // namespace platform
