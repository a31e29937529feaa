#include "platform/ui/widgets.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace platform {

void Button::Click() {
  if (interactable && IsActiveAndEnabled()) onClick.Invoke();
}

float Slider::NormalizedValue() const {
  const float range = maxValue - minValue;
  return range > 0 ? (value_ - minValue) / range : 0.0f;
}

void Slider::SetValue(float value) {
  const float clamped = std::clamp(value, minValue, std::max(minValue, maxValue));
  const bool changed = clamped != value_;
  value_ = clamped;
  Place();
  if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetMaxValue(float max) {
  maxValue = max;
  SetValue(value_);
}

void Slider::SetHandleRect(RectTransform* handle) {
  handleRect = handle;
  Place();
}

void Slider::Place() {
  const float t = NormalizedValue();
  if (fillRect) {
    fillRect->anchorMin = {0, 0};
    fillRect->anchorMax = {t, 1};
    fillRect->sizeDelta = {0, 0};
    fillRect->anchoredPosition = {0, 0};
  }
  if (handleRect) {
    handleRect->anchorMin = {t, handleRect->anchorMin.y};
    handleRect->anchorMax = {t, handleRect->anchorMax.y};
    handleRect->anchoredPosition = {0, handleRect->anchoredPosition.y};
  }
}

}  // namespace platform
