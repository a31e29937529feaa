/*
 * Gives the decoration tests a fixture that loads a JSON scene into an engine knowing the
 * platform, probe and decoration types.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "framework/decorations/register_decorations.h"
#include "platform/data/register_platform.h"
#include "platform/scene/scene.h"
#include "support/probe.h"
#include "support/test_engine.h"

namespace platform {
// Declared in namespace platform so that GoogleTest finds it by argument-dependent lookup when a
// Vec3 comparison fails.
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
}  // namespace platform

namespace decorations_testing {

inline void Register(platform::TypeRegistry& r) {
  platform::RegisterPlatformTypes(r);
  testing_support::RegisterProbe(r);
  Zorvik::RegisterDecorationsTypes(r);
}

class DecorationsTest : public ::testing::Test {
 public:
  platform::Scene& Load(const std::string& json) { return *(scene = &engine.LoadScene("dressing", json)); }
  template <class T>
  T& Get(const char* object) {
    // Call Load first, and name an object and component that exist.
    return *scene->Find(object)->GetComponent<T>();
  }
  testing_support::TestEngine engine{Register};
  platform::Scene* scene = nullptr;
};

}  // namespace decorations_testing
