/*
 * Checks the player data services against the raw key-value store they read and write. The fixture
 * starts an engine with the flow types registered, and tests resolve services through the
 * container, then compare what a getter returns with what the store holds under its key. Several
 * tests write the store directly after resolving a service, which works because the services read
 * the stored value at the time of the call. The last test stands apart: it builds its own engine
 * and plain LevelService objects to check how level assets are cached.
 */
#include <gtest/gtest.h>

#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "framework/data/player_services.h"
#include "framework/data/stored_keys.h"
#include "framework/flow/register_flow.h"
#include "framework/flow/request_review_manager.h"
#include "platform/data/registration.h"
#include "support/test_engine.h"
#include "platform/data/asset_database.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/key_value_store.h"

namespace Zorvik {
namespace {

class PlayerDataTest : public ::testing::Test {
 protected:
  // Resolves the service anew on each call. Two calls for the same type give the same object, so
  // state set through one pointer is seen through the next.
  template <class T>
  std::shared_ptr<T> Single() {
    return ServiceContainer::Instance().GetSingle<T>();
  }
  // Keep engine declared above store: members are initialised in declaration order, and store
  // binds to what engine.Store() returns.
  testing_support::TestEngine engine{RegisterFlowTypes};
  platform::KeyValueStore& store = engine.Store();
};

TEST_F(PlayerDataTest, AFreshStoreReadsAsTheDefaults) {
  EXPECT_EQ(Single<LevelService>()->CurrentLevel(), 1);
  EXPECT_FALSE(Single<LevelService>()->DidTutorial());
  EXPECT_EQ(Single<ScoreService>()->Best(), 0);
  EXPECT_EQ(Single<CurrencyService>()->Current(), 0);
  EXPECT_EQ(ServiceContainer::Instance().GetSingleBySection<MultiplierService>()->Multiplier(), 1);
  EXPECT_FALSE(Single<UserConfigService>()->IsMuted());
  EXPECT_TRUE(Single<UserConfigService>()->IsHapticsActive());
  EXPECT_EQ(Single<UserConfigService>()->SelectedSkinID(), 0);
  // This must follow the getters above. Defaults such as level 1 or haptics on are supplied while
  // reading, so the store stays empty.
  EXPECT_TRUE(store.List().empty()) << "reading stores nothing";
  // The table of stored keys agrees with the services' defaults.
  EXPECT_EQ(FindStoredKey(LevelService::Key)->intDefault, 1);
  EXPECT_EQ(FindStoredKey(MultiplierService::Key)->intDefault, 1);
  EXPECT_EQ(FindStoredKey(UserConfigService::HapticsKey)->intDefault, 1);
  EXPECT_EQ(FindStoredKey("_JOKE_")->intDefault, -1);
}

// One raw integer and the three readings expected from it.
struct FlagCase {
  const char* key;
  int stored;
  bool muted, haptics, tutorial;
};

TEST_F(PlayerDataTest, FlagsReadTheirOwnWay) {
  // "_MUTED_" and "_HAPTICS_" are true only at 1; "TUTURIAL" at anything but 0.
  const FlagCase cases[] = {{"all", 2, false, false, true}, {"all", 1, true, true, true},
                            {"all", 0, false, false, false}, {"all", -1, false, false, true}};
  // The same integer goes under all three keys, so a differing result comes from the reading rule
  // alone. With 2 stored, muted and haptics are false while the tutorial counts as done.
  for (const FlagCase& c : cases) {
    store.SetInt(UserConfigService::MuteKey, c.stored);
    store.SetInt(UserConfigService::HapticsKey, c.stored);
    store.SetInt(LevelService::TutorialKey, c.stored);
    EXPECT_EQ(Single<UserConfigService>()->IsMuted(), c.muted) << c.stored;
    EXPECT_EQ(Single<UserConfigService>()->IsHapticsActive(), c.haptics) << c.stored;
    EXPECT_EQ(Single<LevelService>()->DidTutorial(), c.tutorial) << c.stored;
  }
}

TEST_F(PlayerDataTest, TheBestScoreOnlyRises) {
  auto score = Single<ScoreService>();
  score->SetScore(10);
  EXPECT_EQ(score->Best(), 10);
  // An equal score, a lower one and zero all replace the current score but leave the best at 10.
  // Only 11 raises it.
  score->SetScore(10);
  score->SetScore(4);
  score->SetScore(0);
  EXPECT_EQ(score->Best(), 10);
  EXPECT_EQ(score->Score(), 0);
  score->SetScore(11);
  EXPECT_EQ(store.GetInt("BEST", 0), 11);
  EXPECT_EQ(Single<ScoreService>()->Score(), 11) << "GetSingle shares one score";
}

TEST_F(PlayerDataTest, AMultiplierBelowOneReadsAsOneWithoutRewritingIt) {
  auto multiplier = ServiceContainer::Instance().GetSingleBySection<MultiplierService>();
  for (int stored : {0, -5}) {
    multiplier->SetMultiplier(stored);
    EXPECT_EQ(multiplier->Multiplier(), 1);
    // The fallback 99 differs from both stored values, so a key that was never written would fail
    // here.
    EXPECT_EQ(store.GetInt(MultiplierService::Key, 99), stored);
  }
  multiplier->SetMultiplier(3);
  EXPECT_EQ(multiplier->Multiplier(), 3);
}

TEST_F(PlayerDataTest, SectionCoinsStartAgainAfterAnUnload) {
  engine.LoadScene("a", R"({"name": "a"})");
  auto coins = ServiceContainer::Instance().GetSingleBySection<CoinService>();
  coins->SetCoins(150);
  // Loading the scene again, even under the same name, ends the section. The next lookup makes a
  // new CoinService with 0 coins, while the pointer held here keeps the old one alive with its
  // 150.
  engine.Engine().Scenes().Load("a");
  EXPECT_EQ(ServiceContainer::Instance().GetSingleBySection<CoinService>()->Coins(), 0);
  EXPECT_EQ(coins->Coins(), 150);
}

TEST_F(PlayerDataTest, TheReviewIsRequestedOncePastTheMinimumLevel) {
  auto review = Single<RequestReviewService>();
  // Level 3 with a minimum of 3 is not enough: the level must be strictly greater, so the request
  // goes out at 4.
  store.SetInt(LevelService::Key, 3);
  review->RequestReview(3);
  EXPECT_FALSE(store.HasKey(RequestReviewService::Key));
  store.SetInt(LevelService::Key, 4);
  review->RequestReview(3);
  EXPECT_EQ(store.GetInt(RequestReviewService::Key, 0), 1);
  store.SetInt(RequestReviewService::Key, 7);  // once set, never written again
  review->RequestReview(3);
  EXPECT_EQ(store.GetInt(RequestReviewService::Key, 0), 7);
}

TEST_F(PlayerDataTest, TheReviewManagerUsesItsMinimumLevelFromSceneData) {
  store.SetInt(LevelService::Key, 4);
  platform::Scene& scene = engine.LoadScene("r", R"({"name": "r", "objects": [
    {"name": "Default", "components": [{"type": "Zorvik.RequestReviewManager"}]},
    {"name": "Late", "components": [{"type": "Zorvik.RequestReviewManager", "fields": {"minLevel": 9}}]}]})");
  // Late has to be asked first. Level 4 is not past its minimum of 9, so the key stays absent;
  // once Default has set the key, that could no longer be checked.
  scene.Find("Late")->GetComponent<RequestReviewManager>()->Request();
  EXPECT_FALSE(store.HasKey(RequestReviewService::Key));
  scene.Find("Default")->GetComponent<RequestReviewManager>()->Request();
  EXPECT_TRUE(store.HasKey(RequestReviewService::Key));
}

