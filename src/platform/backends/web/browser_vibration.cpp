/*
 * Turns a haptic pattern into on and off times and passes them to the browser's vibration call,
 * then to the page's onVibrate hook if it has one.
 */
#include "platform/backends/web/browser_vibration.h"

#include <emscripten/emscripten.h>

// Trailing zeros are padding and are cut: 20, 0, 0, 0, 0 becomes [20], and 50, 80, 50, 0, 0
// becomes [50, 80, 50]. The first number stays even when it is 0.
EM_JS(void, quillop_vibrate, (int on1, int off1, int on2, int off2, int on3), {
  if (typeof navigator === "undefined" || typeof navigator.vibrate !== "function") return;
  const pulses = [on1, off1, on2, off2, on3];
  while (pulses.length > 1 && pulses[pulses.length - 1] === 0) pulses.pop();
  try {
    navigator.vibrate(pulses);
  } catch (e) {
  }
  if (Module.onVibrate) Module.onVibrate(pulses);
});

namespace platform {

namespace {

// On, off, on... in milliseconds; at most three pulses.
struct VibrationPulses {
  int on1, off1, on2, off2, on3;
};

VibrationPulses PulsesOf(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::LIGHT_IMPACT: return {10, 0, 0, 0, 0};
    case HapticPattern::MEDIUM_IMPACT: return {20, 0, 0, 0, 0};
    case HapticPattern::HEAVY_IMPACT: return {40, 0, 0, 0, 0};
    case HapticPattern::SUCCESS: return {15, 60, 15, 60, 30};
    case HapticPattern::FAILURE: return {50, 80, 50, 0, 0};
  }
  return {0, 0, 0, 0, 0};
}

}  // namespace

void VibratePattern(HapticPattern pattern) {
  const VibrationPulses p = PulsesOf(pattern);
  quillop_vibrate(p.on1, p.off1, p.on2, p.off2, p.on3);
}

}  // namespace platform
