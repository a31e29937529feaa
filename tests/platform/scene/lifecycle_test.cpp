/*
 * Pins down the order in which a scene wakes, starts, updates and tears down its components, and
 * when requested loads and destructions take effect. Probes built from one authored scene write
 * entries such as "A.Awake" to a shared journal, and the tests compare that list or the positions
 * of entries in it. Engine frames drive the rest: destruction waits for the end of a frame, while
 * activation wakes an object at once. Tests often run a frame and then clear the journal, so that
 * only the later calls are judged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/probe.h"
#include "support/test_engine.h"
#include "platform/app/engine.h"
#include "platform/scene/scene_manager.h"

namespace {

using testing_support::Probe;
using testing_support::TestEngine;

// Three objects: A, B (with child C) and a sleeping D.
constexpr const char* kLifecycleScene = R"({
  "name": "life",
  "objects": [
    {"name": "A", "components": [{"type": "Test.Probe", "fields": {"buddy": "B"}}]},
    {"name": "B", "components": [{"type": "Test.Probe"}],
     "children": [{"name": "C", "components": [{"type": "Test.Probe"}]}]},
    {"name": "D", "active": false, "components": [{"type": "Test.Probe"}]}
  ]
})";

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal is reached through a static accessor and outlives a single test, so entries left
  // by an earlier one have to go first.
  void SetUp() override { Probe::Journal().clear(); }
  std::vector<std::string>& journal = Probe::Journal();
  TestEngine engine{testing_support::RegisterProbe};

  // Gives the position of the first matching entry, or -1 when there is none. Later repeats of the
  // same entry do not count.
  std::ptrdiff_t IndexOf(const std::string& entry) {
    auto it = std::find(journal.begin(), journal.end(), entry);
    return it == journal.end() ? -1 : it - journal.begin();
  }
};

TEST_F(LifecycleTest, EveryAwakeAndOnEnableOfALoadingSceneComesBeforeAnyStart) {
  engine.LoadScene("life", kLifecycleScene);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
                                               "C.Awake", "C.OnEnable"}));
  engine.Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
                                               "C.Awake", "C.OnEnable", "A.Start", "B.Start",
                                               "C.Start", "A.Update", "B.Update", "C.Update"}));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesWhenActivatedAndStartsBeforeItsFirstUpdate) {
  platform::Scene& scene = engine.LoadScene("life", kLifecycleScene);
  engine.Frames(1);
  EXPECT_EQ(IndexOf("D.Awake"), -1);
  scene.Find("D")->SetActive(true);
  EXPECT_GE(IndexOf("D.OnEnable"), 0);
  // SetActive wakes and enables the object immediately, but its Start is left to the next frame.
  EXPECT_EQ(IndexOf("D.Start"), -1);
  engine.Frames(1);
  EXPECT_LT(IndexOf("D.Start"), IndexOf("D.Update"));
}

TEST_F(LifecycleTest, FieldsAreSetBeforeAwakeAndReferencesResolveForward) {
  platform::Scene& scene = engine.LoadScene("life", kLifecycleScene);
  auto* a = scene.Find("A")->GetComponent<Probe>();
  auto* b = scene.Find("B")->GetComponent<Probe>();
  // A is listed before B in the scene text, so the name "B" can only be resolved once the later
  // object exists.
  EXPECT_EQ(a->buddy, b);
}

// Never finishes by itself; it ends only when its owner's routines are dropped. The coroutine
// frame holds the probe by reference, so it must not be resumed after that probe is gone.
platform::Routine CountFrames(Probe& probe) {
  for (;;) {
    co_await platform::NextFrame{};
    probe.Note("Tick");
  }
}

TEST_F(LifecycleTest, ADestroyedComponentIsNeverCalledAgain) {
  platform::Scene& scene = engine.LoadScene("life", kLifecycleScene);
  Probe* b = scene.Find("B")->GetComponent<Probe>();
  Probe* a = scene.Find("A")->GetComponent<Probe>();
  platform::Event<> event;
  // Gives B three ways to be called: a code event, a listener list owned by the surviving A, and a
  // running routine. Destroying B has to cut all three, because none is unsubscribed by hand.
  event.Subscribe<&Probe::Poke>(*b);
  a->onPoke.AddListener<&Probe::Poke>(*b);
  b->StartRoutine(CountFrames(*b));
  engine.Frames(1);

  scene.Destroy(*scene.Find("B"));
  engine.Frames(1);  // destroyed at the end of this frame
  journal.clear();
  event.Raise();
  a->onPoke.Invoke();
  engine.Frames(3);
  // C is checked too, since it is B's child and is destroyed along with it.
  for (const std::string& entry : journal) {
    EXPECT_FALSE(entry.starts_with("B.") || entry.starts_with("C.")) << entry;
  }
  EXPECT_EQ(scene.Find("B"), nullptr);
}

// On its first Update, adds a probe to its own object and destroys it again.
class AddsAndDestroysAProbe : public platform::Component {
 protected:
  void Update() override {
    if (done_) return;
    // Set before the work so that a later Update adds no further probe, which would upset the
    // exact counts the test expects.
    done_ = true;
    GetScene().Destroy(GetGameObject().AddComponent<Probe>());
  }

 private:
  bool done_ = false;
};

TEST_F(LifecycleTest, AComponentAddedAndDestroyedInOneFrameIsNeverStarted) {
  platform::Scene& scene = engine.LoadScene("life", kLifecycleScene);
  engine.Frames(1);
  scene.Find("A")->AddComponent<AddsAndDestroysAProbe>();
  engine.Frames(3);
  // One Awake comes from the authored probe and one from the added probe. The added one is
  // destroyed at the end of the frame it was created in, before its Start was due.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Awake"), 2) << "the added probe woke";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.OnDestroy"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Start"), 1) << "only the authored probe started";
}

TEST_F(LifecycleTest, DestructionRunsOnDisableThenOnDestroy) {
  platform::Scene& scene = engine.LoadScene("life", kLifecycleScene);
  engine.Frames(1);
  journal.clear();
  scene.Destroy(*scene.Find("B"));
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  engine.Frames(1);
  EXPECT_LT(IndexOf("B.OnDisable"), IndexOf("B.OnDestroy"));
  EXPECT_LT(IndexOf("C.OnDisable"), IndexOf("C.OnDestroy"));
  EXPECT_EQ(IndexOf("D.OnDestroy"), -1) << "D never woke";
}

TEST_F(LifecycleTest, ReloadingTearsTheOldSceneDownBeforeTheNewOneWakes) {
  engine.LoadScene("life", kLifecycleScene);
  engine.Frames(1);
  journal.clear();
  engine.Engine().Scenes().RequestLoad("life");
  engine.Frames(1);
  const auto lastDestroy = IndexOf("C.OnDestroy");
  const auto firstAwake = IndexOf("A.Awake");
  // Without this check a missing teardown entry would give -1, which is below any real position
  // and would let the comparison pass.
  ASSERT_GE(lastDestroy, 0);
  EXPECT_LT(lastDestroy, firstAwake);
}

// On its first Update, asks for its own scene to be loaded again.
class ReloadsItsScene : public platform::Component {
 protected:
  void Update() override {
    if (done_) return;
    done_ = true;
    // Only files a request: the current scene, including this component, stays alive until the
    // load is carried out in the next frame.
    platform::Engine::Current().Scenes().RequestLoad(GetScene().Name());
  }

 private:
  bool done_ = false;
};

// A frontend draws the scene a frame leaves active: the one that asked, while its frame
// ends, and the new one only once it has started and run a frame, never between its load
// and its starts.
TEST_F(LifecycleTest, ASceneLoadedAtAFramesRequestStartsAndRunsBeforeTheFrameEnds) {
  platform::Scene& scene = engine.LoadScene("life", kLifecycleScene);
  engine.Frames(1);
  scene.Find("A")->AddComponent<ReloadsItsScene>();
  journal.clear();
  engine.Frames(1);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty journal.
  EXPECT_TRUE(journal.empty()) << "the scene that asked is still whole: " << journal.front();
  engine.Frames(1);
  const auto awake = IndexOf("A.Awake");
  ASSERT_GE(awake, 0);
  EXPECT_LT(IndexOf("C.OnDestroy"), awake);
  // Drops the teardown entries ahead of the first A.Awake and compares all that follows. Waking,
  // starting and the first updates of the new scene must all fall within this single frame.
  EXPECT_EQ(std::vector<std::string>(journal.begin() + awake, journal.end()),
            (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable",
                                      "A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update"}));

  // Looks the scene up afresh, because the reference taken at the top names the scene that the
  // reload has torn down. The reloaded A comes from the scene text and lacks the component added
  // earlier.
  engine.Engine().Scenes().ActiveScene()->Find("A")->AddComponent<ReloadsItsScene>();
  engine.Frames(1);
  // The request made in the frame before is still pending here, and unloading has to cancel it;
  // otherwise the next frame would bring the scene back.
  engine.Engine().Scenes().Unload();
  engine.Frames(1);
  EXPECT_EQ(engine.Engine().Scenes().ActiveScene(), nullptr) << "an unloaded scene's load went with it";
}

}  // namespace
