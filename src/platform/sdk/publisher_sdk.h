#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/sdk_record_log.h"

// Our local stand-in for the publisher's SDK: its stage progress and its no-connection
// pop-up. Each call is one record, one JSON object a line in
// <data-dir>/analytics/publisher.jsonl:
//   {"call":"OverrideLevel","level":3}
//   {"call":"StartStage","stage":3}
//   {"call":"CompleteStage","levelSize":1,"score":-1,"stage":3}
//   {"call":"FailStage","score":-1,"stage":3}
//   {"call":"ShowNoConnectionPopup"}                 ("bodyText" only when one was given)
//   {"call":"NoConnectionPopupClosed"}
// "stage" is the stage the SDK's own bookkeeping is on when the call is made: an override
// sets it, a completed stage moves it on by the level size.

namespace platform {

class PublisherSdk {
 public:
  using CloseCallback = std::function<void()>;
  // What a UI window needs to show the pop-up; it closes it through ClosePopup().
  using PopupPresenter = std::function<void(const std::optional<std::string>& bodyText)>;

  // The SDK starts itself with the app.
  explicit PublisherSdk(SdkRecordLog log);

  // Whether the SDK's core is up. Every call below needs it; calling them before is an
  // error of the caller.
  bool IsStarted() const { return started_; }
  // While set, the SDK reads as not started.
  void SimulateNotStarted(bool notStarted) { started_ = !notStarted; }

  void OverrideLevel(std::int32_t level);
  void StartStage();
  void CompleteStage(int levelSize = 1, int score = -1);
  void FailStage(int score = -1);
  std::int32_t CurrentStage() const { return stage_; }

  // Shows the pop-up; `onClose` runs once, when it is closed. While it is open another
  // request shows nothing new and its callback waits for the same close.
  void ShowNoConnectionPopup(CloseCallback onClose, std::optional<std::string> bodyText = std::nullopt);
  bool IsPopupOpen() const { return popupOpen_; }
  // Closes the open pop-up and runs each waiting callback once; with none open it does
  // nothing.
  void ClosePopup();
  // Called whenever the pop-up opens, so that a window can be shown for it.
  void SetPopupPresenter(PopupPresenter presenter) { presenter_ = std::move(presenter); }

  const std::vector<nlohmann::ordered_json>& Records() const { return log_.Records(); }
  const SdkRecordLog& Log() const { return log_; }

 private:
  void RequireStarted(std::string_view call) const;

  SdkRecordLog log_;
  PopupPresenter presenter_;
  std::vector<CloseCallback> waitingForClose_;
  std::int32_t stage_ = 1;
  bool started_ = true;
  bool popupOpen_ = false;
};

}  // namespace platform
