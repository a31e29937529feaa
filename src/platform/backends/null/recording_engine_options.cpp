#include "platform/backends/null/recording_engine_options.h"

#include "platform/backends/null/recording_audio_output.h"
#include "platform/backends/null/recording_text_to_speech.h"
#include "platform/app/engine_options.h"

namespace platform {

EngineOptions RecordingEngineOptions() {
  EngineOptions options;
  options.makeSpeech = CreateRecordingTextToSpeech;
  options.makeAudio = CreateRecordingAudioOutput;
  return options;
}

}  // namespace platform
