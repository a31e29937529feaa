/*
 * Turns a whole clip into device samples in one pass of the resampler, with the pitch folded into
 * the step. A negative pitch reverses the frames first, and from there only its size counts.
 */
#include "platform/audio/clip_conversion.h"

#include <cmath>
#include <span>
#include <stdexcept>

#include "platform/audio/audio_clip.h"
#include "platform/audio/linear_resampler.h"

namespace platform {

std::vector<std::int16_t> ConvertClip(const AudioClip& clip, float pitch, int rate, int channels) {
  if (!std::isfinite(pitch) || pitch == 0) {
    throw std::invalid_argument("audio clip \"" + clip.Name() + "\": no sound at pitch " + std::to_string(pitch));
  }
  if (rate < 1) throw std::invalid_argument("audio device rate must be positive");
  std::span<const std::int16_t> samples = clip.Samples();
  std::vector<std::int16_t> reversed;
  if (pitch < 0) {
    // Backwards: the frames in reverse order, each frame's channels kept in place.
    const auto width = static_cast<std::size_t>(clip.Channels());
    reversed.reserve(samples.size());
    // Tests before it counts down, so three frames are visited as 2, 1, 0 and the unsigned index
    // stays in range.
    for (std::size_t frame = clip.Frames(); frame-- > 0;) {
      reversed.insert(reversed.end(), samples.begin() + frame * width, samples.begin() + (frame + 1) * width);
    }
    samples = reversed;
  }
  LinearResampler resampler;
  // A 44100 Hz clip at pitch 2 on a 48000 Hz device moves 88200 / 48000 = 1.8375 input frames per
  // output frame.
  resampler.Reset(clip.Channels(), channels, static_cast<double>(clip.SampleRate()) * std::fabs(pitch) / rate);
  std::vector<std::int16_t> out;
  out.reserve(static_cast<std::size_t>(std::ceil(clip.Length() * rate / std::fabs(pitch)) + 1) *
              static_cast<std::size_t>(channels));
  resampler.Process(samples, out);
  // With a step of 0.5, two input frames give three outputs in Process (at 0, 0.5 and 1); the
  // fourth, at 1.5, comes from here.
  resampler.Finish(out);
  return out;
}

}  // namespace platform
