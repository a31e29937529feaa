/*
 * Linear searches through a list of voices that return the first match, so list order decides
 * between voices that fit equally well.
 */
#include "platform/tts/voice.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

// The result points into `voices` and is valid only while that vector is neither changed nor
// destroyed.
const Voice* FindVoice(const std::vector<Voice>& voices, std::string_view culture) {
  auto found = std::find_if(voices.begin(), voices.end(),
                            [&](const Voice& v) { return v.culture == culture; });
  return found == voices.end() ? nullptr : &*found;
}

const Voice* FindVoice(const std::vector<Voice>& voices, std::string_view culture, Gender gender) {
  auto found = std::find_if(voices.begin(), voices.end(), [&](const Voice& v) {
    return v.culture == culture && v.gender == gender;
  });
  return found == voices.end() ? nullptr : &*found;
}

// Only the name is compared; a differing culture or gender does not prevent a match.
std::size_t IndexOfVoice(const std::vector<Voice>& voices, const Voice& voice) {
  auto found = std::find_if(voices.begin(), voices.end(),
                            [&](const Voice& v) { return v.name == voice.name; });
  if (found == voices.end()) {
    throw std::invalid_argument("no speech voice named '" + voice.name + "'");
  }
  return static_cast<std::size_t>(found - voices.begin());
}

}  // namespace platform
