#include "game/display/speech_bubbles.h"

#include <stdexcept>

#include "platform/scene/game_object.h"
#include "platform/ui/widgets.h"

namespace Zorvik::Quillop {

namespace {
platform::Text& Label(platform::Text* text, const platform::Component& owner) {
  if (!text) throw std::runtime_error("the speech bubble \"" + owner.GetGameObject().Path() + "\" has no speechText");
  return *text;
}
}  // namespace

void QuestionSpeechBubble::Load(const Joke& joke) { Label(speechText, *this).text = joke.Ask; }

void ResponseSpeechBubble::Load(const Joke& joke, int index) {
  GetGameObject().SetActive(true);
  Label(speechText, *this).text = joke.Responses.at(static_cast<std::size_t>(index));
}

}  // namespace Zorvik::Quillop
