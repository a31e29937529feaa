/*
 * Records each accepted call as one JSON object and holds back the end of an initialisation until
 * the next pump. Init only logs and queues its callback; Pump sets the initialised flag and runs
 * the queue. ActivateApp and LogAppEvent throw, and record nothing, until that flag is set.
 */
#include "platform/sdk/social_sdk.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace platform {

SocialSdk::SocialSdk(SdkRecordLog log) : log_(std::move(log)) {}

void SocialSdk::Init(InitDelegate onInitComplete) {
  log_.Write({{"call", "Init"}});
  pending_.push_back(std::move(onInitComplete));
}

void SocialSdk::Pump() {
  if (pending_.empty()) return;
  // Taken out first, so a completion may start another initialisation (or pump) safely.
  std::vector<InitDelegate> due;
  due.swap(pending_);
  for (InitDelegate& completion : due) {
    // Set before the callback runs, so the callback may already log events. A simulated failure
    // only skips this step: an SDK initialised earlier stays so.
    if (!failInit_) initialized_ = true;
    if (completion) completion();
  }
}

void SocialSdk::ActivateApp() {
  RequireInitialized("ActivateApp");
  log_.Write({{"call", "ActivateApp"}});
}

void SocialSdk::LogAppEvent(std::string_view logEvent, std::optional<float> valueToSum,
                            const AppEventParameters& parameters) {
  RequireInitialized("LogAppEvent");
  // Made an object at once, so an event without parameters is written with {} rather than null.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) {
    values[key] = std::visit(
        [](auto v) -> nlohmann::ordered_json {
          if constexpr (std::is_same_v<decltype(v), float>) {
            return JsonFloat(v);
          } else {
            return v;
          }
        },
        value);
  }
  nlohmann::ordered_json record{{"call", "LogAppEvent"}, {"logEvent", logEvent}};
  if (valueToSum) record["valueToSum"] = JsonFloat(*valueToSum);
  record["parameters"] = std::move(values);
  log_.Write(std::move(record));
}

void SocialSdk::RequireInitialized(std::string_view call) const {
  if (!initialized_) throw std::logic_error("social SDK: " + std::string(call) + " before the SDK is initialised");
}

}  // namespace platform
