/*
 * Checks which components hear of a contact, in which order and how often, by comparing a journal
 * that ContactLog components write to. Contacts are worked out during physics steps, so tests
 * change the scene, run steps and then read the journal. Several steps are run where one would do,
 * so that a repeated call would show. The last tests cover receivers that vanish or are disabled
 * during delivery, and the memory use of lasting contacts.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/physics/character_controller.h"
#include "scene_physics_support.h"
#include "support/allocation_counter.h"

namespace platform::test {
namespace {

using Journal = std::vector<std::string>;

class ContactsTest : public ScenePhysicsTest {
 protected:
  // A trigger volume and a solid box overlapping it, each with a log.
  void SetUp() override {
    ScenePhysicsTest::SetUp();
    zone = &Object("Zone", {0, 0, 0});
    Box(*zone, {2, 2, 2}, true);
    Add<ContactLog>(*zone);
    // The hero spans x = 0 to 1 and the zone -1 to 1, so they overlap from the start.
    hero = &Object("Hero", {0.5f, 0, 0});
    heroBox = &Box(*hero, {1, 1, 1});
    Add<ContactLog>(*hero);
  }
  GameObject* zone = nullptr;
  GameObject* hero = nullptr;
  BoxCollider* heroBox = nullptr;
};

TEST_F(ContactsTest, ATriggerPairEntersOnceAndExitsOnceWhenItParts) {
  Steps(3);
  EXPECT_EQ(ContactLog::Journal(), (Journal{"Zone.TriggerEnter:Hero", "Hero.TriggerEnter:Zone"}));
  ContactLog::Journal().clear();
  // At x = 5 the hero is well clear of the zone; coming back later counts as a new contact with
  // its own enter.
  hero->GetTransform().SetPosition({5, 0, 0});
  Steps(2);
  EXPECT_EQ(ContactLog::Journal(), (Journal{"Zone.TriggerExit:Hero", "Hero.TriggerExit:Zone"}));
  ContactLog::Journal().clear();
  hero->GetTransform().SetPosition({0, 0, 0});
  Steps(1);
  EXPECT_EQ(ContactLog::Journal(), (Journal{"Zone.TriggerEnter:Hero", "Hero.TriggerEnter:Zone"}));
}

// A way for the hero's side of the contact to end, with the journal it should leave.
struct Ending {
  const char* name;
  std::function<void(Scene&, GameObject& hero, BoxCollider& heroBox)> end;
  Journal expected;  // what the step after the ending (and the ending itself) reports
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class ContactEndingTest : public ContactsTest, public ::testing::WithParamInterface<Ending> {};

// However a side goes, the survivor hears the exit once, and a destroyed side is never called.
TEST_P(ContactEndingTest, TheSurvivorHearsOneExit) {
  Steps(1);
  ContactLog::Journal().clear();
  GetParam().end(*scene, *hero, *heroBox);
  // A second step would reveal an exit that is reported twice.
  Steps(2);
  EXPECT_EQ(ContactLog::Journal(), GetParam().expected);
}

// Disabling just the collider leaves the hero's log working, so both sides hear the exit. When the
// whole object is deactivated or destroyed, the zone alone is told.
INSTANTIATE_TEST_SUITE_P(
    Endings, ContactEndingTest,
    ::testing::Values(
        Ending{"ColliderDisabled", [](Scene&, GameObject&, BoxCollider& box) { box.SetEnabled(false); },
               {"Hero.TriggerExit:Zone", "Zone.TriggerExit:Hero"}},
        Ending{"ObjectDeactivated", [](Scene&, GameObject& hero, BoxCollider&) { hero.SetActive(false); },
               {"Zone.TriggerExit:Hero"}},
        Ending{"ObjectDestroyedAtFrameEnd", [](Scene& scene, GameObject& hero, BoxCollider&) { scene.Destroy(hero); },
               {"Zone.TriggerExit:Hero"}},
        Ending{"ObjectDestroyedAtOnce", [](Scene& scene, GameObject& hero, BoxCollider&) { scene.DestroyImmediate(hero); },
               {"Zone.TriggerExit:Hero"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, SolidBodiesReportOneCollisionEnterAndNoExit) {
  // Spans z = 0.4 to 1.4, which overlaps both the hero, reaching 0.5, and the zone, reaching 1.
  GameObject& wall = Object("Wall", {0.5f, 0, 0.9f});
  Box(wall, {1, 1, 1});
  Add<ContactLog>(wall);
  Steps(3);
  wall.GetTransform().SetPosition({0, 0, 30});
  Steps(2);
  // When the wall leaves, its trigger contact with the zone ends with an exit on both sides, while
  // its solid contact with the hero ends without an entry.
  EXPECT_EQ(ContactLog::Journal(), (Journal{"Zone.TriggerEnter:Hero", "Hero.TriggerEnter:Zone",
                                            "Zone.TriggerEnter:Wall", "Wall.TriggerEnter:Zone",
                                            "Hero.CollisionEnter:Wall", "Wall.CollisionEnter:Hero",
                                            "Zone.TriggerExit:Wall", "Wall.TriggerExit:Zone"}));
}

// Destroys the victim from inside its own contact call.
class Smasher : public Component {
 protected:
  void OnTriggerEnter(Collider& other) override {
    // Destroys at once, not at the frame's end, so the object is gone while its contact is still
    // being delivered. The name check spares the bystander.
    if (other.GetGameObject().Name() == "Victim") GetScene().DestroyImmediate(other.GetGameObject());
  }
};

using ContactReceiversTest = ScenePhysicsTest;

TEST_F(ContactReceiversTest, AComponentDestroyedOrDisabledMeanwhileIsNotCalled) {
  GameObject& crusher = Object("Crusher", {0, 0, 0});
  Box(crusher, {2, 2, 2}, true);
  // Added before the log, because components of one object are called in the order they were added
  // and the smasher has to act first.
  Add<Smasher>(crusher);
  Add<ContactLog>(crusher);
  GameObject& victim = Object("Victim", {0.5f, 0, 0});
  Box(victim, {1, 1, 1});
  Add<ContactLog>(victim);
  // Spans x = -0.85 to -0.35: inside the crusher but clear of the victim, so it adds just one
  // pair.
  GameObject& bystander = Object("Bystander", {-0.6f, 0, 0});
  Box(bystander, {0.5f, 0.5f, 0.5f});
  Add<ContactLog>(bystander).SetEnabled(false);
  Steps(2);
  // The smasher removes the victim before the crusher's log and the victim's own log have
  // their turn: neither hears of that pair, not even as an exit. The disabled log hears nothing.
  EXPECT_EQ(ContactLog::Journal(), (Journal{"Crusher.TriggerEnter:Bystander"}));
  EXPECT_EQ(scene->Find("Victim"), nullptr);
}

// Counts contact calls without allocating.
class ContactCounter : public Component {
 public:
  int calls = 0;

 protected:
  void OnTriggerEnter(Collider&) override { ++calls; }
  void OnTriggerExit(Collider&) override { ++calls; }
  void OnCollisionEnter(Collider&) override { ++calls; }
};

// Counts heap allocations while a character goes in and out of a trigger. ContactCounter stands in
// for ContactLog, whose strings would allocate by themselves.
TEST_F(ContactReceiversTest, SteadyContactsAllocateNothing) {
  GameObject& zone = Object("Zone", {0, 0, 0});
  Box(zone, {2, 2, 2}, true);
  auto& counter = Add<ContactCounter>(zone);
  GameObject& ground = Object("Ground", {0, -1.2f, 0});
  Box(ground, {40, 0.4f, 40});
  // The feet start at -0.95, just above the ground's top at -1.
  GameObject& mover = Object("Mover", {0, -0.45f, 0});
  auto& controller = Add<CharacterController>(mover, [](CharacterController& c) {
    c.radius = 0.3f;
    c.height = 1.0f;
  });
  Add<ContactCounter>(mover);
  // Back and forth through the zone's side along the ground.
  const auto run = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      // Ten steps of 0.3 one way and ten back make a cycle of 20, crossing the zone's side at x =
      // 1 on the way.
      controller.Move({i % 20 < 10 ? 0.3f : -0.3f, -0.02f, 0});
      Steps(1);
    }
  };
  // Two full cycles let buffers grow to the size they need before counting starts.
  run(40);
  const int warmCalls = counter.calls;
  testing_support::AllocationCounter allocations;
  run(40);
  EXPECT_EQ(allocations.Count(), 0u);
  // Guards against an empty success: contacts must have come and gone while allocations were
  // counted.
  EXPECT_GT(counter.calls, warmCalls);
  EXPECT_TRUE(controller.isGrounded());
}

}  // namespace
}  // namespace platform::test
