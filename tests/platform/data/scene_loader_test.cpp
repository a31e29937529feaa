/*
 * Feeds scene and template JSON through the scene loader of a small test engine and checks the
 * objects that come out. Broken scenes must fail with an exact message giving the file and the
 * JSON path of the fault. Good ones are checked for template overrides, for references that stay
 * inside the built scene, and for equal results when the same scene is loaded again. Probe
 * components record their calls in a journal shared by the whole process, so tests clear it just
 * before the calls they want to see.
 */
#include "platform/data/scene_loader.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/data/template.h"
#include "support/probe.h"
#include "support/test_engine.h"
#include "platform/data/asset_database.h"
#include "platform/scene/scene_manager.h"

namespace {

using testing_support::Probe;
using testing_support::TestEngine;

// One broken scene file. The text in what becomes the test's name, so it must be unique within the
// list and made of letters and spaces.
struct BadScene {
  const char* what;
  const char* json;
  const char* expected;  // the message after "scenes/bad.json: "
};

class SceneLoaderErrors : public ::testing::TestWithParam<BadScene> {};

// Writes the case's JSON as scenes/bad.json, then loads it by the bare name "bad"; the loader adds
// the folder and the extension.
TEST_P(SceneLoaderErrors, NameTheFileAndTheJsonPath) {
  TestEngine engine{testing_support::RegisterProbe};
  engine.Assets().Write("scenes/bad.json", GetParam().json);
  // Loaded again, as every level reloads its scene: a failed build leaves nothing to reuse.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    try {
      engine.Engine().Scenes().Load("bad");
      // FAIL returns from the test body, so a scene that loads by mistake ends the test at that
      // attempt.
      FAIL() << "loaded a bad scene, attempt " << attempt;
    } catch (const platform::DataError& e) {
      // The whole message is compared, so a change of wording, path format or list of known names
      // in the loader has to be repeated in the cases below.
      EXPECT_EQ(std::string(e.what()), std::string("scenes/bad.json: ") + GetParam().expected) << "attempt " << attempt;
    }
  }
}

