/*
 * Builds body descriptions and compares vectors axis by axis within a tolerance, while the fixture
 * gives each test its own Bullet world, so bodies never carry over between tests.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/backends/bullet/bullet_backend.h"

namespace platform::test {

// The extents are half sizes: the default is a unit cube, so centred at z = 10 its near face is at
// 9.5.
inline BodyDesc BoxAt(Vec3 position, Vec3 halfExtents = {0.5f, 0.5f, 0.5f}, int layer = 0) {
  BodyDesc desc;
  desc.shape = Shape::Box(halfExtents);
  desc.position = position;
  desc.layer = layer;
  return desc;
}

inline BodyDesc SphereAt(Vec3 position, float radius = 0.5f, int layer = 0) {
  BodyDesc desc;
  desc.shape = Shape::Sphere(radius);
  desc.position = position;
  desc.layer = layer;
  return desc;
}

inline BodyDesc Trigger(BodyDesc desc) {
  desc.isTrigger = true;
  return desc;
}

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PhysicsWorldTest : public ::testing::Test {
 protected:
  std::unique_ptr<PhysicsWorld> world = CreateBulletPhysicsWorld();
};

}  // namespace platform::test
