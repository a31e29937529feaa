#include "platform/ui/rect_transform.h"

#include <stdexcept>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace platform {

namespace {

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

RectTransform::Rect CanvasBounds(const Canvas& canvas) { return {{0, 0}, canvas.Extent()}; }

}  // namespace

const Canvas& RectTransform::GetCanvas() const {
  for (const GameObject* o = &GetGameObject(); o; o = o->Parent()) {
    if (const Canvas* canvas = o->GetComponent<Canvas>()) return *canvas;
  }
  throw std::logic_error("the UI rectangle \"" + GetGameObject().Path() + "\" is on no canvas");
}

RectTransform::Rect RectTransform::CanvasRect() const {
  const GameObject& self = GetGameObject();
  if (const Canvas* own = self.GetComponent<Canvas>()) return CanvasBounds(*own);
  Rect parent{};
  const GameObject* up = self.Parent();
  while (up) {
    if (const RectTransform* r = up->GetComponent<RectTransform>()) {
      parent = r->CanvasRect();
      break;
    }
    if (const Canvas* canvas = up->GetComponent<Canvas>()) {
      parent = CanvasBounds(*canvas);
      break;
    }
    up = up->Parent();
  }
  if (!up) throw std::logic_error("the UI rectangle \"" + self.Path() + "\" is on no canvas");
  const Vec2 areaMin = Lerp(parent.min, parent.max, anchorMin);
  const Vec2 areaMax = Lerp(parent.min, parent.max, anchorMax);
  const Vec2 size = areaMax - areaMin + sizeDelta;
  const Vec3 offset = self.GetTransform().LocalPosition();
  const Vec2 pivotAt = Lerp(areaMin, areaMax, pivot) + anchoredPosition + Vec2{offset.x, offset.y};
  const Vec2 min{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y};
  return {min, min + size};
}

Vec2 RectTransform::CanvasPivot() const {
  const Rect r = CanvasRect();
  return {r.min.x + r.Size().x * pivot.x, r.min.y + r.Size().y * pivot.y};
}

RectTransform::Rect RectTransform::ScreenRect() const {
  const Rect r = CanvasRect();
  const Canvas& canvas = GetCanvas();
  return {canvas.CanvasToScreen(r.min), canvas.CanvasToScreen(r.max)};
}

}  // namespace platform
