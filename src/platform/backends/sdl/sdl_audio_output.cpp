/*
 * Plays each voice on one mixer channel and keeps enough about it to restart it anywhere in its
 * clip. Start picks a channel and records the voice; Change either adjusts the volume or works out
 * the position reached and restarts; both restart through Play, which fetches the converted sound
 * from the cache and hands SDL_mixer a view of it. Channel i here, chunks_[i] and SDL_mixer's
 * channel i belong together. A voice that ends by itself updates nothing here: Busy finds out by
 * asking the mixer.
 */
#include "platform/backends/sdl/sdl_audio_output.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/audio_clip.h"

namespace platform {

namespace {
// Sounds kept besides those playing: every effect of a scene at a few pitches.
constexpr std::size_t kCachedSounds = 64;
}  // namespace

// The fallback values let cache_ be built without a mixer, so that the body is reached and can
// throw the clear error.
SdlAudioOutput::SdlAudioOutput(std::shared_ptr<SdlMixer> mixer)
    : mixer_(std::move(mixer)),
      cache_(mixer_ ? mixer_->Rate() : 1, mixer_ ? mixer_->Channels() : 1, kCachedSounds) {
  if (!mixer_) throw std::invalid_argument("the SDL audio output needs an open mixer");
  channels_.resize(SdlMixer::kMixChannels);
  chunks_ = std::make_unique<Mix_Chunk[]>(SdlMixer::kMixChannels);
}

SdlAudioOutput::~SdlAudioOutput() {
  for (int i = 0; i < SdlMixer::kMixChannels; ++i) mixer_->Mix().HaltChannel(i);
}

// A Still voice plays nothing in SDL_mixer but must keep its channel, so it counts as busy without
// asking.
bool SdlAudioOutput::Busy(int channel) const {
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  return c.state == State::Still || (c.state == State::Sounding && mixer_->Mix().Playing(channel) != 0);
}

// A channel keeps its last voice id after the sound ends, so a match counts only while the channel
// is busy. Voices that ended, were stopped or lost their channel give -1.
int SdlAudioOutput::Find(VoiceId voice) const {
  if (voice == kNoVoice) return -1;
  for (int i = 0; i < SdlMixer::kMixChannels; ++i) {
    if (channels_[static_cast<std::size_t>(i)].voice == voice) return Busy(i) ? i : -1;
  }
  return -1;
}

// The channel returned may still be sounding; Play halts it before reusing it.
int SdlAudioOutput::FreeChannel() {
  int oldest = 0;
  for (int i = 0; i < SdlMixer::kMixChannels; ++i) {
    if (!Busy(i)) return i;
    if (channels_[static_cast<std::size_t>(i)].order < channels_[static_cast<std::size_t>(oldest)].order) oldest = i;
  }
  return oldest;
}

VoiceId SdlAudioOutput::Start(const AudioClip& clip, const VoiceSettings& settings) {
  const int i = FreeChannel();
  Channel& c = channels_[static_cast<std::size_t>(i)];
  c.voice = ++last_;
  c.order = last_;
  // Only the address is kept, and later changes read the clip again, so it must outlive the voice.
  c.clip = &clip;
  c.settings = settings;
  // A negative pitch plays backwards, so the voice begins at the clip's end.
  c.clipTime = settings.pitch < 0 ? clip.Length() : 0;
  c.since = SteadyClock::now();
  Play(i);
  return c.voice;
}

void SdlAudioOutput::Change(VoiceId voice, const VoiceSettings& settings) {
  const int i = Find(voice);
  if (i < 0) return;
  Channel& c = channels_[static_cast<std::size_t>(i)];
  const bool moves = settings.pitch != c.settings.pitch || settings.loop != c.settings.loop;
  if (moves) {
    const SteadyClock::time_point now = SteadyClock::now();
    // The position must be taken under the old settings, before they are replaced: 1 s at pitch 2
    // from the start gives 2 s, whatever the new pitch is.
    c.clipTime = ClipTime(c, now);
    c.since = now;
    c.settings = settings;
    Play(i);
  } else {
    c.settings = settings;
    ApplyVolume(i);
  }
}

void SdlAudioOutput::Stop(VoiceId voice) {
  const int i = Find(voice);
  if (i < 0) return;
  mixer_->Mix().HaltChannel(i);
  channels_[static_cast<std::size_t>(i)].state = State::Idle;
}

bool SdlAudioOutput::IsPlaying(VoiceId voice) const { return Find(voice) >= 0; }

void SdlAudioOutput::SetMasterMute(bool muted) {
  AudioOutput::SetMasterMute(muted);
  mixer_->SetMuted(muted);
  // ApplyVolume reads the master mute, so the flag has to be set before this pass.
  for (int i = 0; i < SdlMixer::kMixChannels; ++i) ApplyVolume(i);
}

double SdlAudioOutput::ClipTime(const Channel& c, SteadyClock::time_point now) const {
  if (c.state == State::Still) return c.clipTime;
  const double length = c.clip->Length();
  const double t = c.clipTime + std::chrono::duration<double>(now - c.since).count() * c.settings.pitch;
  // floor rounds down, so backward play wraps too: with a length of 2 s, t = -0.5 gives -0.5 + 2 =
  // 1.5.
  if (c.settings.loop && length > 0) return t - std::floor(t / length) * length;
  return std::clamp(t, 0.0, length);
}

void SdlAudioOutput::Play(int i) {
  Channel& c = channels_[static_cast<std::size_t>(i)];
  // Halting takes the audio lock: once it returns, the mixer no longer reads this channel's
  // chunk, which may now be rewritten.
  mixer_->Mix().HaltChannel(i);
  c.state = State::Idle;
  c.sound = nullptr;
  const float pitch = c.settings.pitch;
  // An empty clip leaves the channel Idle, so its voice is over as soon as it starts.
  if (c.clip->Frames() == 0) return;
  if (pitch == 0) {
    c.state = State::Still;
    return;
  }
  const SoundCache::Found found = cache_.Get(*c.clip, pitch);
  c.sound = found.sound;
  if (found.made) {
    // The test is true for a sound that a busy channel refers to, as SDL_mixer may be reading its
    // samples.
    cache_.Trim([this](const CachedSound& s) {
      for (int other = 0; other < SdlMixer::kMixChannels; ++other) {
        if (channels_[static_cast<std::size_t>(other)].sound == &s && Busy(other)) return true;
      }
      return false;
    });
  }
  const std::size_t frames = c.sound->frames;
  // The cached sound already has the pitch in it, so a clip second spans fewer frames at a higher
  // pitch: 44100 / 2 = 22050 at pitch 2. Backwards, the distance is counted from the clip's end.
  const double rate = mixer_->Rate() / std::fabs(pitch);
  const double along = pitch > 0 ? c.clipTime : c.clip->Length() - c.clipTime;
  std::size_t frame = static_cast<std::size_t>(std::max(0.0, std::floor(along * rate)));
  if (c.settings.loop) frame %= frames;
  // A voice without loop that is already past its end stays Idle.
  if (frame >= frames) return;

  const auto width = static_cast<std::size_t>(mixer_->Channels());
  const std::int16_t* data = c.sound->samples.data() + frame * width;
  std::size_t count = (frames - frame) * width;
  if (c.settings.loop && frame > 0) {
    // SDL_mixer loops a chunk from its start: make the round start where the voice is.
    c.round.assign(data, c.sound->samples.data() + c.sound->samples.size());
    c.round.insert(c.round.end(), c.sound->samples.data(), data);
    data = c.round.data();
    count = c.round.size();
  }
  Mix_Chunk& chunk = chunks_[static_cast<std::size_t>(i)];
  // Zero tells SDL_mixer that the samples are not its own to free.
  chunk.allocated = 0;
  chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(data));
  chunk.alen = static_cast<Uint32>(count * sizeof(std::int16_t));
  chunk.volume = MIX_MAX_VOLUME;
  // Set before playing, so the first samples do not sound at the volume of the channel's previous
  // voice.
  ApplyVolume(i);
  if (mixer_->Mix().PlayChannelTimed(i, &chunk, c.settings.loop ? -1 : 0, -1) < 0) {
    throw std::runtime_error(std::string("SDL_mixer cannot play a sound: ") + Mix_GetError());
  }
  c.state = State::Sounding;
}

void SdlAudioOutput::ApplyVolume(int i) {
  const VoiceSettings& s = channels_[static_cast<std::size_t>(i)].settings;
  const bool silent = MasterMuted() || s.mute;
  // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
  mixer_->Mix().Volume(i, silent ? 0 : static_cast<int>(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

std::unique_ptr<AudioOutput> CreateSdlAudioOutput(std::shared_ptr<SdlMixer> mixer) {
  return std::make_unique<SdlAudioOutput>(std::move(mixer));
}

}  // namespace platform
