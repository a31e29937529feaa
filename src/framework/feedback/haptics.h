#pragma once

#include <memory>

#include "framework/core/service_attribute.h"

namespace Zorvik {

class UserConfigService;

// Plays the five haptic kinds through the device's haptics and keeps its switch in step with
// the player's stored setting. It does not test the setting itself: while the device's switch
// is off, the device plays nothing.
class Haptics : public IService {
 public:
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SINGLE};

  // Applies the stored setting to the device.
  Haptics();

  // Switches the device's haptics on or off, then stores the setting.
  void SetActive(bool active);
  void Heavy();
  void Medium();
  void Light();
  void Success();
  void Failure();

  std::shared_ptr<UserConfigService> userConfigService;
};

}  // namespace Zorvik
