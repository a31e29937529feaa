#include "platform/backends/null/recording_audio_output.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"

namespace platform {

VoiceId RecordingAudioOutput::Start(const AudioClip& clip, const VoiceSettings& settings) {
  records_.Add({Call::START, ++next_, clip.Name(), settings});
  return next_;
}

void RecordingAudioOutput::Change(VoiceId voice, const VoiceSettings& settings) {
  records_.Add({Call::CHANGE, voice, {}, settings});
}

void RecordingAudioOutput::Stop(VoiceId voice) { records_.Add({Call::STOP, voice, {}, {}}); }

bool RecordingAudioOutput::IsPlaying(VoiceId voice) const {
  if (voice == kNoVoice || voice > next_) return false;
  return std::none_of(records_.Records().begin(), records_.Records().end(),
                      [voice](const Record& r) { return r.call == Call::STOP && r.voice == voice; });
}

std::vector<std::string> RecordingAudioOutput::Started() const {
  std::vector<std::string> names;
  for (const Record& r : records_.Records()) {
    if (r.call == Call::START) names.push_back(r.clip);
  }
  return names;
}

std::unique_ptr<AudioOutput> CreateRecordingAudioOutput() { return std::make_unique<RecordingAudioOutput>(); }

}  // namespace platform
