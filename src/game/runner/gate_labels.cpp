#include "game/runner/gate_labels.h"

#include <cmath>
#include <string>

#include "framework/economy/multiplier.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"

namespace Zorvik::Quillop {

namespace {
constexpr int kFramesBetweenSearches = 30;
}  // namespace

void GateLabels::Update() {
  if (gates_.empty() && --framesToSearch_ <= 0) {
    framesToSearch_ = kFramesBetweenSearches;
    for (const auto* gate : GetScene().FindObjectsOfType<Zorvik::Brimtok::Multiplier>()) gates_.emplace_back(gate);
  }
  shown_.resize(labels.size());
  const platform::Camera* camera = platform::Camera::Main();
  std::size_t next = 0;
  if (camera && canvas) {
    // Nearest first: the gates are few, so a pass per label is cheap.
    const platform::Vec3 eye = camera->GetTransform().Position();
    float after = -1;
    while (next < labels.size()) {
      const Zorvik::Brimtok::Multiplier* best = nullptr;
      float bestDistance = 0;
      platform::Vec3 bestViewport;
      for (const auto& ref : gates_) {
        const auto* gate = ref.Get();
        if (!gate || !gate->IsActiveAndEnabled()) continue;
        const platform::Vec3 at = gate->GetTransform().Position() + platform::Vec3{0, height, 0};
        const float distance = at.z - eye.z;
        const platform::Vec3 v = camera->WorldToViewportPoint(at);
        if (distance <= after || v.z <= 0 || v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) continue;
        if (!best || distance < bestDistance) best = gate, bestDistance = distance, bestViewport = v;
      }
      if (!best) break;
      after = bestDistance;
      platform::Text* label = labels[next];
      auto* rect = label->GetGameObject().GetComponent<platform::RectTransform>();
      const platform::Vec2 at = canvas->ViewportToCanvas({bestViewport.x, bestViewport.y});
      if (rect && CoversShown(at, rect->sizeDelta, next)) continue;
      Shown& shown = shown_[next];
      if (shown.gate != best || shown.value != best->Value()) {
        shown = {best, best->Value()};
        label->text = "\u00d7" + std::to_string(best->Value());
      }
      if (rect) rect->anchoredPosition = at;
      label->GetGameObject().SetActive(true);
      ++next;
    }
  }
  for (; next < labels.size(); ++next) {
    labels[next]->GetGameObject().SetActive(false);
    shown_[next] = {};
  }
}

bool GateLabels::CoversShown(platform::Vec2 at, platform::Vec2 size, std::size_t shownCount) const {
  for (std::size_t i = 0; i < shownCount; ++i) {
    const auto* rect = labels[i]->GetGameObject().GetComponent<platform::RectTransform>();
    if (!rect) continue;
    const platform::Vec2 apart = rect->anchoredPosition - at;
    if (std::fabs(apart.x) < (rect->sizeDelta.x + size.x) * 0.5f && std::fabs(apart.y) < (rect->sizeDelta.y + size.y) * 0.5f) {
      return true;
    }
  }
  return false;
}

}  // namespace Zorvik::Quillop
