#pragma once

#include <array>
#include <string>

#include "platform/core/math.h"
#include "platform/data/data_fields.h"
#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace platform {

class RectTransform;

// A filled rectangle (its object's RectTransform) in one colour, with a picture by name
// (a file under the asset root's pictures/ folder) when one is given.
class Image final : public Component {
 public:
  Color color{1, 1, 1, 1};
  std::string sprite;
};

enum class TextAlignment { LEFT, CENTER, RIGHT };
constexpr auto EnumEntries(TextAlignment) {
  return std::array{EnumEntry<TextAlignment>{"LEFT", TextAlignment::LEFT},
                    EnumEntry<TextAlignment>{"CENTER", TextAlignment::CENTER},
                    EnumEntry<TextAlignment>{"RIGHT", TextAlignment::RIGHT}};
}

// A text label, drawn in its object's rectangle, wrapped to its width.
class Text final : public Component {
 public:
  std::string text;
  float fontSize = 28;
  Color color{0, 0, 0, 1};
  TextAlignment alignment = TextAlignment::CENTER;
};

// A pressable rectangle. Clicks reach onClick only while the button is interactable and its
// object is active; they arrive through the UI's hit test (UiInput), from a pointer or a bot.
class Button final : public Component {
 public:
  bool interactable = true;
  ListenerList<> onClick;

  // Delivers a click as the hit test would; ignored when not interactable.
  void Click();
};

// A value between a minimum and a maximum, drawn as a bar. The fill rectangle, if any,
// stretches from the bar's left end to the value; the handle rectangle, if any, is anchored
// at the value's position along the bar.
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  ListenerList<float> onValueChanged;

  float Value() const { return value_; }
  // Clamped into [minValue, maxValue]; moves the fill and the handle.
  void SetValue(float value);
  // The value as a share of the range, 0..1.
  float NormalizedValue() const;
  void SetHandleRect(RectTransform* handle);
  void SetMaxValue(float max);

 protected:
  void Awake() override { Place(); }

 private:
  void Place();
  float value_ = 0;
};

}  // namespace platform
