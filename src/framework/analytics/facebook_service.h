#pragma once

#include <string_view>

#include "framework/core/service_attribute.h"
#include "framework/core/service_interfaces.h"
#include "platform/sdk/app_event_parameters.h"

namespace Zorvik {

// The social-network SDK behind one service. The SDK is initialised when the service is
// constructed; app events are sent only while the SDK reports itself initialised, so after a
// failed initialisation they are dropped without a word.
class FacebookService : public IService, public IInitializer {
 public:
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SINGLE};

  FacebookService();

  // Initialises the SDK (or, when it already is, activates the app and waits one frame) and
  // ends once the SDK has answered.
  platform::Routine Initialize() override;

  void SendCustom(std::string_view evtName, const platform::AppEventParameters& parameters, float sumValue);
  // "fb_mobile_level_achieved" with "level" (32-bit integer) then "score" (32-bit float).
  void LevelCompleted(int level, float score);

 private:
  void Init();
  // The one completion of every initialisation: logs the outcome and activates the app.
  static void OnInitComplete();
};

}  // namespace Zorvik
