#include "app/terminal/runner_lane_map.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "framework/economy/currency_manager.h"
#include "framework/economy/multiplier.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace quillop::app {

namespace {

using platform::TextColor;
using platform::TextGrid;
using platform::Vec3;

// A collider's extent on the ground, in world units.
struct Footprint {
  float xMin, xMax, zMin, zMax;
};

// The world bounds of the box, through its object's position, rotation and scale.
Footprint FootprintOf(const platform::BoxCollider& box) {
  const platform::Transform& transform = box.GetGameObject().GetTransform();
  const Vec3 position = transform.Position();
  const platform::Quat rotation = transform.Rotation();
  const Vec3 scale = transform.LossyScale();
  const Vec3 half = box.size * 0.5f;
  Footprint bounds{INFINITY, -INFINITY, INFINITY, -INFINITY};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local{box.center.x + ((corner & 1) ? half.x : -half.x), box.center.y + ((corner & 2) ? half.y : -half.y),
                     box.center.z + ((corner & 4) ? half.z : -half.z)};
    const Vec3 world = position + rotation * platform::Scale(scale, local);
    bounds.xMin = std::min(bounds.xMin, world.x);
    bounds.xMax = std::max(bounds.xMax, world.x);
    bounds.zMin = std::min(bounds.zMin, world.z);
    bounds.zMax = std::max(bounds.zMax, world.z);
  }
  return bounds;
}

// A sphere's extent on the ground: its centre through the object, its radius scaled.
Footprint FootprintOf(const platform::SphereCollider& sphere) {
  const platform::Transform& transform = sphere.GetGameObject().GetTransform();
  const Vec3 centre = transform.Position() + transform.Rotation() * platform::Scale(transform.LossyScale(), sphere.center);
  const Vec3 scale = transform.LossyScale();
  const float r = sphere.radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return {centre.x - r, centre.x + r, centre.z - r, centre.z + r};
}

// The cells of `map` a footprint covers, relative to the front of the player's body.
struct CellSpan {
  int firstRow, lastRow, firstCol, lastCol;
};

// `cell` as an index from `low` to `high`; clamped before the conversion, so a huge or
// not-a-number value cannot overflow it.
int CellIndex(float cell, int low, int high) {
  if (!(cell > static_cast<float>(low))) return low;
  if (cell >= static_cast<float>(high)) return high;
  return static_cast<int>(cell);
}

// Rows and columns from first to last, both included; false when nothing of the footprint is
// on the map.
bool SpanOn(const TextGrid& map, Footprint at, Vec3 player, CellSpan& span) {
  const int ahead = map.Rows() - 1;
  // Row d holds distances ahead in [d - 0.5, d + 0.5).
  const float nearest = at.zMin - player.z + 0.5f;
  const float farthest = at.zMax - player.z + 0.5f;
  const float cellWidth = 2 * kLaneHalfWidth / static_cast<float>(map.Cols());
  const float left = (at.xMin + kLaneHalfWidth) / cellWidth;
  const float right = (at.xMax + kLaneHalfWidth) / cellWidth;
  // Written so that a not-a-number bound leaves the footprint out.
  const bool onMap = farthest >= 0 && nearest < static_cast<float>(ahead + 1) && right >= 0 &&
                     left < static_cast<float>(map.Cols());
  if (!onMap) return false;
  // A footprint ending exactly on a cell's edge does not reach into the next cell.
  const int nearRow = CellIndex(std::floor(nearest), 0, ahead);
  const int farRow = CellIndex(std::ceil(farthest) - 1, nearRow, ahead);
  const int firstCol = CellIndex(std::floor(left), 0, map.Cols() - 1);
  const int lastCol = CellIndex(std::ceil(right) - 1, firstCol, map.Cols() - 1);
  span = {ahead - farRow, ahead - nearRow, firstCol, lastCol};
  return true;
}

void Fill(TextGrid& map, const CellSpan& span, char32_t glyph, TextColor color) {
  for (int row = span.firstRow; row <= span.lastRow; ++row) {
    for (int col = span.firstCol; col <= span.lastCol; ++col) map.Put(row, col, glyph, color);
  }
}

