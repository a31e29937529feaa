/*
 * Builds the fixed list of four voices anew on each call, slt first.
 */
#include "platform/tts/standard_voices.h"

namespace platform {

std::vector<Voice> StandardVoices() {
  return {{"slt", "en", Gender::Female},
          {"kal", "en", Gender::Male},
          {"awb", "en", Gender::Male},
          {"rms", "en", Gender::Male}};
}

}  // namespace platform
