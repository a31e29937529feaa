#include "game/display/joke_response_button.h"

#include <stdexcept>

#include "platform/scene/game_object.h"
#include "platform/ui/widgets.h"

namespace Zorvik::Quillop {

platform::Button& JokeResponseButton::GetButton() {
  if (!button_) button_ = GetGameObject().GetComponent<platform::Button>();
  if (!button_) throw std::runtime_error("the answer button \"" + GetGameObject().Path() + "\" has no Button");
  return *button_;
}

void JokeResponseButton::Load(const Joke& joke, int responseIndex) {
  platform::Button& button = GetButton();
  button.interactable = true;
  if (!textButton) throw std::runtime_error("the answer button \"" + GetGameObject().Path() + "\" has no textButton");
  textButton->text = joke.Responses.at(static_cast<std::size_t>(responseIndex));
  responseIndex_ = responseIndex;
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener<&JokeResponseButton::Clicked>(*this);
}

void JokeResponseButton::Block() { GetButton().interactable = false; }

void JokeResponseButton::Clicked() { OnClick.Raise(responseIndex_); }

}  // namespace Zorvik::Quillop
