#pragma once

#include <string>

#include "platform/data/register_platform.h"
#include "support/test_engine.h"

namespace testing_support {

// An engine with the platform's types and a few materials, for scenes written inline:
// "materials/red", "materials/green", "materials/grey", "materials/stripes" (black and white,
// one stripe pair across) and "materials/glow" (unlit yellow).
class RenderTestEngine : public TestEngine {
 public:
  RenderTestEngine() : TestEngine(platform::RegisterPlatformTypes) {
    Material("red", R"("color": "#ff0000")");
    Material("green", R"("color": "#00ff00")");
    Material("grey", R"("color": "#808080")");
    Material("stripes", R"("color": "#000000", "texture": "STRIPES", "textureColor": "#ffffff")");
    Material("glow", R"("color": "#ffff00", "unlit": true)");
  }

  // A scene of the given objects, with ambient light and fog from `environment` (the fields
  // of RenderSettings) when it is not empty.
  platform::Scene& Load(const std::string& objects, const std::string& environment = "") {
    std::string all = objects;
    if (!environment.empty()) {
      all += R"(, {"name": "Environment", "components": [{"type": "SceneEnvironment", "fields": {"settings": {)" +
             environment + "}}}]}";
    }
    return LoadScene("render", R"({"name": "render", "objects": [)" + all + "]}");
  }

 private:
  void Material(const std::string& name, const std::string& fields) {
    Assets().Write("materials/" + name + ".json", R"({"type": "Material", "fields": {)" + fields + "}}");
  }
};

}  // namespace testing_support
