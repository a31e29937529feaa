/*
 * Loads two copies of one template, a plain one and one with a TemplateVariant, and checks that
 * swapped materials and hidden parts affect the varied copy alone. The plain copy is the control:
 * a change leaking through the shared template or material would show there.
 */
#include "platform/render/template_variant.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/render/render_test_scene.h"
#include "platform/data/asset_database.h"

namespace platform {
namespace {

class TemplateVariantTest : public ::testing::Test {
 protected:
  // The template file has to exist before a scene names it. Red sits on two levels, Body and its
  // child Badge, so a swap that stopped at the first level would be noticed.
  TemplateVariantTest() {
    engine.Assets().Write("templates/figure.json", R"({"template": {"name": "Figure", "children": [
      {"name": "Body", "components": [{"type": "MeshRenderer", "fields": {"material": "materials/red"}}],
       "children": [{"name": "Badge", "components": [{"type": "MeshRenderer", "fields": {"material": "materials/red"}}]}]},
      {"name": "Hat", "components": [{"type": "MeshRenderer", "fields": {"material": "materials/grey"}}]}]}})");
  }

  Scene& LoadCopies(const std::string& variantFields) {
    return engine.Load(R"({"name": "Plain", "template": "templates/figure"},
      {"name": "Varied", "template": "templates/figure",
       "components": [{"type": "TemplateVariant", "fields": {)" + variantFields + "}}]}");
  }
  // The path must lead to an object with a MeshRenderer and a material, since nothing is checked
  // for null on the way.
  static const Material& MaterialOf(const Scene& scene, const char* path) {
    return *scene.Find(path)->GetComponent<MeshRenderer>()->material;
  }

  testing_support::RenderTestEngine engine;
};

TEST_F(TemplateVariantTest, OneCopySwapsMaterialsThroughItsSubtreeAndHidesParts) {
  Scene& scene = LoadCopies(R"("materials": [{"from": "materials/red", "to": "materials/green"}],
                               "hidden": ["Hat"])");
  EXPECT_EQ(MaterialOf(scene, "Varied/Body").color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(MaterialOf(scene, "Varied/Body/Badge").color, (Color{0, 1, 0, 1}));
  EXPECT_FALSE(scene.Find("Varied/Hat")->ActiveSelf());
  // The other copy and the shared material itself stay as they were.
  EXPECT_EQ(MaterialOf(scene, "Plain/Body").color, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(scene.Find("Plain/Hat")->ActiveSelf());
}

TEST_F(TemplateVariantTest, HidingAPartThatIsNotThereIsAnErrorNamingIt) {
  try {
    // Body exists and Scarf does not, so the message must carry the whole path, not just the part
    // that was found.
    LoadCopies(R"("hidden": ["Body/Scarf"])");
    FAIL() << "loaded";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Body/Scarf"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace platform
