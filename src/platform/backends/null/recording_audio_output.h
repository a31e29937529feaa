#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/core/bounded_history.h"
#include "platform/app/engine_options.h"

namespace platform {

// An AudioOutput that keeps the calls it is given, in order, and makes no sound: for tests
// and for runs without a sound device. A long run keeps only the latest calls (BoundedHistory).
class RecordingAudioOutput final : public AudioOutput {
 public:
  enum class Call { START, CHANGE, STOP };
  struct Record {
    Call call = Call::START;
    VoiceId voice = kNoVoice;
    std::string clip;  // the clip's name, on START
    VoiceSettings settings;  // on START and CHANGE
  };

  VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) override;
  void Change(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  // It keeps no time: a voice it started counts as playing until it is stopped.
  bool IsPlaying(VoiceId voice) const override;

  const std::vector<Record>& Records() const { return records_.Records(); }
  // The names of the clips started, in order.
  std::vector<std::string> Started() const;
  void Clear() { records_.Clear(); }

 private:
  BoundedHistory<Record> records_;
  VoiceId next_ = kNoVoice;
};

// A RecordingAudioOutput, for EngineOptions::makeAudio.
std::unique_ptr<AudioOutput> CreateRecordingAudioOutput();

}  // namespace platform