// "<value>x", as the gate's own text reads, centred on the gate's nearest row; a row further
// when the player's cell would cover it there.
void Label(TextGrid& map, const CellSpan& span, int value, int playerCol) {
  std::array<char, 16> text{};
  char* end = std::to_chars(text.data(), text.data() + text.size() - 1, value).ptr;
  *end++ = 'x';
  const std::string_view label(text.data(), static_cast<std::size_t>(end - text.data()));
  const int width = span.lastCol - span.firstCol + 1;
  const int col = span.firstCol + std::max((width - static_cast<int>(label.size())) / 2, 0);
  const bool covered = span.lastRow == map.Rows() - 1 && playerCol >= col &&
                       playerCol < col + static_cast<int>(label.size());
  const int row = covered ? span.lastRow - 1 : span.lastRow;
  if (row >= 0) map.Write(row, col, label, TextColor::GOOD, span.lastCol - col + 1);
}

// Which pass draws what: coins, then gates, then obstacles, so that an obstacle standing in a
// gate shows over it.
enum class Pass { COINS, GATES, OBSTACLES };

void DrawColliders(const platform::GameObject& object, const platform::GameObject& player, Vec3 playerAt,
                   int playerCol, Pass pass, TextGrid& map) {
  // The player's own colliders are neither obstacles nor gates.
  if (!object.ActiveInHierarchy() || &object == &player) return;
  const bool obstacle = object.CompareTag("BadObject");
  for (const auto& component : object.Components()) {
    CellSpan span{};
    if (pass == Pass::COINS) {
      const auto* sphere = dynamic_cast<const platform::SphereCollider*>(component.get());
      if (sphere && sphere->isTrigger && sphere->IsActiveAndEnabled() &&
          object.GetComponent<Zorvik::CollectCurrencyAction>() && SpanOn(map, FootprintOf(*sphere), playerAt, span)) {
        Fill(map, span, kLaneCoin, TextColor::TITLE);
      }
      continue;
    }
    const auto* box = dynamic_cast<const platform::BoxCollider*>(component.get());
    if (!box || !box->IsActiveAndEnabled()) continue;
    if (pass == Pass::GATES && box->isTrigger) {
      if (!SpanOn(map, FootprintOf(*box), playerAt, span)) continue;
      Fill(map, span, kLaneGate, TextColor::GOOD);
      if (const auto* multiplier = object.GetComponent<Zorvik::Brimtok::Multiplier>()) {
        Label(map, span, multiplier->Value(), playerCol);
      }
    } else if (pass == Pass::OBSTACLES && obstacle && !box->isTrigger) {
      if (SpanOn(map, FootprintOf(*box), playerAt, span)) {
        Fill(map, span, kLaneObstacle, TextColor::BAD);
      }
    }
  }
  for (const auto& child : object.Children()) DrawColliders(*child, player, playerAt, playerCol, pass, map);
}

}  // namespace

void DrawLaneMap(const platform::Scene& scene, const platform::GameObject& player, TextGrid& map) {
  map.Clear();
  if (map.Rows() == 0 || map.Cols() == 0) return;
  Vec3 playerAt = player.GetTransform().Position();
  const float cellWidth = 2 * kLaneHalfWidth / static_cast<float>(map.Cols());
  const int col = CellIndex(std::floor((playerAt.x + kLaneHalfWidth) / cellWidth), 0, map.Cols() - 1);
  // Distances count from the front of the body, where the physics meets what is ahead.
  if (const auto* body = player.GetComponent<platform::CharacterController>()) {
    playerAt.z += body->radius * std::fabs(player.GetTransform().LossyScale().z);
  }
  for (const Pass pass : {Pass::COINS, Pass::GATES, Pass::OBSTACLES}) {
    for (const auto& root : scene.Roots()) DrawColliders(*root, player, playerAt, col, pass, map);
  }
  map.Put(map.Rows() - 1, col, kLanePlayer, TextColor::TITLE);
}

}  // namespace quillop::app
