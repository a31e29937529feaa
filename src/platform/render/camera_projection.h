#pragma once

#include "platform/core/math.h"
#include "platform/physics/ray.h"

namespace platform {

// A perspective camera looking along its local +z with local +y up.
struct CameraParams {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  float pixelWidth = 0;
  float pixelHeight = 0;
};

// Viewport points run from (0,0) at the bottom-left of the view to (1,1) at the top-right;
// screen points are in pixels, x right and y up from the bottom. In both, z is the
// distance in front of the camera along its forward axis (negative behind it).
// Every function throws std::invalid_argument unless the field of view lies strictly
// between 0 and 180 degrees and both pixel sizes are positive.

// A point on the camera plane (z = 0) has no projection; it maps as if it lay a hair in
// front, far outside the view.
Vec3 WorldToViewportPoint(const CameraParams& camera, Vec3 world);
Vec3 WorldToScreenPoint(const CameraParams& camera, Vec3 world);
Vec3 ViewportToWorldPoint(const CameraParams& camera, Vec3 viewport);
Vec3 ScreenToWorldPoint(const CameraParams& camera, Vec3 screen);

// Rays start at the camera position and pass through the given point; z is not read.
// The direction is unit length.
Ray ViewportPointToRay(const CameraParams& camera, Vec3 viewport);
Ray ScreenPointToRay(const CameraParams& camera, Vec3 screen);

}  // namespace platform
