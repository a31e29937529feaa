#include "platform/backends/null/recording_audio_output.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/recording_backend.h"

namespace platform {

VoiceId RecordingAudioOutput::Start(const AudioClip& clip, const VoiceSettings& settings) {
  records_.Add({Call::START, ++next_, clip.Name(), settings});
  return next_;
}

void RecordingAudioOutput::Change(VoiceId voice, const VoiceSettings& settings) {
  records_.Add({Call::CHANGE, voice, {}, settings});
}

void RecordingAudioOutput::Stop(VoiceId voice) { records_.Add({Call::STOP, voice, {}, {}}); }

std::vector<std::string> RecordingAudioOutput::Started() const {
  std::vector<std::string> names;
  for (const Record& r : records_.Records()) {
    if (r.call == Call::START) names.push_back(r.clip);
  }
  return names;
}

std::unique_ptr<AudioOutput> CreateRecordingAudioOutput() { return std::make_unique<RecordingAudioOutput>(); }

}  // namespace platform
