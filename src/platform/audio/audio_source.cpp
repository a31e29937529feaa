/*
 * Plays a clip as one voice on the engine's output and works out the position itself. That
 * position is startPlayed_ plus the unscaled time since startClock_ times the size of the pitch;
 * the output is told of changes but not asked how far it is. A clip that has run out keeps its
 * voice_ until Stop, Play or a new clip clears it, so voice_ alone does not mean sound.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/audio/audio_output.h"
#include "platform/time/clock.h"

namespace platform {

namespace {
double Now() { return Engine::Current().GetClock().UnscaledTime(); }
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Before clip_ is replaced, since the voice needs the old clip alive until it is stopped.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  if (!std::isfinite(volume)) throw std::invalid_argument("AudioSource: volume must be a finite number");
  volume_ = volume;
  SendSettings();
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) throw std::invalid_argument("AudioSource: pitch must be a finite number");
  // Must come before the new pitch: 2 s at pitch 1, then 1 s at pitch 2, gives 2 + 2 = 4 s, where
  // the new pitch over the whole time would give 6.
  Rebase();
  pitch_ = pitch;
  SendSettings();
}

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  if (!loop && IsPlaying() && clip_->Length() > 0) {
    // The sound goes on from where the current round is and ends at the clip's end.
    Rebase();
    // A 2 s clip looped for 5 s is 1 s into its round; left at 5, it would count as ended at once.
    startPlayed_ = std::fmod(startPlayed_, clip_->Length());
  }
  loop_ = loop;
  SendSettings();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  SendSettings();
}

void AudioSource::Play() {
  if (!clip_) {
    throw std::logic_error("AudioSource: Play without a clip");
  }
  Stop();
  output_ = &Engine::Current().Audio();
  voice_ = output_->Start(*clip_, Settings());
  startClock_ = Now();
  startPlayed_ = 0;
}

void AudioSource::Stop() {
  if (voice_ == kNoVoice) return;
  output_->Stop(voice_);
  voice_ = kNoVoice;
  output_ = nullptr;
}

double AudioSource::Played() const {
  if (voice_ == kNoVoice) return 0;
  return startPlayed_ + (Now() - startClock_) * std::fabs(pitch_);
}

bool AudioSource::IsPlaying() const {
  if (voice_ == kNoVoice) return false;
  return loop_ || Played() < clip_->Length();
}

double AudioSource::Time() const {
  if (!IsPlaying()) return 0;
  const double played = Played();
  return loop_ && clip_->Length() > 0 ? std::fmod(played, clip_->Length()) : played;
}

void AudioSource::Rebase() {
  if (voice_ == kNoVoice) return;
  const double now = Now();
  // Needs the old startClock_, so it is set first.
  startPlayed_ = Played();
  startClock_ = now;
}

VoiceSettings AudioSource::Settings() const {
  // Clamped only here, so Volume() still returns the value that was set.
  return {std::clamp(volume_, 0.0f, 1.0f), pitch_, loop_, mute_};
}

void AudioSource::SendSettings() {
  if (voice_ != kNoVoice) output_->Change(voice_, Settings());
}

}  // namespace platform
