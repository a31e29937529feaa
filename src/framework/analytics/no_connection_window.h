#pragma once

#include "platform/scene/component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace Zorvik {

// Shows the publisher SDK's no-connection pop-up as a window of the scene: the SDK asks,
// the window opens; its close button (bound to Close) shuts it and the SDK calls the
// waiting callback, once.
class NoConnectionWindow : public platform::Component {
 public:
  platform::GameObject* window = nullptr;
  platform::Text* bodyText = nullptr;

  void Close();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Zorvik
