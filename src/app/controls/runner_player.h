#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace quillop::app {

// A runner's player: the first active object tagged "Player", or none. Allocates nothing.
const platform::GameObject* FindRunnerPlayer(const platform::Scene& scene);

}  // namespace quillop::app