// Paths count array elements from 0 and descend through children, as in $.objects[0].children[0].
// The truncated file fails in the JSON parser, before there is a path to give, so its message has
// a line and column instead: the text is 36 characters long and the error is at column 37, just
// past its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderErrors,
    ::testing::Values(
        BadScene{"unknown component",
                 R"({"name":"bad","objects":[{"name":"A","components":[{"type":"Test.Nope"}]}]})",
                 "$.objects[0].components[0].type: unknown component type \"Test.Nope\""},
        BadScene{"unknown field",
                 R"({"name":"bad","objects":[{"name":"A","components":[{"type":"Test.Probe","fields":{"valu":1}}]}]})",
                 "$.objects[0].components[0].fields.valu: unknown field \"valu\" of Test.Probe"},
        BadScene{"wrong field type",
                 R"({"name":"bad","objects":[{"name":"A","components":[{"type":"Test.Probe","fields":{"value":"x"}}]}]})",
                 "$.objects[0].components[0].fields.value: expected a whole number, got string"},
        BadScene{"unknown method",
                 R"({"name":"bad","objects":[{"name":"A","components":[{"type":"Test.Probe","fields":{"onPoke":[{"target":"A","component":"Test.Probe","method":"Pok"}]}}]}]})",
                 "$.objects[0].components[0].fields.onPoke[0].method: unknown method \"Pok\" of Test.Probe (known: Poke, Take, Say)"},
        BadScene{"broken reference",
                 R"({"name":"bad","objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Test.Probe","fields":{"buddy":"A/C"}}]}]}]})",
                 "$.objects[0].children[0].components[0].fields.buddy: no object at \"A/C\""},
        BadScene{"argument missing",
                 R"({"name":"bad","objects":[{"name":"A","components":[{"type":"Test.Probe","fields":{"onPoke":[{"target":"A","component":"Test.Probe","method":"Take"}]}}]}]})",
                 "$.objects[0].components[0].fields.onPoke[0]: Test.Probe.Take takes int: give it an \"arg\""},
        BadScene{"unknown object key",
                 R"({"name":"bad","objects":[{"name":"A","postion":[0,0,0]}]})",
                 "$.objects[0].postion: unknown key \"postion\" (known: name, tag, layer, active, position, rotation, scale, components, children, template)"},
        BadScene{"truncated file", R"({"name":"bad","objects":[{"name":"A")",
                 "parse error at line 1, column 37: syntax error while parsing object - unexpected end of input; expected '}'"}),
    [](const auto& info) {
      std::string name = info.param.what;
      // GoogleTest does not accept spaces in parameter names, so "unknown field" becomes
      // "unknown_field".
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// Two objects are cloned from one template. Left changes the name and position, Right the name and
// one field, and what they don't mention must come from the template.
TEST(SceneLoader, TemplatesCloneWithOverridesAndInternalReferences) {
  TestEngine engine{testing_support::RegisterProbe};
  engine.Assets().Write("templates/pair.json", R"({"template": {
    "name": "Pair", "components": [{"type": "Test.Probe", "fields": {"value": 1, "buddy": "Half"}}],
    "children": [{"name": "Half", "components": [{"type": "Test.Probe", "fields": {"label": "inner"}}]}]}})");
  platform::Scene& scene = engine.LoadScene("s", R"({"name": "s", "objects": [
    {"template": "templates/pair", "name": "Left", "position": [1, 2, 3]},
    {"template": "templates/pair", "name": "Right",
     "components": [{"type": "Test.Probe", "fields": {"value": 9}}]}]})");
  // Find takes a path of object names from the scene's root, so a child is reached as "Left/Half".
  Probe* left = scene.Find("Left")->GetComponent<Probe>();
  Probe* right = scene.Find("Right")->GetComponent<Probe>();
  EXPECT_EQ(left->value, 1);
  EXPECT_EQ(right->value, 9);
  // The template says just "Half", yet each clone's buddy is its own child. A reference written in
  // a template is therefore resolved from the clone's root, not from the scene's.
  EXPECT_EQ(left->buddy, scene.Find("Left/Half")->GetComponent<Probe>());
  EXPECT_EQ(right->buddy, scene.Find("Right/Half")->GetComponent<Probe>());
  EXPECT_EQ(scene.Find("Left")->GetTransform().Position(), (platform::Vec3{1, 2, 3}));
  // An entry with a component type the template already has sets fields on that component: Right
  // keeps one probe, with value 9 in place of 1.
  EXPECT_EQ(scene.Find("Right")->Components().size(), 1u) << "an override does not add a second probe";
}

// Everything a scene file sets, object by object, and where each reference leads.
std::string DescribeObject(const platform::GameObject& object) {
  // Local values are used, so an object's line shows what the file gave it and does not change
  // with its parent.
  const platform::Transform& t = object.GetTransform();
  const auto vec = [](platform::Vec3 v) {
    return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
  };
  std::string text = object.Path() + " tag=" + object.Tag() + " layer=" + std::to_string(object.Layer()) +
                     " active=" + std::to_string(object.ActiveSelf()) + " at=" + vec(t.LocalPosition()) +
                     " turn=" + vec(t.LocalEulerAngles()) + " scale=" + vec(t.LocalScale()) + "\n";
  for (const auto& component : object.Components()) {
    text += "  enabled=" + std::to_string(component->Enabled());
    // Components of other types add just their enabled flag.
    if (const auto* probe = dynamic_cast<const Probe*>(component.get())) {
      // Compares scenes by address, because a reference into an earlier build would show the very
      // same path. The mark it leaves in the text is what the reload test searches for.
      const bool buddyHere = probe->buddy && &probe->buddy->GetGameObject().GetScene() == &object.GetScene();
      text += " value=" + std::to_string(probe->value) + " label=" + probe->label +
              " buddy=" + (probe->buddy ? probe->buddy->GetGameObject().Path() : "none") +
              (probe->buddy && !buddyHere ? " (in another scene)" : "");
    }
    text += "\n";
  }
  // Children follow their parent in order, so a changed order or nesting changes the text too.
  for (const auto& child : object.Children()) text += DescribeObject(*child);
  return text;
}

std::string DescribeScene(const platform::Scene& scene) {
  std::string text;
  for (const auto& root : scene.Roots()) text += DescribeObject(*root);
  return text;
}

