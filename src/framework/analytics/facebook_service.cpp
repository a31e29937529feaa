#include "framework/analytics/facebook_service.h"

#include <cstdint>
#include <memory>

#include "platform/app/engine.h"
#include "platform/app/debug_log.h"
#include "platform/sdk/sdk_layers.h"

namespace Zorvik {

namespace {
platform::SocialSdk& Social() { return platform::Engine::Current().Sdks().Social(); }
}  // namespace

FacebookService::FacebookService() { Init(); }

void FacebookService::Init() {
  platform::SocialSdk& sdk = Social();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init(&FacebookService::OnInitComplete);
}

void FacebookService::OnInitComplete() {
  platform::SocialSdk& sdk = Social();
  if (sdk.IsInitialized()) {
    platform::Engine::Current().Debug().Log("Facebook SDK init OK");
    sdk.ActivateApp();
  } else {
    platform::Engine::Current().Debug().Log("Failed to Initialize the Facebook SDK");
  }
}

platform::Routine FacebookService::Initialize() {
  // Shared with the completion, which may run after this routine has been stopped.
  auto isLoaded = std::make_shared<bool>(false);
  if (Social().IsInitialized()) {
    Social().ActivateApp();
    co_await platform::NextFrame{};
    co_return;
  }
  Social().Init([isLoaded] {
    OnInitComplete();
    *isLoaded = true;
  });
  // The flag outlives the wait in this frame. A plain pointer, as GCC 12 destroys a
  // non-trivial temporary of a co_await expression twice.
  co_await platform::WaitUntil{[flag = isLoaded.get()] { return *flag; }};
}

void FacebookService::SendCustom(std::string_view evtName, const platform::AppEventParameters& parameters,
                                 float sumValue) {
  platform::SocialSdk& sdk = Social();
  if (!sdk.IsInitialized()) return;
  sdk.LogAppEvent(evtName, sumValue, parameters);
}

void FacebookService::LevelCompleted(int level, float score) {
  platform::AppEventParameters parameters;
  parameters.Add("level", static_cast<std::int32_t>(level));
  parameters.Add("score", score);
  SendCustom("fb_mobile_level_achieved", parameters, 1.0f);
}

}  // namespace Zorvik
