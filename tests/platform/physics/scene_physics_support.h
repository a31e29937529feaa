/*
 * Runs physics tests in a live scene: the fixture loads an empty scene into a test engine, its
 * helpers place objects and attach components, and stepping the engine drives the physics. Contact
 * logs on any objects write to one shared journal, which is cleared before each test so that no
 * entries carry over.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/scene_building.h"
#include "support/test_engine.h"

namespace platform::test {

// Writes each contact call it gets to a shared journal as "<object>.<Call>:<other object>".
class ContactLog : public Component {
 public:
  // A function-local static gives all logs one list, so entries from different objects stay in the
  // order of the calls.
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }

 protected:
  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(Collider& other) override { Note("CollisionEnter", other); }

 private:
  void Note(const char* call, Collider& other) {
    Journal().push_back(GetGameObject().Name() + "." + call + ":" + other.GetGameObject().Name());
  }
};

// An engine with Bullet physics and an empty live scene that tests fill in code.
class ScenePhysicsTest : public ::testing::Test {
 protected:
  // Object needs the scene pointer set here, so a derived fixture with its own SetUp must call
  // this one first.
  void SetUp() override {
    scene = &engine.LoadScene("physics", R"({"name": "physics", "objects": []})");
    ContactLog::Journal().clear();
  }

  GameObject& Object(const std::string& name, Vec3 position) {
    return testing_support::PlaceObject(*scene, name, position);
  }

  template <class T, class Setup>
  T& Add(GameObject& object, Setup&& setup) {
    return testing_support::AddComponent<T>(object, std::forward<Setup>(setup));
  }
  template <class T>
  T& Add(GameObject& object) {
    return Add<T>(object, [](T&) {});
  }

  // The size is the full edge length, unlike the half extents that BoxAt takes.
  BoxCollider& Box(GameObject& object, Vec3 size, bool trigger = false) {
    return Add<BoxCollider>(object, [&](BoxCollider& box) {
      box.size = size;
      box.isTrigger = trigger;
    });
  }

  // One fixed step per frame.
  void Steps(int count) { engine.Frames(count, 0.02); }

  testing_support::TestEngine engine;
  Scene* scene = nullptr;
};

}  // namespace platform::test
