#include "game/runner/scenario_progress_view.h"

#include <string>

#include "platform/ui/widgets.h"

namespace Zorvik::Quillop {

void ScenarioProgressView::Show(const ScenarioChangeEventArgs& change) {
  if (currentIcon) currentIcon->sprite = change.currentIcon;
  if (nextIcon) nextIcon->sprite = change.nextIcon;
  if (progress) progress->text = std::to_string(change.index) + "/" + std::to_string(change.levelBetweenScenarios);
}

}  // namespace Zorvik::Quillop
