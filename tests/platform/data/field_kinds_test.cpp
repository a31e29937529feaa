#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/data/registration.h"
#include "support/test_engine.h"
#include "platform/data/asset_database.h"
#include "platform/scene/scene_manager.h"

namespace {

enum class Mood { CALM, ROWDY };
constexpr auto EnumEntries(Mood) {
  return std::array{platform::EnumEntry<Mood>{"CALM", Mood::CALM},
                    platform::EnumEntry<Mood>{"ROWDY", Mood::ROWDY}};
}

struct Span {
  float from = 0, to = 0;
};
constexpr auto DataFields(Span*) {
  return std::tuple{platform::DataField{"from", &Span::from}, platform::DataField{"to", &Span::to}};
}

struct Recipe : platform::DataAsset {
  std::vector<std::string> lines;
  int length = 0;
};

struct Everything : platform::Component {
  bool flag = false;
  int count = 0;
  float ratio = 0;
  std::string text;
  Mood mood = Mood::CALM;
  platform::Vec2 v2;
  platform::Vec3 v3;
  platform::Color tint;
  std::vector<int> numbers;
  std::vector<Mood> moods;
  Span span;
  platform::GameObject* object = nullptr;
  platform::Transform* place = nullptr;
  Everything* other = nullptr;
  std::shared_ptr<Recipe> recipe;
};

void RegisterFieldKindTypes(platform::TypeRegistry& r) {
  platform::RegisterAsset<Recipe>(r, "Test.Recipe").Field("lines", &Recipe::lines).Field("length", &Recipe::length);
  platform::RegisterComponent<Everything>(r, "Test.Everything")
      .Field("flag", &Everything::flag)
      .Field("count", &Everything::count)
      .Field("ratio", &Everything::ratio)
      .Field("text", &Everything::text)
      .Field("mood", &Everything::mood)
      .Field("v2", &Everything::v2)
      .Field("v3", &Everything::v3)
      .Field("tint", &Everything::tint)
      .Field("numbers", &Everything::numbers)
      .Field("moods", &Everything::moods)
      .Field("span", &Everything::span)
      .Field("object", &Everything::object)
      .Field("place", &Everything::place)
      .Field("other", &Everything::other)
      .Field("recipe", &Everything::recipe);
}

TEST(FieldKinds, EveryKindOfFieldReadsFromData) {
  testing_support::TestEngine engine{RegisterFieldKindTypes};
  engine.Assets().Write("recipes/short.json",
                        R"({"type": "Test.Recipe", "fields": {"lines": ["a", "b"], "length": 2}})");
  platform::Scene& scene = engine.LoadScene("all", R"({"name": "all", "objects": [
    {"name": "X", "components": [{"type": "Test.Everything", "fields": {
      "flag": true, "count": -7, "ratio": 0.25, "text": "hi", "mood": "ROWDY",
      "v2": [1, 2], "v3": [1, 2, 3], "tint": "#ff800080", "numbers": [3, 1, 2],
      "moods": ["CALM", "ROWDY"], "span": {"from": 1, "to": 2.5},
      "object": "Y", "place": "Y", "other": "Y", "recipe": "recipes/short"}}]},
    {"name": "Y", "components": [{"type": "Test.Everything", "fields": {"tint": [0.5, 0.5, 0.5], "recipe": "recipes/short"}}]}]})");
  auto* x = scene.Find("X")->GetComponent<Everything>();
  auto* y = scene.Find("Y")->GetComponent<Everything>();
  EXPECT_TRUE(x->flag);
  EXPECT_EQ(x->count, -7);
  EXPECT_FLOAT_EQ(x->ratio, 0.25f);
  EXPECT_EQ(x->text, "hi");
  EXPECT_EQ(x->mood, Mood::ROWDY);
  EXPECT_EQ(x->v2, (platform::Vec2{1, 2}));
  EXPECT_EQ(x->v3, (platform::Vec3{1, 2, 3}));
  EXPECT_NEAR(x->tint.g, 128.0f / 255.0f, 1e-6f);
  EXPECT_NEAR(x->tint.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(y->tint.a, 1.0f);
  EXPECT_EQ(x->numbers, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(x->moods, (std::vector<Mood>{Mood::CALM, Mood::ROWDY}));
  EXPECT_FLOAT_EQ(x->span.to, 2.5f);
  EXPECT_EQ(x->object, scene.Find("Y"));
  EXPECT_EQ(x->place, &scene.Find("Y")->GetTransform());
  EXPECT_EQ(x->other, y);
  ASSERT_TRUE(x->recipe);
  EXPECT_EQ(x->recipe->lines, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(x->recipe, y->recipe) << "a data asset is loaded once and shared";
}

struct BadValue {
  const char* fields;
  const char* message;
};

TEST(FieldKinds, BadValuesAreRefusedWithTheirPath) {
  const BadValue cases[] = {
      {R"({"mood": "Rowdy"})", "fields.mood: unknown value \"Rowdy\" of (anonymous namespace).Mood (known: CALM, ROWDY)"},
      {R"({"count": 3000000000})", "fields.count: number 3000000000 is out of range"},
      {R"({"count": 1.5})", "fields.count: expected a whole number, got number"},
      {R"({"v3": [1, 2]})", "fields.v3: expected a 3-vector as an array of 3 numbers, got array"},
      {R"({"numbers": [1, "x"]})", "fields.numbers[1]: expected a whole number, got string"},
      {R"({"span": {"from": 1, "until": 2}})", "fields.span.until: unknown field \"until\""},
      {R"({"tint": "#12345"})", "fields.tint: expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"#12345\""},
      {R"({"other": "Z"})", "fields.other: object \"Z\" has no (anonymous namespace).Everything"},
      {R"({"recipe": "recipes/none"})", "fields.recipe: asset \"recipes/none\": recipes/none.json: no such asset"},
      {R"({"recipe": "../outside"})", "fields.recipe: asset \"../outside\": resource path \"../outside.json\" leaves the asset root"},
  };
  for (const BadValue& c : cases) {
    testing_support::TestEngine engine{RegisterFieldKindTypes};
    engine.Assets().Write("scenes/bad.json", std::string(R"({"objects": [{"name": "Z"},
      {"name": "X", "components": [{"type": "Test.Everything", "fields": )") + c.fields + "}]}]}");
    try {
      engine.Engine().Scenes().Load("bad");
      ADD_FAILURE() << "accepted " << c.fields;
    } catch (const platform::DataError& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("scenes/bad.json: $.objects[1].components[0].") + c.message);
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.fields << " threw a non-data error: " << e.what();
    }
  }
}

}  // namespace
