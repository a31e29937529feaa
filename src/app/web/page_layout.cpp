#include "app/web/page_layout.h"

#include <nlohmann/json.hpp>

#include "app/controls/runner_player.h"
#include "app/controls/scene_controls.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"

namespace quillop::app {

namespace {

nlohmann::json Where(const platform::Button* button, int width, int height) {
  if (!button || width <= 0 || height <= 0) return nullptr;
  const platform::Vec2 centre = platform::UiInput::ScreenCenter(*button);
  return {{"x", centre.x / static_cast<float>(width)}, {"y", 1.0f - centre.y / static_cast<float>(height)}};
}

bool Drawn(const platform::GameObject& object) {
  if (const auto* image = object.GetComponent<platform::Image>(); image && image->IsActiveAndEnabled()) {
    return image->color.a > 0;
  }
  const auto* text = object.GetComponent<platform::Text>();
  return text && text->IsActiveAndEnabled() && !text->text.empty();
}

// Paths of the drawn UI rectangles that reach past the screen's edges by more than a pixel.
void CollectOutside(const platform::GameObject& object, bool onCanvas, float width, float height, nlohmann::json& out) {
  if (!object.ActiveInHierarchy()) return;
  onCanvas = onCanvas || object.GetComponent<platform::Canvas>() != nullptr;
  if (const auto* rect = object.GetComponent<platform::RectTransform>(); onCanvas && rect && Drawn(object)) {
    const platform::RectTransform::Rect r = rect->ScreenRect();
    constexpr float kSlack = 1;
    if (r.min.x < -kSlack || r.min.y < -kSlack || r.max.x > width + kSlack || r.max.y > height + kSlack) {
      out.push_back(object.Path());
    }
  }
  for (const auto& child : object.Children()) CollectOutside(*child, onCanvas, width, height, out);
}

}  // namespace

std::string PageLayout(const platform::Scene* scene, int screenWidth, int screenHeight) {
  if (!scene) return R"({"state":"LOADING"})";
  SceneControls controls;
  controls.Look(*scene);
  const platform::GameObject* player = FindRunnerPlayer(*scene);
  nlohmann::json outside = nlohmann::json::array();
  for (const auto& root : scene->Roots()) {
    CollectOutside(*root, false, static_cast<float>(screenWidth), static_cast<float>(screenHeight), outside);
  }
  return nlohmann::json{{"outside", std::move(outside)},{"player", player ? nlohmann::json(player->GetTransform().Position().x) : nullptr},{"state", std::string(platform::EnumName(controls.State()))},
                        {"window", Where(controls.WindowControl(), screenWidth, screenHeight)},
                        {"answer1", Where(controls.Answer(1), screenWidth, screenHeight)},
                        {"answer2", Where(controls.Answer(2), screenWidth, screenHeight)},
                        {"right", controls.RightAnswer()}}
      .dump();
}

}  // namespace quillop::app
