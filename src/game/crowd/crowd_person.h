#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/flow/game_state.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/tts/voice.h"

namespace platform {
class Animator;
class GameObject;
class Transform;
}  // namespace platform

namespace Zorvik::Quillop {

// One audience member: plays idle, laughing or booing states, has a voice of its gender,
// and, when it may heckle, can be lit and stand up cheering to deliver the show's taunts.
class CrowdPerson final : public platform::Component {
 public:
  bool canBeHeckler = false;
  platform::Transform* speechBubblePosition = nullptr;
  platform::GameObject* spotLight = nullptr;
  platform::Gender gender = platform::Gender::Unspecified;
  platform::Animator* animator = nullptr;
  std::vector<std::string> idle;
  std::vector<std::string> laugh;
  std::vector<std::string> booing;
  std::optional<platform::Voice> voice;

  bool CanBeHeckler() const { return canBeHeckler; }
  // The world position of the bubble anchor over the person's head.
  platform::Vec3 SpeechBubblePosition() const;
  // Spotlight on and the "Standing Cheering" state.
  void Heckle();
  // Speaks with the person's voice; the caller checks the mute setting.
  void Speak(const std::string& text);
  void Idle();
  void Laugh();
  void Booing();
  // Idle, unless the person is heckling the item on screen (Heckle since the last Laugh or
  // Booing): the scene resets the crowd with this after each deal, and the heckler's cheer
  // comes before that reset.
  void Settle();

 protected:
  void Awake() override;

 private:
  bool heckling_ = false;
  void OnLoadVoice();
  void PlayRandomFrom(const std::vector<std::string>& names, const char* list);
  // A name chosen uniformly among the distinct names of `names` not in `except`.
  static const std::string& GetRandomFrom(std::span<const std::string> names,
                                          std::span<const std::string> except);
};

// The comedian: turns to face the camera when the show is won.
class Player : public platform::Component {
 protected:
  void Awake() override;

 private:
  void OnChangeGameState(Zorvik::GameState state);
};

}  // namespace Zorvik::Quillop
