#include <gtest/gtest.h>

#include "support/probe.h"
#include "support/test_engine.h"

namespace {

using testing_support::Probe;

constexpr const char* kListenerScene = R"({
  "name": "lists",
  "objects": [
    {"name": "Button", "components": [{"type": "Test.Probe", "fields": {
      "onPoke": [
        {"target": "Panel", "component": "Test.Probe", "method": "Poke"},
        {"target": "Panel", "component": "Test.Probe", "method": "Take", "arg": 5},
        {"target": "Panel", "component": "Test.Probe", "method": "Say", "arg": "hi"},
        {"target": "Panel", "method": "SetActive", "arg": false}
      ],
      "onNumber": [
        {"target": "Panel", "component": "Test.Probe", "method": "Take"},
        {"target": "Panel", "component": "Test.Probe", "method": "Poke"}
      ]}}]},
    {"name": "Panel", "components": [{"type": "Test.Probe"}]}
  ]
})";

class ListenerListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = &engine.LoadScene("lists", kListenerScene);
    button = scene->Find("Button")->GetComponent<Probe>();
    panel = scene->Find("Panel")->GetComponent<Probe>();
    Probe::Journal().clear();
  }
  testing_support::TestEngine engine{testing_support::RegisterProbe};
  platform::Scene* scene = nullptr;
  Probe* button = nullptr;
  Probe* panel = nullptr;
};

TEST_F(ListenerListTest, PersistentCallsRunInOrderWithFixedArgumentsThenRuntimeListeners) {
  Probe& runtime = *button;  // a listener added by code
  button->onPoke.AddListener<&Probe::Poke>(runtime);
  button->onPoke.Invoke();
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Panel.Poke", "Panel.Take5", "Panel.Say:hi",
                                                        "Panel.OnDisable", "Button.Poke"}));
  EXPECT_FALSE(scene->Find("Panel")->ActiveSelf());
}

TEST_F(ListenerListTest, AMethodWithoutFixedArgumentReceivesTheListsOwn) {
  button->onNumber.Invoke(42);
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Panel.Take42", "Panel.Poke"}));
}

TEST_F(ListenerListTest, RemovingEveryCodeListenerKeepsThePersistentCalls) {
  button->onNumber.AddListener<&Probe::Take>(*button);
  button->onNumber.AddListener<&Probe::Take>(*button);
  button->onNumber.RemoveAllListeners();
  EXPECT_EQ(button->onNumber.ListenerCount(), 0u);
  EXPECT_EQ(button->onNumber.PersistentCallCount(), 2u);
  button->onNumber.Invoke(1);
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Panel.Take1", "Panel.Poke"}));
}

TEST_F(ListenerListTest, ACallToADestroyedTargetIsSkipped) {
  scene->DestroyImmediate(*scene->Find("Panel"));
  Probe::Journal().clear();
  button->onNumber.Invoke(3);
  EXPECT_TRUE(Probe::Journal().empty());
}

}  // namespace
