// What the loader refuses that it once let through: templates that include themselves,
// nesting deep enough to exhaust the stack, and required fields left empty; and the one
// rule for "#" notes in scenes and data assets alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/data/registration.h"
#include "platform/data/template.h"
#include "support/probe.h"
#include "platform/data/scene_loader.h"
#include "support/test_engine.h"

namespace {

using testing_support::Probe;
using testing_support::TestEngine;

struct Slot {
  int size = 0;
};
constexpr auto DataFields(Slot*) { return std::tuple{platform::DataField{"size", &Slot::size}}; }

struct Needy : platform::Component {
  Probe* partner = nullptr;
  std::vector<int> counts;
  int level = 0;
  Slot slot;
};

struct Menu : platform::DataAsset {
  std::vector<int> items;
  int level = 0;
};

void RegisterLimitTypes(platform::TypeRegistry& r) {
  testing_support::RegisterProbe(r);
  platform::RegisterComponent<Needy>(r, "Test.Needy")
      .Field("partner", &Needy::partner)
      .Required()
      .Field("counts", &Needy::counts)
      .Field("level", &Needy::level)
      .Field("slot", &Needy::slot);
  platform::RegisterAsset<Menu>(r, "Test.Menu").Field("items", &Menu::items).Required().Field("level", &Menu::level);
}

// The message of the DataError that loading scenes/s.json (with `templates` written first)
// raises, or "" when it loads.
std::string LoadError(const std::vector<std::pair<std::string, std::string>>& files, const std::string& scene) {
  TestEngine engine{RegisterLimitTypes};
  for (const auto& [path, text] : files) engine.Assets().Write(path, text);
  try {
    engine.LoadScene("s", scene);
  } catch (const platform::DataError& e) {
    return e.what();
  }
  return "";
}

// `innermost` inside `levels` objects, each the only child of the one around it.
std::string Nested(int levels, const std::string& innermost) {
  std::string object;
  for (int i = 0; i < levels; ++i) object += R"({"name": "N", "children": [)";
  object += innermost;
  for (int i = 0; i < levels; ++i) object += "]}";
  return object;
}

struct CycleCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> templates;
  const char* expected;
};

TEST(LoaderLimits, ATemplateThatIncludesItselfIsBadDataNamingFilePathAndCycle) {
  const CycleCase cases[] = {
      {"as its own child",
       {{"templates/a.json", R"({"template": {"name": "A", "children": [{"template": "templates/a"}]}})"}},
       "templates/a.json: $.template.children[0].template: template \"templates/a\" includes itself: "
       "templates/a -> templates/a"},
      {"as its own root", {{"templates/a.json", R"({"template": {"template": "templates/a"}})"}},
       "templates/a.json: $.template.template: template \"templates/a\" includes itself: templates/a -> templates/a"},
      {"through another",
       {{"templates/a.json", R"({"template": {"name": "A", "children": [{"template": "templates/b"}]}})"},
        {"templates/b.json", R"({"template": {"name": "B", "children": [{"name": "C", "children": [
            {"template": "templates/a"}]}]}})"}},
       "templates/b.json: $.template.children[0].children[0].template: template \"templates/a\" includes itself: "
       "templates/a -> templates/b -> templates/a"},
  };
  for (const CycleCase& c : cases) {
    EXPECT_EQ(LoadError(c.templates, R"({"name": "s", "objects": [{"template": "templates/a"}]})"), c.expected)
        << c.what;
  }
  // A template used twice side by side, or nested in a different one, is no cycle.
  EXPECT_EQ(LoadError({{"templates/leaf.json", R"({"template": {"name": "Leaf"}})"},
                       {"templates/pair.json", R"({"template": {"name": "Pair", "children": [
                          {"template": "templates/leaf", "name": "L"}, {"template": "templates/leaf", "name": "R"}]}})"}},
                      R"({"name": "s", "objects": [{"template": "templates/pair"}, {"template": "templates/leaf"}]})"),
            "");
}

