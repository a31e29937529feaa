#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/data_fields.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace platform {

// Every renderer below the object that draws with `from` draws with `to` instead.
struct MaterialSwap {
  std::shared_ptr<Material> from;
  std::shared_ptr<Material> to;
};

constexpr auto DataFields(MaterialSwap*) {
  return std::tuple{DataField{"from", &MaterialSwap::from}, DataField{"to", &MaterialSwap::to}};
}

// Makes one copy of a template look different from the others, since a scene's copy can set
// its own root's fields but not its children's: when created in the scene it swaps materials
// in the renderers of its subtree and deactivates the parts named by path from its object.
// A path that names no object is an error.
class TemplateVariant : public Component {
 public:
  std::vector<MaterialSwap> materials;
  std::vector<std::string> hidden;

 protected:
  void Awake() override;
};

}  // namespace platform
