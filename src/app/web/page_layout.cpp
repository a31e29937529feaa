#include "app/web/page_layout.h"

#include <nlohmann/json.hpp>

#include "app/controls/runner_player.h"
#include "app/controls/scene_controls.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"

namespace quillop::app {

namespace {

nlohmann::json Where(const platform::Button* button, int width, int height) {
  if (!button || width <= 0 || height <= 0) return nullptr;
  const platform::Vec2 centre = platform::UiInput::ScreenCenter(*button);
  return {{"x", centre.x / static_cast<float>(width)}, {"y", 1.0f - centre.y / static_cast<float>(height)}};
}

}  // namespace

std::string PageLayout(const platform::Scene* scene, int screenWidth, int screenHeight) {
  if (!scene) return R"({"state":"LOADING"})";
  SceneControls controls;
  controls.Look(*scene);
  const platform::GameObject* player = FindRunnerPlayer(*scene);
  return nlohmann::json{{"player", player ? nlohmann::json(player->GetTransform().Position().x) : nullptr},{"state", std::string(platform::EnumName(controls.State()))},
                        {"window", Where(controls.WindowControl(), screenWidth, screenHeight)},
                        {"answer1", Where(controls.Answer(1), screenWidth, screenHeight)},
                        {"answer2", Where(controls.Answer(2), screenWidth, screenHeight)},
                        {"right", controls.RightAnswer()}}
      .dump();
}

}  // namespace quillop::app
