#pragma once

#include "platform/core/math.h"

namespace platform {

// A 3 × 3 matrix by rows: a rotation and a scale folded together, cheaper per vertex than
// turning by a quaternion.
struct Mat3 {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};

  // Scales by `s` along the axes, then turns by `q`.
  static Mat3 RotationScale(Quat q, Vec3 s) {
    const Vec3 cx = q * Vec3{s.x, 0, 0}, cy = q * Vec3{0, s.y, 0}, cz = q * Vec3{0, 0, s.z};
    return {{cx.x, cy.x, cz.x}, {cx.y, cy.y, cz.y}, {cx.z, cy.z, cz.z}};
  }
  Vec3 operator*(Vec3 v) const { return {Dot(x, v), Dot(y, v), Dot(z, v)}; }
};

}  // namespace platform
