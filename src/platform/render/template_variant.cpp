/*
 * Applies one copy's differences as it awakes: first the named parts are deactivated, then
 * materials are swapped through the whole subtree, including parts just hidden, so those look
 * right if shown later.
 */
#include "platform/render/template_variant.h"

#include <stdexcept>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace platform {
namespace {

void SwapMaterials(GameObject& object, const std::vector<MaterialSwap>& swaps) {
  for (const auto& component : object.Components()) {
    auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
    if (!renderer) continue;
    for (const MaterialSwap& swap : swaps) {
      if (renderer->material == swap.from) {
        renderer->material = swap.to;
        // One swap per renderer: with the pairs A to B and B to C, a renderer using A ends with B,
        // not C.
        break;
      }
    }
  }
  for (const auto& child : object.Children()) SwapMaterials(*child, swaps);
}

}  // namespace

void TemplateVariant::Awake() {
  GameObject& self = GetGameObject();
  for (const std::string& path : hidden) {
    GameObject* part = self.Find(path);
    if (!part) throw std::runtime_error("\"" + self.Path() + "\" has no part \"" + path + "\" to hide");
    part->SetActive(false);
  }
  SwapMaterials(self, materials);
}

}  // namespace platform
