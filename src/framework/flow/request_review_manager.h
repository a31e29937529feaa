#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Zorvik {

class RequestReviewService;

// Asks the review service to record the request, from scene data.
class RequestReviewManager : public platform::Component {
 public:
  int minLevel = 3;
  std::shared_ptr<RequestReviewService> requestService;

  void Request();

 protected:
  void Awake() override;
};

}  // namespace Zorvik
