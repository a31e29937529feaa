/*
 * Records publisher calls, keeps the current stage number and manages one no-connection pop-up
 * shared by its callers. Stage and show calls throw before recording or changing anything if the
 * SDK is not started.
 */
#include "platform/sdk/publisher_sdk.h"

#include <stdexcept>

#include "platform/store/saturating_add.h"

namespace platform {

PublisherSdk::PublisherSdk(SdkRecordLog log) : log_(std::move(log)) {}

void PublisherSdk::OverrideLevel(std::int32_t level) {
  RequireStarted("OverrideLevel");
  stage_ = level;
  log_.Write({{"call", "OverrideLevel"}, {"level", level}});
}

void PublisherSdk::StartStage() {
  RequireStarted("StartStage");
  log_.Write({{"call", "StartStage"}, {"stage", stage_}});
}

void PublisherSdk::CompleteStage(int levelSize, int score) {
  RequireStarted("CompleteStage");
  // Written before the stage moves on, so the record names the stage just completed: at stage 5
  // with levelSize 3 it says 5, and the next stage is 8.
  log_.Write({{"call", "CompleteStage"}, {"levelSize", levelSize}, {"score", score}, {"stage", stage_}});
  // A stage counter set from a stored level at the top of the range stays there.
  stage_ = SaturatingAdd(stage_, levelSize);
}

void PublisherSdk::FailStage(int score) {
  RequireStarted("FailStage");
  log_.Write({{"call", "FailStage"}, {"score", score}, {"stage", stage_}});
}

void PublisherSdk::ShowNoConnectionPopup(CloseCallback onClose, std::optional<std::string> bodyText) {
  RequireStarted("ShowNoConnectionPopup");
  nlohmann::ordered_json record{{"call", "ShowNoConnectionPopup"}};
  if (bodyText) record["bodyText"] = *bodyText;
  log_.Write(std::move(record));
  // Queued even when the pop-up is already open, so one close answers every waiting caller. The
  // presenter runs only for the request that opens it; a later body text is just logged.
  if (onClose) waitingForClose_.push_back(std::move(onClose));
  if (popupOpen_) return;
  popupOpen_ = true;
  if (presenter_) presenter_(bodyText);
}

void PublisherSdk::ClosePopup() {
  if (!popupOpen_) return;
  // Cleared before the callbacks run, so one that shows the pop-up again really opens it.
  popupOpen_ = false;
  log_.Write({{"call", "NoConnectionPopupClosed"}});
  // Taken out first: a callback may show the pop-up again, and waits for that close.
  std::vector<CloseCallback> due;
  due.swap(waitingForClose_);
  for (CloseCallback& callback : due) callback();
}

void PublisherSdk::RequireStarted(std::string_view call) const {
  if (!started_) throw std::logic_error("publisher SDK: " + std::string(call) + " before the SDK is started");
}

}  // namespace platform
