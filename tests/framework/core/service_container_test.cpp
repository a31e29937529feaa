/*
 * Checks a process-wide container that creates services on demand and keeps them for the engine's
 * life, for one scene section, or not at all. A type's static serviceAttribute picks the span for
 * Resolve and GetService, while calls such as GetSingle pick it themselves. The container also
 * remembers commands and components found in the scene, per section. The tests end a span by
 * reloading the scene or destroying the engine, then compare pointers to see which objects were
 * replaced.
 */
#include "framework/core/service_container.h"

#include <gtest/gtest.h>

#include "support/probe.h"
#include "support/test_engine.h"
#include "platform/scene/scene_manager.h"

namespace Zorvik {

// Test services, one per way of keeping.
struct AppWide : IService {
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SINGLE};
  int value = 0;
};
struct PerSection : IService {
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SECTION};
  int value = 0;
};
struct Fresh : IService {
  static constexpr ServiceAttribute serviceAttribute{ServiceType::INSTANCE};
};
// Carries no attribute, yet still compiles as a service; resolving it fails at run time with an
// exception.
struct Unmarked : IService {};
// Fetches another service when constructed.
struct Outer : IService {
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SINGLE};
  // Calls back into the container while the container is still creating this object, so a lookup
  // must cope with another one nested inside it.
  Outer() : inner(ServiceContainer::Instance().GetSingle<AppWide>()) {}
  std::shared_ptr<AppWide> inner;
};
// Its methods do nothing, as the tests look at nothing but the identity of the command object.
struct Counting : ICommand<> {
  void Subscribe(const Callback&) override {}
  void Unsubscribe(const Callback&) override {}
  void Execute() override {}
};

namespace {

using testing_support::Probe;

class ServiceContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.LoadScene("s", R"({"name": "s", "objects": [{"name": "P", "components": [{"type": "Test.Probe"}]}]})");
  }
  void Reload() {
    // The load is merely requested here; the frame that follows carries it out.
    engine.Engine().Scenes().RequestLoad("s");
    engine.Frames(1);
  }
  ServiceContainer& container = ServiceContainer::Instance();
  // Destroying the engine empties the singleton container, so the services of one test do not
  // reach the next.
  testing_support::TestEngine engine{testing_support::RegisterProbe};
};

TEST_F(ServiceContainerTest, AppWideServicesSurviveAReload) {
  auto first = container.GetSingle<AppWide>();
  EXPECT_EQ(first, container.GetSingle<AppWide>());
  Reload();
  EXPECT_EQ(first, container.GetSingle<AppWide>());
  EXPECT_EQ(first, container.Resolve<AppWide>()) << "marked SINGLE";
}

TEST_F(ServiceContainerTest, SectionServicesAreForgottenAtUnloadWhileAHolderKeepsALiveOne) {
  auto held = container.GetSingleBySection<PerSection>();
  held->value = 7;
  EXPECT_EQ(held, container.GetSingleBySection<PerSection>());
  Reload();
  auto next = container.GetSingleBySection<PerSection>();
  // Because held keeps the old object alive, the new one cannot reuse its address, and different
  // pointers really mean different objects.
  EXPECT_NE(held, next);
  EXPECT_EQ(next->value, 0);
  EXPECT_EQ(held->value, 7) << "the detached object is still alive";
}

TEST_F(ServiceContainerTest, ResolveFollowsTheMarkAndAnExplicitLookupOverridesIt) {
  // Both temporaries live until the comparison is done, so two fresh objects cannot share an
  // address by reuse.
  EXPECT_NE(container.Resolve<Fresh>(), container.Resolve<Fresh>());
  EXPECT_NE(container.GetInstance<AppWide>(), container.GetInstance<AppWide>());
  // A SECTION-marked type fetched with GetSingle is another object than the resolved one.
  auto single = container.GetSingle<PerSection>();
  EXPECT_NE(single, ServiceContainer::GetService<PerSection>());
  EXPECT_EQ(ServiceContainer::GetService<PerSection>(), container.GetSingleBySection<PerSection>());
}

