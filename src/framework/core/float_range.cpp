#include "framework/core/float_range.h"

#include "platform/app/engine.h"
#include "platform/random/random.h"

namespace Zorvik {

float FloatRange::GetRandom() const {
  // The upper end is max + 0.1 by design of the range's users.
  return platform::Engine::Current().GetRandom().Range(min, max + 0.1f);
}

}  // namespace Zorvik
