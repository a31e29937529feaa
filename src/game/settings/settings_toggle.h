#pragma once

#include <array>

#include "platform/data/data_fields.h"
#include "platform/scene/component.h"

namespace platform {
class GameObject;
}

namespace Zorvik::Quillop {

enum class Setting { SOUND, HAPTICS };

constexpr auto EnumEntries(Setting) {
  return std::array{platform::EnumEntry<Setting>{"SOUND", Setting::SOUND},
                    platform::EnumEntry<Setting>{"HAPTICS", Setting::HAPTICS}};
}

// A settings control: of its two buttons, it shows the one that matches the stored setting
// (onButton while sound or haptics are on), and pressing one switches the setting and the
// buttons. The sound goes through the scene's sound manager, so playing sounds fall silent
// at once; both settings are stored.
class SettingsToggle : public platform::Component {
 public:
  Setting setting = Setting::SOUND;
  platform::GameObject* onButton = nullptr;
  platform::GameObject* offButton = nullptr;

  void TurnOn() { Set(true); }
  void TurnOff() { Set(false); }
  bool IsOn() const;

 protected:
  void Awake() override;

 private:
  void Set(bool on);
  void Show(bool on);
};

}  // namespace Zorvik::Quillop
