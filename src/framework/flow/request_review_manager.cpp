#include "framework/flow/request_review_manager.h"

#include <stdexcept>

#include "framework/core/service_container.h"
#include "framework/data/player_services.h"

namespace Zorvik {

void RequestReviewManager::Awake() { requestService = ServiceContainer::Instance().GetSingle<RequestReviewService>(); }

void RequestReviewManager::Request() {
  // Before Awake there is no service yet; calling through nothing would crash.
  if (!requestService) throw std::logic_error("RequestReviewManager.Request before it was created in the scene");
  requestService->RequestReview(minLevel);
}

}  // namespace Zorvik
