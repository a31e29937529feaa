#include "game/register_game.h"

#include "game/jokes/joke_recipe.h"
#include "platform/data/registration.h"

namespace Zorvik::Quillop {

void RegisterGameTypes(platform::TypeRegistry& registry) {
  platform::RegisterAsset<JokeRecipe>(registry)
      .Field("ask", &JokeRecipe::ask)
      .Field("rightResponse", &JokeRecipe::rightResponse)
      .Field("responses", &JokeRecipe::responses);
}

}  // namespace Zorvik::Quillop
