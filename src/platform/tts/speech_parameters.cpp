/*
 * Checks speech input before synthesis: numbers are clamped into their ranges and blank text is
 * detected.
 */
#include "platform/tts/speech_parameters.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

float ClampChecked(float value, float low, float high, const char* what) {
  // Tested first because every comparison with NaN is false, so std::clamp could not bring it into
  // range. A rate of 9 becomes 4.
  if (std::isnan(value)) throw std::invalid_argument(std::string("speech ") + what + " is NaN");
  return std::clamp(value, low, high);
}

}  // namespace

SpeechParameters SpeechParameters::Clamped(float rate, float pitch, float volume) {
  return {ClampChecked(rate, kMinRate, kMaxRate, "rate"),
          ClampChecked(pitch, kMinPitch, kMaxPitch, "pitch"),
          ClampChecked(volume, kMinVolume, kMaxVolume, "volume")};
}

bool IsSpeakable(std::string_view text) {
  return text.find_first_not_of(" \t\n\r\f\v") != std::string_view::npos;
}

}  // namespace platform
