#include "game/crowd/voice_choice.h"

namespace Zorvik::Quillop {

std::optional<platform::Voice> ChooseVoice(const std::vector<platform::Voice>& voices, platform::Gender gender) {
  if (const platform::Voice* match = platform::FindVoice(voices, "en", gender)) return *match;
  if (const platform::Voice* fallback = platform::FindVoice(voices, "en")) return *fallback;
  return std::nullopt;
}

}  // namespace Zorvik::Quillop