TEST(LoaderLimits, InstantiatingATemplateThatIncludesItselfIsBadData) {
  TestEngine engine{RegisterLimitTypes};
  engine.Assets().Write("templates/a.json", R"({"template": {"name": "A", "children": [{"template": "templates/a"}]}})");
  platform::Scene& scene = engine.LoadScene("s", R"({"name": "s"})");
  auto source = std::dynamic_pointer_cast<platform::Template>(engine.Engine().Assets().Load("templates/a"));
  ASSERT_TRUE(source);
  EXPECT_THROW(engine.Engine().Loader().Instantiate(scene, *source), platform::DataError);
  EXPECT_EQ(scene.Find("A"), nullptr) << "nothing of the refused clone stays";
}

TEST(LoaderLimits, NestingIsLimitedWithAnErrorNamingTheFileAndPath) {
  // 64 levels of objects load; one more is refused where it begins.
  EXPECT_EQ(LoadError({}, R"({"name": "s", "objects": [)" + Nested(63, R"({"name": "Last"})") + "]}"), "");
  const std::string tooDeep = LoadError({}, R"({"name": "s", "objects": [)" + Nested(64, R"({"name": "Last"})") + "]}");
  EXPECT_TRUE(tooDeep.starts_with("scenes/s.json: $.objects[0].children[0].children[0]")) << tooDeep;
  EXPECT_TRUE(tooDeep.ends_with(".children[0]: objects nest deeper than 64 levels")) << tooDeep;

  // Through templates the levels add up: 40 in the scene around a template of 30.
  const std::string throughTemplate =
      LoadError({{"templates/tower.json", R"({"template": )" + Nested(30, R"({"name": "Top"})") + "}"}},
                R"({"name": "s", "objects": [)" + Nested(40, R"({"template": "templates/tower"})") + "]}");
  EXPECT_TRUE(throughTemplate.starts_with("templates/tower.json: $.template.children[0]")) << throughTemplate;
  EXPECT_TRUE(throughTemplate.ends_with("objects nest deeper than 64 levels")) << throughTemplate;

  // Nesting that once overflowed the stack, in objects and in a field's value, stops at the parser.
  const std::string huge = LoadError({}, R"({"name": "s", "objects": [)" + Nested(20000, R"({"name": "Last"})") + "]}");
  EXPECT_TRUE(huge.starts_with("scenes/s.json: $.objects[0].children[0]")) << huge.substr(0, 200);
  EXPECT_TRUE(huge.ends_with(": nested deeper than 256 levels")) << huge.substr(0, 200);
  const std::string arrays = LoadError(
      {}, R"({"name": "s", "objects": [{"name": "A", "components": [{"type": "Test.Needy", "fields": {"counts": )" +
              std::string(100000, '[') + std::string(100000, ']') + "}}]}]}");
  EXPECT_TRUE(arrays.starts_with("scenes/s.json: $.objects[0].components[0].fields.counts[0][0]")) << arrays.substr(0, 200);
  EXPECT_TRUE(arrays.ends_with(": nested deeper than 256 levels")) << arrays.substr(0, 200);
}

TEST(LoaderLimits, BracketsInsideTextsAreNoNesting) {
  const auto scene = [](const std::string& name, const std::string& counts) {
    return R"({"name": "s", "objects": [{"name": ")" + name +
           R"(", "components": [{"type": "Test.Needy", "fields": {"counts": )" + counts + "}}]}]}";
  };
  const std::string deep = std::string(300, '[') + std::string(300, ']');
  // 300 arrays deep, with a text among them that closes 100 or ends in a backslash.
  const auto around = [](const std::string& text) {
    return std::string(200, '[') + text + "," + std::string(100, '[') + std::string(100, ']') + std::string(200, ']');
  };
  struct Case {
    const char* what;
    std::string scene;
    bool refused;
  };
  const Case cases[] = {
      {"a name of brackets", scene(std::string(300, '[') + std::string(300, '{'), "[]"), false},
      {"arrays too deep after a name of closing brackets", scene(std::string(300, ']'), deep), true},
      {"a text of closing brackets inside arrays too deep", scene("A", around("\"" + std::string(100, ']') + "\"")), true},
      {"a text ending in a backslash inside arrays too deep", scene("A", around(R"("\\")")), true},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError({}, c.scene);
    EXPECT_EQ(error.ends_with(": nested deeper than 256 levels"), c.refused) << c.what << ": " << error.substr(0, 200);
  }
}

