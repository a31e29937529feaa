#include "game/crowd/crowd_person.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/core/service_container.h"
#include "framework/core/vector_extensions.h"
#include "framework/flow/game_state_manager.h"
#include "game/crowd/voice_choice.h"
#include "platform/animation/animator.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/app/play_log.h"
#include "platform/random/random.h"
#include "platform/tts/text_to_speech.h"
#include "platform/tween/tween_engine.h"

namespace Zorvik::Quillop {

platform::Vec3 CrowdPerson::SpeechBubblePosition() const {
  return speechBubblePosition ? speechBubblePosition->Position() : GetTransform().Position();
}

void CrowdPerson::Awake() {
  platform::TextToSpeech& speech = platform::Engine::Current().Speech();
  if (speech.VoicesReady()) voice = ChooseVoice(speech.Voices(), gender);
  speech.onVoicesReady.AddListener<&CrowdPerson::OnLoadVoice>(*this);
}

void CrowdPerson::OnLoadVoice() {
  platform::TextToSpeech& speech = platform::Engine::Current().Speech();
  speech.onVoicesReady.RemoveListener<&CrowdPerson::OnLoadVoice>(*this);
  voice = ChooseVoice(speech.Voices(), gender);
}

void CrowdPerson::Heckle() {
  if (spotLight) spotLight->SetActive(true);
  if (animator) animator->Play("Standing Cheering");
  heckling_ = true;
}

void CrowdPerson::Settle() {
  if (!heckling_) Idle();
}

void CrowdPerson::Speak(const std::string& text) {
  if (!voice) throw std::logic_error("\"" + GetGameObject().Path() + "\" has no voice yet");
  platform::Engine& engine = platform::Engine::Current();
  if (platform::PlayLog& log = engine.Log(); log.Enabled()) {
    log.Write("speak", {{"who", GetGameObject().Name()}, {"voice", voice->name}, {"text", text}});
  }
  engine.Speech().Speak(text, *voice, 1, 1, 1);
}

const std::string& CrowdPerson::GetRandomFrom(std::span<const std::string> names,
                                              std::span<const std::string> except) {
  std::vector<const std::string*> distinct;
  for (const std::string& name : names) {
    const bool excluded = std::find(except.begin(), except.end(), name) != except.end();
    const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const std::string* s) { return *s == name; });
    if (!excluded && !seen) distinct.push_back(&name);
  }
  if (distinct.empty()) throw std::out_of_range("no animation state to choose from");
  const int pick = platform::Engine::Current().GetRandom().Range(0, static_cast<int>(distinct.size()));
  return *distinct[static_cast<std::size_t>(pick)];
}

void CrowdPerson::PlayRandomFrom(const std::vector<std::string>& names, const char* list) {
  if (names.empty()) {
    throw std::out_of_range("\"" + GetGameObject().Path() + "\" has no " + list + " states");
  }
  const std::string& name = GetRandomFrom(names, {});
  if (animator) animator->Play(name);
}

void CrowdPerson::Idle() {
  heckling_ = false;
  PlayRandomFrom(idle, "idle");
}

void CrowdPerson::Laugh() {
  heckling_ = false;
  PlayRandomFrom(laugh, "laugh");
}

void CrowdPerson::Booing() {
  heckling_ = false;
  PlayRandomFrom(booing, "booing");
}

void Player::Awake() {
  if (auto* manager = ServiceContainer::Instance().GetFromScene<GameStateManager>()) {
    manager->onChangeGameState.AddListener<&Player::OnChangeGameState>(*this);
  }
}

void Player::OnChangeGameState(GameState state) {
  if (state != GameState::WIN) return;
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) return;
  platform::Transform& self = GetTransform();
  const platform::Vec3 d = WithY(platform::Normalized(camera->GetTransform().Position() - self.Position()), 0);
  platform::Engine::Current().Tweens().Rotate(self, platform::Quat::LookRotation(d, platform::Vec3::Up()), 0.2f);
}

}  // namespace Zorvik::Quillop
