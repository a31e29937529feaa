/*
 * Plays a burst of coin clones that pop out one after another, wait, and then shrink while moving
 * to endPoint. PlayHere and the rectangle overload only work out a start point; the Vec3 overload
 * does the work. It builds one clone per coin and gives each a slot in two staggered sequences,
 * which are chained with a pause between them.
 */
#include "framework/economy/coins_tween.h"

#include <cmath>
#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/data/template.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/data/scene_loader.h"
#include "platform/random/random.h"
#include "platform/tween/tween_engine.h"

namespace Zorvik {

namespace {

// Draws points in the square from -1 to 1 and keeps the first that lands in the circle, which
// spreads points evenly over the disc. About 79% of draws are kept, so the loop rarely runs long.
platform::Vec2 RandomInsideUnitCircle(platform::Random& random) {
  for (;;) {
    const platform::Vec2 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace

void CoinsTween::PlayHere() {
  Play(GetGameObject().GetComponent<platform::RectTransform>());
}

void CoinsTween::Play(platform::RectTransform* from) {
  if (!from) throw std::invalid_argument("CoinsTween.Play needs a UI rectangle to start from");
  const platform::Vec2 p = from->CanvasPivot();
  Play(platform::Vec3{p.x, p.y, 0});
}

void CoinsTween::Play(platform::Vec3 startPosition) {
  auto* own = GetGameObject().GetComponent<platform::RectTransform>();
  if (!own) throw std::runtime_error("CoinsTween on \"" + GetGameObject().Path() + "\" needs a RectTransform");
  platform::Engine& engine = platform::Engine::Current();
  platform::TweenEngine& tweens = engine.Tweens();
  // Coins sit at the centre of the burst's rectangle; their transform offsets place them.
  const platform::Vec2 origin = own->CanvasRect().Center();
  const platform::Vec2 end = endPoint->CanvasPivot();
  // The scatter radius is a fifth of the canvas width: 200 units on a canvas 1000 wide.
  const float spread = 0.2f * own->GetCanvas().size.x;

  platform::Sequence whole = tweens.NewSequence();
  platform::Sequence burst = tweens.NewSequence();
  platform::Sequence flight = tweens.NewSequence();
  for (int i = 0; i < amount; ++i) {
    platform::GameObject& clone = engine.Loader().Instantiate(GetScene(), *coin, &GetTransform());
    platform::Transform& t = clone.GetTransform();
    // The pop-out tween runs from zero up to the scale set here, so this must come before it.
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition({startPosition.x - origin.x, startPosition.y - origin.y, 0});
    // Hidden until its own tween starts, so coins still waiting for their turn don't show at the
    // start point.
    clone.SetActive(false);
    const platform::Vec2 scatter = RandomInsideUnitCircle(engine.GetRandom()) * spread;
    platform::GameObject* shown = &clone;
    // With the defaults the tenth coin starts at 0.9 s and the burst ends at 1.05 s; after the 0.5
    // s pause the flight runs from 1.55 s to 2.6 s.
    const float at = spawnDelay * static_cast<float>(i);
    burst.Insert(at, tweens.NewSequence()
                         .Append(tweens.Scale(t, 0.0f, moveTime).From().SetEase(platform::Ease::OutExpo))
                         .Join(tweens.MoveLocal(t, {scatter.x, scatter.y, 0}, moveTime).SetEase(platform::Ease::OutCubic))
                         .OnStart([shown] { shown->SetActive(true); }));
    flight.Insert(at, tweens.NewSequence()
                          .Append(tweens.Scale(t, 0.0f, moveTime).SetEase(platform::Ease::InCubic))
                          .Join(tweens.MoveLocal(t, {end.x - origin.x, end.y - origin.y, 0}, moveTime))
                          .OnComplete([shown] { shown->SetActive(false); }));
  }
  whole.Append(burst).AppendInterval(pauseTime).Append(flight);
}

}  // namespace Zorvik
