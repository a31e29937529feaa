#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class AudioClip;

// The sound of `clip` played at `pitch` (a playback-rate factor; below 0 it runs backwards),
// as 16-bit samples for a device of `rate` frames a second and `channels` channels: a pitch
// of 2 gives half the frames, as the clip then ends twice as soon. Pitch 0 stands still and
// has no sound to give; it, a NaN pitch and a rate or channel count below 1 are refused.
std::vector<std::int16_t> ConvertClip(const AudioClip& clip, float pitch, int rate, int channels);

}  // namespace platform
