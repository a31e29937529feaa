#pragma once

#include <string>
#include <vector>

#include "platform/data/registration.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/listener_list.h"

namespace testing_support {

// A component that writes each lifecycle call it gets, and each call of its methods,
// to a shared journal as "<object>.<Call>".
class Probe : public platform::Component {
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }

  int value = 0;
  std::string label;
  Probe* buddy = nullptr;
  platform::ListenerList<> onPoke;
  platform::ListenerList<int> onNumber;

  void Poke() { Note("Poke"); }
  void Take(int v) { Note("Take" + std::to_string(v)); }
  void Say(std::string text) { Note("Say:" + text); }
  void Note(const std::string& what) { Journal().push_back(GetGameObject().Name() + "." + what); }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (!updated_) Note("Update");
    updated_ = true;
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  bool updated_ = false;
};

inline void RegisterProbe(platform::TypeRegistry& registry) {
  platform::RegisterComponent<Probe>(registry, "Test.Probe")
      .Field("value", &Probe::value)
      .Field("label", &Probe::label)
      .Field("buddy", &Probe::buddy)
      .Field("onPoke", &Probe::onPoke)
      .Field("onNumber", &Probe::onNumber)
      .Method<&Probe::Poke>("Poke")
      .Method<&Probe::Take>("Take")
      .Method<&Probe::Say>("Say");
}

}  // namespace testing_support
