#pragma once

#include <array>
#include <cstdint>

#include "platform/data/data_fields.h"

namespace platform {

// The standard easing curves (Robert Penner's set): each maps the progress of a tween,
// 0 to 1, to the fraction of the way from its start value to its end value.
enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The ease of a tween that sets none: quick at first, settling gently at its end value.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The ease of a punch tween that sets none. The punch curve already decays towards the start;
// a linear ease keeps its vibrations evenly spaced over the duration.
inline constexpr Ease kDefaultPunchEase = Ease::Linear;

// The eased fraction at progress `t`. Progress is clamped to 0..1, and every curve gives
// exactly 0 at 0 and exactly 1 at 1; Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

// The names scene data uses for eases ("OutQuad", "InOutBack", ...).
constexpr auto EnumEntries(Ease) {
  using E = EnumEntry<Ease>;
  return std::array{
      E{"Linear", Ease::Linear},
      E{"InSine", Ease::InSine}, E{"OutSine", Ease::OutSine}, E{"InOutSine", Ease::InOutSine},
      E{"InQuad", Ease::InQuad}, E{"OutQuad", Ease::OutQuad}, E{"InOutQuad", Ease::InOutQuad},
      E{"InCubic", Ease::InCubic}, E{"OutCubic", Ease::OutCubic},
      E{"InOutCubic", Ease::InOutCubic},
      E{"InQuart", Ease::InQuart}, E{"OutQuart", Ease::OutQuart},
      E{"InOutQuart", Ease::InOutQuart},
      E{"InQuint", Ease::InQuint}, E{"OutQuint", Ease::OutQuint},
      E{"InOutQuint", Ease::InOutQuint},
      E{"InExpo", Ease::InExpo}, E{"OutExpo", Ease::OutExpo}, E{"InOutExpo", Ease::InOutExpo},
      E{"InCirc", Ease::InCirc}, E{"OutCirc", Ease::OutCirc}, E{"InOutCirc", Ease::InOutCirc},
      E{"InBack", Ease::InBack}, E{"OutBack", Ease::OutBack}, E{"InOutBack", Ease::InOutBack},
      E{"InElastic", Ease::InElastic}, E{"OutElastic", Ease::OutElastic},
      E{"InOutElastic", Ease::InOutElastic},
      E{"InBounce", Ease::InBounce}, E{"OutBounce", Ease::OutBounce},
      E{"InOutBounce", Ease::InOutBounce},
  };
}

}  // namespace platform