struct Level : platform::DataAsset {
  int order = 0;
};
// An asset type that is not registered and has no files, used to ask for an array of another type.
struct OtherKind : platform::DataAsset {};

TEST(LevelRecipes, LoadOnceAndOnlyForTheTypeFirstAskedFor) {
  testing_support::TestEngine engine{[](platform::TypeRegistry& r) {
    platform::RegisterAsset<Level>(r, "Test.Level").Field("order", &Level::order);
  }};
  engine.Assets().Write("Resources/Levels/b.json", R"({"type": "Test.Level", "fields": {"order": 2}})");
  engine.Assets().Write("Resources/Levels/a.json", R"({"type": "Test.Level", "fields": {"order": 1}})");
  LevelService levels;
  auto first = levels.GetLevelsRecipes<Level>();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), 2u);
  // The first call loads both files and keeps the array, so the second returns the same pointer.
  // Asking the same instance for OtherKind then gives null instead of a second load.
  EXPECT_EQ(first, levels.GetLevelsRecipes<Level>()) << "the same array";
  EXPECT_EQ(levels.GetLevelsRecipes<OtherKind>(), nullptr);
  LevelService empty;
  // Written after the first instance filled its cache. A new instance has no cache yet, so it
  // reads the folder again and finds three files.
  engine.Assets().Write("Resources/Levels/c.json", R"({"type": "Test.Level"})");
  EXPECT_EQ(empty.GetLevelsRecipes<Level>()->size(), 3u) << "another instance loads anew";
}

}  // namespace
}  // namespace Zorvik
