#pragma once

#include <array>
#include <memory>

#include "platform/data/data_fields.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace platform {

// The built-in shapes, each a unit size around its object's origin: a 1×1×1 cube, a sphere of
// diameter 1, a capsule and a cylinder 1 wide and 2 tall (y up), a 1×1 plane facing up (+y) and
// a 1×1 quad facing back (−z, towards a camera in front of it).
enum class PrimitiveMesh { CUBE, SPHERE, CAPSULE, CYLINDER, PLANE, QUAD };

constexpr auto EnumEntries(PrimitiveMesh) {
  return std::array{EnumEntry<PrimitiveMesh>{"CUBE", PrimitiveMesh::CUBE},
                    EnumEntry<PrimitiveMesh>{"SPHERE", PrimitiveMesh::SPHERE},
                    EnumEntry<PrimitiveMesh>{"CAPSULE", PrimitiveMesh::CAPSULE},
                    EnumEntry<PrimitiveMesh>{"CYLINDER", PrimitiveMesh::CYLINDER},
                    EnumEntry<PrimitiveMesh>{"PLANE", PrimitiveMesh::PLANE},
                    EnumEntry<PrimitiveMesh>{"QUAD", PrimitiveMesh::QUAD}};
}

// Draws a built-in shape at its object's world placement with a material. Without a material
// it draws in plain white. The window draws it; headless ignores it.
class MeshRenderer final : public Renderer {
 public:
  PrimitiveMesh mesh = PrimitiveMesh::CUBE;
  std::shared_ptr<Material> material;
};

}  // namespace platform
