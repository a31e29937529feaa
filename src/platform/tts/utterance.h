#pragma once

#include <cstdint>

namespace platform {

// Names one Speak call. Ids count up from 1 per backend; kNoUtterance means nothing is spoken.
using UtteranceId = std::uint64_t;
inline constexpr UtteranceId kNoUtterance = 0;

// Why an utterance finished: it was spoken to the end, or cut off by Stop, StopAll or
// Shutdown.
enum class UtteranceEnd { Completed, Stopped };

}  // namespace platform
