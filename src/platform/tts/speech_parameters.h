#pragma once

#include <string_view>

namespace platform {

// How fast, how high and how loud a line is spoken; 1, 1, 1 is the voice as it comes.
struct SpeechParameters {
  // Speaking rate: 2 speaks twice as fast (half the length).
  static constexpr float kMinRate = 0.25f, kMaxRate = 4.0f;
  // Pitch factor on the voice's own mean pitch (and its spread): 2 is an octave up.
  static constexpr float kMinPitch = 0.5f, kMaxPitch = 2.0f;
  // Loudness, 0 silent to 1 full scale.
  static constexpr float kMinVolume = 0.0f, kMaxVolume = 1.0f;

  float rate = 1.0f;
  float pitch = 1.0f;
  float volume = 1.0f;

  // Each value clamped into its range above; a NaN is a programming error and throws
  // std::invalid_argument.
  static SpeechParameters Clamped(float rate, float pitch, float volume);
};

// Whether a text has anything to say: text that is empty or only white space is not spoken.
bool IsSpeakable(std::string_view text);

}  // namespace platform
