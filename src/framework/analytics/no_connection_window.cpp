/*
 * Registers a presenter with the publisher SDK that fills and opens the scene's window, and
 * withdraws it when the component is destroyed.
 */
#include "framework/analytics/no_connection_window.h"

#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/core/life.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/ui/widgets.h"
#include "platform/sdk/sdk_layers.h"

namespace Zorvik {

void NoConnectionWindow::Awake() {
  window->SetActive(false);
  // The SDK outlives the scene: the presenter asks the window's life before it touches it.
  platform::Ref<NoConnectionWindow> self(this);
  platform::Engine::Current().Sdks().Publisher().SetPopupPresenter([self](const std::optional<std::string>& text) {
    NoConnectionWindow* shown = self.Get();
    if (!shown) return;
    // Without a text from the SDK, the label keeps what it showed before.
    if (shown->bodyText && text) shown->bodyText->text = *text;
    shown->window->SetActive(true);
  });
}

void NoConnectionWindow::OnDestroy() {
  // Destruction may come when no engine is current any more, hence the pointer that can be null.
  if (platform::Engine* engine = platform::Engine::TryCurrent()) engine->Sdks().Publisher().SetPopupPresenter({});
}

void NoConnectionWindow::Close() {
  if (window) window->SetActive(false);
  // Called after hiding, so a pop-up requested during this call is not hidden by it.
  platform::Engine::Current().Sdks().Publisher().ClosePopup();
}

}  // namespace Zorvik