// Loads one scene three times and compares the builds as text, then fires an event in each
// reloaded build to see that its target is called.
TEST(SceneLoader, ASceneLoadedAgainIsBuiltAsTheFirstTimeWithReferencesIntoItself) {
  TestEngine engine{testing_support::RegisterProbe};
  engine.Assets().Write("templates/pair.json", R"({"template": {
    "name": "Pair", "tag": "Twin", "components": [{"type": "Test.Probe", "fields": {"value": 1, "buddy": "Half"}}],
    "children": [{"name": "Half", "active": false, "components": [{"type": "Test.Probe", "fields": {"label": "inner"}}]}]}})");
  // Host comes first but refers to Left and Right, which stand later in the list, so references
  // can't be resolved until the objects after it exist. Right is inactive and must still be found.
  const std::string json = R"({"name": "s", "objects": [
    {"name": "Host", "layer": 5, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
     "components": [{"type": "Test.Probe", "fields": {"buddy": "Right/Half",
                     "onPoke": [{"target": "Left", "component": "Test.Probe", "method": "Take", "arg": 7}]}},
                    {"type": "Test.Probe", "enabled": false, "fields": {"label": "off"}}],
     "children": [{"name": "Inner", "scale": [1, 2, 3]}]},
    {"template": "templates/pair", "name": "Left", "position": [4, 0, 0]},
    {"template": "templates/pair", "name": "Right", "active": false,
     "components": [{"type": "Test.Probe", "fields": {"value": 9}}]}]})";
  // Kept as a string, so the comparison does not depend on the first scene's objects staying
  // alive.
  const std::string first = DescribeScene(engine.LoadScene("s", json));
  for (int level = 2; level <= 3; ++level) {
    platform::Scene& again = engine.Engine().Scenes().Load("s");
    EXPECT_EQ(DescribeScene(again), first) << "build " << level;
    // Building the scene may journal calls as well; clearing here leaves just what Invoke causes.
    Probe::Journal().clear();
    again.Find("Host")->GetComponent<Probe>()->onPoke.Invoke();
    // The event names object Left, method Take and argument 7, which the probe journals as
    // "Left.Take7". A single entry shows that listeners do not pile up over the loads.
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Left.Take7"})) << "build " << level;
  }
  // Equal texts would prove little if both lacked the data, so one known line is checked: the tag
  // comes from the template, the inactive flag from the scene.
  EXPECT_NE(first.find("Right tag=Twin layer=0 active=0"), std::string::npos) << first;
  // Checking the first text is enough, since the later builds were compared with it.
  EXPECT_EQ(first.find("another scene"), std::string::npos) << first;
}

TEST(SceneLoader, InstantiatingIntoALiveSceneWakesTheCloneWithItsFieldsSet) {
  // Notes the value at the moment of Awake, which tells whether fields were set before or after
  // waking.
  struct Seen : Probe {
    void Awake() override { Journal().push_back("awake value " + std::to_string(value)); }
  };
  TestEngine engine{[](platform::TypeRegistry& r) {
    testing_support::RegisterProbe(r);
    // Inherits makes the fields registered for Probe, here "value", usable in the JSON of
    // Test.Seen.
    platform::RegisterComponent<Seen>(r, "Test.Seen").Inherits<Probe>(r);
  }};
  engine.Assets().Write("templates/seen.json",
                        R"({"template": {"name": "Seen", "components": [{"type": "Test.Seen", "fields": {"value": 4}}]}})");
  platform::Scene& scene = engine.LoadScene("s", R"({"name": "s"})");
  Probe::Journal().clear();
  // The cast gives null if the asset is not a template, and the assertion then stops the test
  // before it is dereferenced.
  auto source = std::dynamic_pointer_cast<platform::Template>(engine.Engine().Assets().Load("templates/seen"));
  ASSERT_TRUE(source);
  platform::GameObject& a = engine.Engine().Loader().Instantiate(scene, *source);
  platform::GameObject& b = engine.Engine().Loader().Instantiate(scene, *source);
  EXPECT_NE(&a, &b);
  // Each clone wakes with the template's 4 and is enabled before the next one starts, so
  // Instantiate finishes the wake-up itself without waiting for a frame.
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"awake value 4", "Seen.OnEnable",
                                                        "awake value 4", "Seen.OnEnable"}));
}

}  // namespace