TEST(LoaderLimits, ARequiredFieldLeftEmptyIsRefusedWhereItShouldBeSet) {
  const std::string probe = R"({"name": "P", "components": [{"type": "Test.Probe"}]})";
  const std::string needs = R"(Test.Needy cannot work without its partner: it is missing or empty)";
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> templates;
    std::string scene;
    std::string expected;
  };
  const Case cases[] = {
      {"never set", {}, R"({"name": "s", "objects": [{"name": "A", "components": [{"type": "Test.Needy"}]}]})",
       "scenes/s.json: $.objects[0].components[0].fields.partner: " + needs},
      {"set to null", {},
       R"({"name": "s", "objects": [)" + probe +
           R"(, {"name": "A", "components": [{"type": "Test.Needy", "fields": {"partner": null, "level": 2}}]}]})",
       "scenes/s.json: $.objects[1].components[0].fields.partner: " + needs},
      {"set", {},
       R"({"name": "s", "objects": [)" + probe +
           R"(, {"name": "A", "components": [{"type": "Test.Needy", "fields": {"partner": "P"}}]}]})",
       ""},
      {"left to a clone that does not set it",
       {{"templates/t.json", R"({"template": {"name": "T", "components": [{"type": "Test.Needy"}]}})"}},
       R"({"name": "s", "objects": [{"template": "templates/t"}]})",
       "templates/t.json: $.template.components[0].fields.partner: " + needs},
      {"left to a clone that names the component but not the field",
       {{"templates/t.json", R"({"template": {"name": "T", "components": [{"type": "Test.Needy"}]}})"}},
       R"({"name": "s", "objects": [{"template": "templates/t", "components": [{"type": "Test.Needy", "fields": {"level": 1}}]}]})",
       "scenes/s.json: $.objects[0].components[0].fields.partner: " + needs},
      {"left to a clone that sets it",
       {{"templates/t.json", R"({"template": {"name": "T", "components": [{"type": "Test.Needy"}]}})"}},
       R"({"name": "s", "objects": [)" + probe +
           R"(, {"template": "templates/t", "components": [{"type": "Test.Needy", "fields": {"partner": "P"}}]}]})",
       ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadError(c.templates, c.scene), c.expected) << c.what;
}

// "#" keys are notes wherever a key may stand: the scene, objects, components, fields,
// listener-list calls and the records inside fields.
TEST(LoaderLimits, NotesAreSkippedWhereverKeysStand) {
  EXPECT_EQ(LoadError({{"templates/t.json", R"({"#": "t", "template": {"name": "T", "#": "root"}})"}},
                      R"({"#": "scene", "name": "s", "objects": [
    {"#": "object", "name": "P", "components": [{"#": "component", "type": "Test.Probe", "fields": {
      "#": "fields", "onPoke": [{"#": "call", "target": "P", "component": "Test.Probe", "method": "Poke"}]}}]},
    {"name": "A", "components": [{"type": "Test.Needy", "fields": {"partner": "P", "slot": {"#": "record", "size": 2}}}]},
    {"template": "templates/t", "#": "clone"}]})"),
            "");
}

// Table: a data asset's text -> the error (after the file name), or "" when it loads.
TEST(LoaderLimits, DataAssetsKeepTheSceneRulesForRequiredFieldsAndNotes) {
  const std::pair<const char*, std::string> cases[] = {
      {R"({"type": "Test.Menu", "fields": {"level": 1}})",
       "$.fields.items: Test.Menu cannot work without its items: it is missing or empty"},
      {R"({"type": "Test.Menu", "fields": {"items": []}})",
       "$.fields.items: Test.Menu cannot work without its items: it is missing or empty"},
      {R"({"#": "a note", "type": "Test.Menu", "fields": {"#why": "notes go anywhere keys do", "items": [1]}})", ""},
      {R"({"type": "Test.Menu", "fields": {"itms": [1]}})", "$.fields.itms: unknown field \"itms\" of Test.Menu"},
  };
  for (const auto& [text, expected] : cases) {
    TestEngine engine{RegisterLimitTypes};
    engine.Assets().Write("menus/m.json", text);
    std::string error;
    try {
      engine.Engine().Assets().Load("menus/m");
    } catch (const platform::DataError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, expected.empty() ? "" : "menus/m.json: " + expected) << text;
  }
}

}  // namespace
