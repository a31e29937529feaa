/*
 * Checks the ways of finding objects and components in a scene: by tag, by name, by component type
 * and by predicate. Tag and active-component searches go depth first and pass over an inactive
 * object with its whole subtree, whereas the search by name also looks at inactive ones. The
 * authored scene repeats a name and a tag at different depths, so a wrong visiting order gives a
 * different answer. The last test covers the serial numbers that tell scenes apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene_queries.h"
#include "support/probe.h"
#include "support/test_engine.h"

namespace {

using testing_support::Probe;

// Tagged objects and probes at several depths, some under an inactive parent.
constexpr const char* kWalkScene = R"({
  "name": "walk",
  "objects": [
    {"name": "Off", "active": false, "tag": "Player", "components": [{"type": "Test.Probe"}],
     "children": [{"name": "Deep", "tag": "Player", "components": [{"type": "Test.Probe"}]}]},
    {"name": "A", "children": [
      {"name": "A1", "components": [{"type": "Test.Probe"}],
       "children": [{"name": "Twin", "tag": "Player"}]},
      {"name": "A2", "tag": "Player", "components": [{"type": "Test.Probe"}]}]},
    {"name": "Twin", "components": [{"type": "Test.Probe"}]}
  ]
})";

class SceneQueries : public ::testing::Test {
 protected:
  testing_support::TestEngine engine{testing_support::RegisterProbe};
  platform::Scene& scene = engine.LoadScene("walk", kWalkScene);
};

TEST_F(SceneQueries, WalkDepthFirstInSceneOrderAndSkipInactiveSubtreesWhole) {
  // Off and Deep carry the tag and come earlier, but Off is inactive. The walk then goes down
  // through A and A1 to the nested Twin before it reaches A2.
  EXPECT_EQ(platform::FindWithTag(scene, "Player"), scene.Find("A/A1/Twin"));
  EXPECT_EQ(platform::FindWithTag(scene, "MainCamera"), nullptr);

  std::vector<std::string> visited;
  platform::ForEachActive<Probe>(scene, [&](Probe& p) { visited.push_back(p.GetGameObject().Name()); });
  // This Twin is the one at the top level, since the nested Twin has no probe.
  EXPECT_EQ(visited, (std::vector<std::string>{"A1", "A2", "Twin"}));

  EXPECT_EQ(&platform::FindActiveComponent<Probe>(*scene.Find("A"))->GetGameObject(), scene.Find("A/A1"));
  // A1 has the first active probe but no tag, so the predicate turns it down and the walk goes on
  // to A2.
  Probe* second = platform::FindActiveComponent<Probe>(
      scene, [](const Probe& p) { return p.GetGameObject().CompareTag("Player"); });
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(&second->GetGameObject(), scene.Find("A/A2"));
  // An inactive starting object counts as a skipped subtree, even though it holds a probe itself.
  EXPECT_EQ(platform::FindActiveComponent<Probe>(*scene.Find("Off")), nullptr);
}

TEST_F(SceneQueries, FindByNameLooksAtEveryObjectActiveOrNotFirstInSceneOrder) {
  EXPECT_EQ(platform::FindByName(scene, "Deep"), scene.Find("Off/Deep"));
  EXPECT_EQ(platform::FindByName(scene, "Twin"), scene.Find("A/A1/Twin")) << "the deeper one comes first in order";
  EXPECT_EQ(platform::FindByName(scene, "Nobody"), nullptr);
}

// These three cover the cases a typed lookup must tell apart: a base that can be derived from, a
// final type below it, and an unrelated final type. An exact type comparison is enough for a final
// type but would miss CastLeaf when asked for CastBase.
struct CastBase : platform::Component {};
struct CastLeaf final : CastBase {};
struct CastOther final : platform::Component {};

TEST_F(SceneQueries, TypedLookupsTellFinalTypesApartAndFindDerivedOnesThroughTheirBase) {
  platform::GameObject& both = scene.CreateObject("Both");
  auto& leaf = both.AddComponent<CastLeaf>();
  auto& other = both.AddComponent<CastOther>();
  platform::GameObject& plain = scene.CreateObject("Plain");
  auto& base = plain.AddComponent<CastBase>();

  EXPECT_EQ(both.GetComponent<CastLeaf>(), &leaf);
  EXPECT_EQ(both.GetComponent<CastOther>(), &other);
  EXPECT_EQ(both.GetComponent<CastBase>(), &leaf);
  EXPECT_EQ(plain.GetComponent<CastLeaf>(), nullptr) << "a base is not its final subclass";
  EXPECT_EQ(plain.GetComponent<CastBase>(), &base);
  EXPECT_EQ(scene.FindObjectsOfType<CastOther>(), (std::vector<CastOther*>{&other}));
  EXPECT_EQ(scene.FindObjectsOfType<CastBase>(), (std::vector<CastBase*>{&leaf, &base}));
  EXPECT_EQ(platform::FindActiveComponent<CastLeaf>(both), &leaf);
}

TEST(SceneSerial, EachSceneHasItsOwnEvenWhereAnOldOneWasFreed) {
  testing_support::TestEngine engine;
  std::vector<std::uint64_t> serials;
  for (int i = 0; i < 3; ++i) {
    // Keeps only the number, because the next load replaces the scene and a new one may be given
    // the same address.
    serials.push_back(engine.LoadScene("empty", R"({"name": "empty", "objects": []})").Serial());
  }
  EXPECT_LT(serials[0], serials[1]);
  EXPECT_LT(serials[1], serials[2]);
  EXPECT_GT(serials[0], 0u);
}

}  // namespace
