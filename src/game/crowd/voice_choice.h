#pragma once

#include <optional>
#include <vector>

#include "platform/tts/voice.h"

namespace Zorvik::Quillop {

// The first "en" voice of the gender, or else the first "en" voice; none when there is no
// "en" voice at all.
std::optional<platform::Voice> ChooseVoice(const std::vector<platform::Voice>& voices, platform::Gender gender);

}  // namespace Zorvik::Quillop
