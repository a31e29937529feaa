/*
 * Samples the pointer in Update and derives drag values from three stored positions: start, last
 * and current. The getters only read these, so they show the state as of the latest Update.
 * Results are fractions of the screen: 108 pixels across a width of 1080 give 0.1.
 */
#include "framework/movement/touch_input_manager.h"

#include <cmath>

#include "platform/app/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/render/screen.h"

namespace Zorvik {
namespace {

constexpr float kMinDirectionLength = 0.00001f;

// A screen side of 0 pixels gives 0 rather than a division by zero.
float PerPixels(float value, int pixels) { return pixels > 0 ? value / static_cast<float>(pixels) : 0.0f; }

platform::Vec2 OverScreen(platform::Vec2 pixels) {
  const platform::Screen& screen = platform::Engine::Current().GetScreen();
  return {PerPixels(pixels.x, screen.width), PerPixels(pixels.y, screen.height)};
}

}  // namespace

void TouchInputManager::Update() {
  const platform::PointerInput& pointer = platform::Engine::Current().Pointer();
  if (pointer.WentDown() || started) {
    // Setting all three together makes the first delta of a press 0 instead of a jump from the
    // previous touch.
    startMousePosition = currentMousePosition = lastMousePosition = pointer.Position();
  } else if (pointer.Held()) {
    lastMousePosition = currentMousePosition;
    currentMousePosition = pointer.Position();
  } else if (pointer.WentUp()) {
    currentMousePosition = lastMousePosition = {};
  }
  started = false;
}

platform::Vec2 TouchInputManager::Delta() const { return OverScreen(currentMousePosition - lastMousePosition); }

platform::Vec2 TouchInputManager::Direction() const {
  const platform::Vec2 d = Delta();
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // A delta this short has no usable direction, and dividing by a length of 0 would not give a
  // finite number.
  return length > kMinDirectionLength ? d * (1.0f / length) : platform::Vec2{};
}

platform::Vec3 TouchInputManager::DeltaSinceStartTouch() const {
  const platform::Vec2 d = OverScreen(currentMousePosition - startMousePosition);
  return {d.x, d.y, 0};
}

}  // namespace Zorvik
