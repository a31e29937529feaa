/*
 * Builds a row of steps from a template and lights or selects them through IActionable. Setup has
 * to run first, because Active and Select check their argument against the steps it built.
 */
#include "framework/economy/step_bar.h"

#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/data/template.h"
#include "platform/scene/game_object.h"
#include "platform/data/scene_loader.h"

namespace Zorvik {

void StepItem::Active() {
  isActive_ = true;
  onActive.Invoke();
}

void StepBar::Setup(int amount) {
  if (setup) return;
  if (!stepTemplate || amount < 0) {
    throw std::invalid_argument("StepBar on \"" + GetGameObject().Path() + "\" needs a step template and a count >= 0");
  }
  platform::Engine& engine = platform::Engine::Current();
  steps.assign(static_cast<std::size_t>(amount), nullptr);
  for (int i = 0; i < amount; ++i) {
    platform::GameObject& clone = engine.Loader().Instantiate(GetScene(), *stepTemplate);
    clone.GetTransform().SetParent(parent ? parent : &GetTransform(), true);
    clone.GetTransform().SetLocalScale({1, 1, 1});
    clone.SetActive(true);
    // The list holds plain pointers to components owned by their cloned objects, so it is valid
    // only while those live.
    auto* step = clone.GetComponent<StepItem>();
    if (!step) throw std::runtime_error("the step template " + stepTemplate->File() + " has no StepItem");
    steps[static_cast<std::size_t>(i)] = step;
  }
  setup = true;
}

void StepBar::Active(int amount) {
  // A count may equal the size, unlike an index: a bar of 5 takes Active(0) to Active(5) but
  // Select(0) to Select(4).
  if (amount < 0 || static_cast<std::size_t>(amount) > steps.size()) {
    throw std::out_of_range("StepBar.Active(" + std::to_string(amount) + ") on a bar of " + std::to_string(steps.size()));
  }
  for (int i = 0; i < amount; ++i) {
    IActionable* step = steps[static_cast<std::size_t>(i)];
    // Steps already lit are skipped, so Active(3) after Active(2) raises onActive on the third
    // alone. A lower count turns none off.
    if (!step->IsActive()) step->Active();
  }
}

void StepBar::Select(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= steps.size()) {
    throw std::out_of_range("StepBar.Select(" + std::to_string(index) + ") on a bar of " + std::to_string(steps.size()));
  }
  steps[static_cast<std::size_t>(index)]->Select();
}

}  // namespace Zorvik
