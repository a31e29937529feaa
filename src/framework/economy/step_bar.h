#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace platform {
class Template;
class Transform;
}  // namespace platform

namespace Zorvik {

// What a step of a bar offers.
class IActionable {
 public:
  virtual ~IActionable() = default;
  virtual bool IsActive() const = 0;
  virtual void Active() = 0;
  virtual void Select() = 0;
};

// One step: lighting and selecting it raise lists that the scene data fills.
class StepItem : public platform::Component, public IActionable {
 public:
  platform::ListenerList<> onActive;
  platform::ListenerList<> onSelect;

  bool IsActive() const override { return isActive_; }
  // Lights the step (again, if it already is) and tells onActive.
  void Active() override;
  void Select() override { onSelect.Invoke(); }

 private:
  bool isActive_ = false;
};

// A row of steps built at run time from a step template, lit by count or selected by index.
class StepBar : public platform::Component {
 public:
  std::shared_ptr<const platform::Template> stepTemplate;
  platform::Transform* parent = nullptr;
  bool setup = false;
  std::vector<IActionable*> steps;

  const std::vector<IActionable*>& Steps() const { return steps; }
  // Builds `amount` steps, once; later calls do nothing.
  void Setup(int amount);
  // Lights the first `amount` steps not lit yet.
  void Active(int amount);
  void Select(int index);
};

}  // namespace Zorvik
