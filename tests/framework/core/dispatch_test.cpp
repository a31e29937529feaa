/*
 * Checks two ways in which scene components pass on events: dispatch by key from a sender to
 * listeners on other objects, and a trigger that relays contacts by tag. The scenes are JSON whose
 * bindings name a target object, component, method and argument. A probe component writes the
 * calls it receives to a shared journal, which the tests clear after loading and then compare in
 * order.
 */
#include <gtest/gtest.h>

#include "framework/core/generic_event.h"
#include "framework/core/register_core.h"
#include "framework/core/trigger_listener.h"
#include "support/probe.h"
#include "support/test_engine.h"
#include "platform/scene/scene_manager.h"

namespace {

using testing_support::Probe;

void RegisterDispatchTypes(platform::TypeRegistry& registry) {
  testing_support::RegisterProbe(registry);
  Zorvik::RegisterCoreTypes(registry);
}

// Two listeners on "open", one on "Open"; a sender bound to dispatch "open".
constexpr const char* kDispatchScene = R"({"name": "d", "objects": [
  {"name": "Sink", "components": [{"type": "Test.Probe"}]},
  {"name": "Sender", "components": [{"type": "Zorvik.GenericEvent"}, {"type": "Test.Probe", "fields": {
     "onPoke": [{"target": "Sender", "component": "Zorvik.GenericEvent", "method": "Dispatch", "arg": "open"}]}}]},
  {"name": "L1", "components": [{"type": "Zorvik.GenericEventListener", "fields": {"key": "open",
     "onCatch": [{"target": "Sink", "component": "Test.Probe", "method": "Say", "arg": "L1"}]}}]},
  {"name": "L2", "components": [{"type": "Zorvik.GenericEventListener", "fields": {"key": "Open",
     "onCatch": [{"target": "Sink", "component": "Test.Probe", "method": "Say", "arg": "L2"}]}}]},
  {"name": "L3", "components": [{"type": "Zorvik.GenericEventListener", "fields": {"key": "open",
     "onCatch": [{"target": "Sink", "component": "Test.Probe", "method": "Say", "arg": "L3"}]}}]}
]})";

TEST(GenericEventDispatch, AKeyReachesOnlyListenersOfExactlyThatKey) {
  testing_support::TestEngine engine{RegisterDispatchTypes};
  platform::Scene& scene = engine.LoadScene("d", kDispatchScene);
  // The journal is static and outlives an engine, so entries from loading or from an earlier test
  // are dropped before the poke.
  Probe::Journal().clear();
  // The poke runs Dispatch with "open" on the sender. L1 and L3 match and answer in scene order,
  // while L2 listens for "Open" and stays silent because case counts.
  scene.Find("Sender")->GetComponent<Probe>()->onPoke.Invoke();
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Sink.Say:L1", "Sink.Say:L3"}));
}

TEST(GenericEventDispatch, ListenersOfAnUnloadedSceneAreNotReached) {
  testing_support::TestEngine engine{RegisterDispatchTypes};
  engine.LoadScene("d", kDispatchScene);
  engine.Engine().Scenes().Load("d");  // the first copy's listeners are gone
  Probe::Journal().clear();
  // Looked up through the active scene, because the sender of the first copy went with its scene.
  // Listeners left over from that copy would add entries beyond these two.
  engine.Engine().Scenes().ActiveScene()->Find("Sender")->GetComponent<Probe>()->onPoke.Invoke();
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Sink.Say:L1", "Sink.Say:L3"}));
}

TEST(TriggerListener, RelaysContactsWithBodiesOfItsTagOnly) {
  testing_support::TestEngine engine{RegisterDispatchTypes};
  platform::Scene& scene = engine.LoadScene("t", R"({"name": "t", "objects": [
    {"name": "Sink", "components": [{"type": "Test.Probe"}]},
    {"name": "Gate", "components": [{"type": "Zorvik.TriggerListener", "fields": {"targetTag": "Player",
      "onFire": [{"target": "Sink", "component": "Test.Probe", "method": "Say", "arg": "in"}],
      "onExit": [{"target": "Sink", "component": "Test.Probe", "method": "Say", "arg": "out"}]}}]},
    {"name": "Hero", "tag": "Player"},
    {"name": "Rock", "tag": "Obstacle"}]})");
  // The colliders serve as arguments for the contacts reported by hand below; no physics step is
  // run.
  auto& hero = scene.Find("Hero")->AddComponent<platform::SphereCollider>();
  auto& rock = scene.Find("Rock")->AddComponent<platform::SphereCollider>();
  auto* gate = scene.Find("Gate")->GetComponent<Zorvik::TriggerListener>();
  platform::GameObject* payloadObject = nullptr;
  // Writes through a pointer, so the result lands in payloadObject even if the catcher is copied.
  // Despite its name, the payload's otherCollider is a game object.
  struct Catch {
    platform::GameObject** out;
    void operator()(Zorvik::TriggerListenerEventPayload p) const { *out = p.otherCollider; }
  } catcher{&payloadObject};
  gate->onFire.AddListener(Zorvik::TriggerListenerEvent::Callback::BindObject(catcher));

  Probe::Journal().clear();
  // The rock, tagged Obstacle, goes first and must leave no trace, so the journal has to begin
  // with the hero's entry.
  platform::ComponentCalls::OnTriggerEnter(*gate, rock);
  platform::ComponentCalls::OnTriggerEnter(*gate, hero);
  platform::ComponentCalls::OnTriggerExit(*gate, hero);
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Sink.Say:in", "Sink.Say:out"}));
  EXPECT_EQ(payloadObject, scene.Find("Hero"));
}

}  // namespace
