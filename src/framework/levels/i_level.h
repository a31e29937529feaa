#pragma once

namespace platform {
class GameObject;
}

namespace Zorvik {

// A built runner level.
class ILevel {
 public:
  virtual ~ILevel() = default;
  // The root object of the level; none once the scene has dropped it.
  virtual platform::GameObject* LevelGameObject() const = 0;
};

}  // namespace Zorvik
