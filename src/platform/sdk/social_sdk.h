#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/sdk/app_event_parameters.h"
#include "platform/sdk/sdk_record_log.h"

// Our local stand-in for the social-network SDK. Each call is one record, one JSON object
// a line in <data-dir>/analytics/social.jsonl:
//   {"call":"Init"}
//   {"call":"ActivateApp"}
//   {"call":"LogAppEvent","logEvent":"fb_mobile_level_achieved","valueToSum":1.0,
//    "parameters":{"level":3,"score":12.9}}
// "valueToSum" is present only when one was given. "parameters" keeps the order in which
// they were added; an integer prints without a point and a float always with one (3, 3.0),
// so each value's type can be read from the line.

namespace platform {

class SocialSdk {
 public:
  using InitDelegate = std::function<void()>;

  explicit SocialSdk(SdkRecordLog log);

  bool IsInitialized() const { return initialized_; }

  // Starts the initialisation. It completes on the main thread at the next Pump() (the
  // engine pumps at the start of every frame, so one frame after this call): the SDK is then
  // initialised, unless a failure is simulated, and `onInitComplete` runs.
  void Init(InitDelegate onInitComplete);
  // Runs the initialisations started before this call. One started from a completion
  // completes at the following Pump().
  void Pump();

  // Both need an initialised SDK; calling them before is an error of the caller.
  void ActivateApp();
  void LogAppEvent(std::string_view logEvent, std::optional<float> valueToSum,
                   const AppEventParameters& parameters);

  // While set, initialisations complete with the SDK still not initialised.
  void SimulateInitFailure(bool fail) { failInit_ = fail; }

  const std::vector<nlohmann::ordered_json>& Records() const { return log_.Records(); }
  const SdkRecordLog& Log() const { return log_; }

 private:
  void RequireInitialized(std::string_view call) const;

  SdkRecordLog log_;
  std::vector<InitDelegate> pending_;
  bool initialized_ = false;
  bool failInit_ = false;
};

}  // namespace platform