TEST_F(ServiceContainerTest, ResolvingAnUnmarkedTypeFailsWithItsDottedName) {
  try {
    ServiceContainer::GetService<Unmarked>();
    FAIL() << "resolved an unmarked service";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Zorvik.Unmarked do not implements ServiceAttribute");
  }
  EXPECT_THROW(ServiceContainer::GetService<Unmarked>(), std::runtime_error) << "nothing was cached";
}

TEST_F(ServiceContainerTest, AConstructorThatFetchesAnotherServiceLeavesBothStored) {
  auto outer = container.GetSingle<Outer>();
  EXPECT_EQ(outer->inner, container.GetSingle<AppWide>());
  EXPECT_EQ(outer, container.GetSingle<Outer>());
}

TEST_F(ServiceContainerTest, SceneLookupsAreRememberedForTheSectionEvenWhenEmpty) {
  platform::Scene& scene = *engine.Engine().Scenes().ActiveScene();
  // A local type that the scene's JSON does not name, so the first lookup has to find nothing.
  struct Absent : platform::Component {};
  EXPECT_EQ(container.GetFromScene<Absent>(), nullptr);
  scene.Find("P")->AddComponent<Absent>();
  EXPECT_EQ(container.GetFromScene<Absent>(), nullptr) << "the empty answer is kept";

  Probe* probe = container.GetFromScene<Probe>();
  ASSERT_NE(probe, nullptr);
  // The reload ends the section, so the next lookup must search again and give the new scene's
  // component, not the remembered one.
  Reload();
  Probe* fresh = container.GetFromScene<Probe>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh, engine.Engine().Scenes().ActiveScene()->Find("P")->GetComponent<Probe>());
}

TEST_F(ServiceContainerTest, ARememberedComponentThatWasDestroyedReadsAsNone) {
  ASSERT_NE(container.GetFromScene<Probe>(), nullptr);
  platform::Scene& scene = *engine.Engine().Scenes().ActiveScene();
  // No frame passes between the destruction and the lookup, so the remembered entry itself must
  // notice that its component is gone instead of handing out a dangling pointer.
  scene.DestroyImmediate(*scene.Find("P"));
  EXPECT_EQ(container.GetFromScene<Probe>(), nullptr);
}

TEST_F(ServiceContainerTest, CommandsAreOnePerTypePerSection) {
  auto command = container.GetCommandBySection<Counting>();
  EXPECT_EQ(command, container.GetCommandBySection<Counting>());
  Reload();
  EXPECT_NE(command, container.GetCommandBySection<Counting>());
}

// A run is one engine's life: the next engine in the same process (the next test, say) finds
// none of the last one's services, and a holder that kept one goes on with it, detached.
TEST(ServiceContainerRun, TheEnginesStopReleasesEveryServiceItHeld) {
  ServiceContainer& container = ServiceContainer::Instance();
  // The weak pointer watches the service without keeping it alive. The strong one below also holds
  // the same AppWide, through its inner member.
  std::weak_ptr<AppWide> appWide;
  std::shared_ptr<Outer> kept;
  {
    testing_support::TestEngine engine;
    appWide = container.GetSingle<AppWide>();
    appWide.lock()->value = 7;
    kept = container.GetSingle<Outer>();
    container.GetCommandBySection<Counting>();
  }
  // The one owner left is kept itself. AppWide is still alive here through kept->inner, so its
  // expiry can be checked only after the reset.
  EXPECT_EQ(kept.use_count(), 1) << "the container let go of what it held";
  kept.reset();
  EXPECT_TRUE(appWide.expired());
  testing_support::TestEngine next;
  EXPECT_EQ(container.GetSingle<AppWide>()->value, 0);
}

}  // namespace
}  // namespace Zorvik
