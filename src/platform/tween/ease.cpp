/*
 * Turns a tween's progress into its eased fraction. Evaluate settles the two ends itself and hands
 * everything strictly between them to Curve, which picks the formula. The power and bounce curves
 * share helpers; the others are written out in place. In-out curves use one formula below 0.5 and
 * another from there on, and the two halves meet at 0.5.
 */
#include "platform/tween/ease.h"

#include <cmath>

#include "platform/core/math.h"

namespace platform {

namespace {

// Sets how far the Back curves overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// A factor on the angle, not a length of time: the sine is fed 10t times this, so one full wave
// takes 0.3 of the progress. The in-out version below uses 20t, giving a wave every 0.225.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;

// Plain repeated multiplication, so a negative base keeps its sign for odd n, as OutBack's cubic
// term needs. An n of 1 gives t back.
float Power(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1.0f - Power(1.0f - t, n); }
float InOutPower(float t, int n) {
  // The factor 2^(n-1) brings this half to exactly 0.5 at the middle. For n = 2, t = 0.25 gives 2
  // * 0.0625 = 0.125, and the other half mirrors it with 0.875 at t = 0.75.
  if (t < 0.5f) return Power(2.0f, n - 1) * Power(t, n);
  return 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas that meet at height 1. Since n equals d * d, the first reaches 1 at t = 1/d; the
// second is centred on 1.5/d, where it drops to 0.75, and is back at 1 by 2/d. Changing n, d or an
// offset alone would make the curve jump at a join.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // Gives about 0.001 rather than 0 at t = 0; Evaluate's fixed ends hide that gap here and in
    // the other Expo curves.
    case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - Power(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1.0f + (kBack + 1.0f) * Power(t - 1.0f, 3) + kBack * Power(t - 1.0f, 2);
    case Ease::InOutBack:
      return t < 0.5f
                 ? (Power(2.0f * t, 2) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f
                 : (Power(2.0f * t - 2.0f, 2) *
                        ((kBackInOut + 1.0f) * (2.0f * t - 2.0f) + kBackInOut) +
                    2.0f) /
                       2.0f;
    case Ease::InElastic:
      return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticPeriod) + 1.0f;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) *
                          std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod)) /
                            2.0f
                      : (std::exp2(-20.0f * t + 10.0f) *
                         std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod)) /
                                2.0f +
                            1.0f;
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs the bounce at double speed and half height: t = 0.25 gives (1 -
      // OutBounce(0.5)) / 2, about 0.117.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that is no named Ease, which then acts as linear.
  return t;
}

}  // namespace

// NaN progress gives 0, because the first test is negated. The square roots in Curve rely on t
// staying within 0 to 1.
float Evaluate(Ease ease, float t) {
  // Exact ends for every curve, so a finished tween sits exactly on its end value.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Curve(ease, t);
}

}  // namespace platform
