#pragma once

#include <cstdint>
#include <string>

namespace Zorvik {

// A state of the player's animation controller: its name and the integer it is played by.
class IAnimatorState {
 public:
  virtual ~IAnimatorState() = default;
  virtual const std::string& Name() const = 0;
  virtual std::int32_t State() const = 0;
};

class AnimatorState final : public IAnimatorState {
 public:
  AnimatorState(std::string name, std::int32_t state) : name_(std::move(name)), state_(state) {}
  // A state identified by the animation system's hash of its name.
  static AnimatorState Create(std::string name);

  const std::string& Name() const override { return name_; }
  std::int32_t State() const override { return state_; }

 private:
  std::string name_;
  std::int32_t state_;
};

}  // namespace Zorvik
