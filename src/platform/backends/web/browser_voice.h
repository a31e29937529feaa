#pragma once

#include "platform/audio/audio_output.h"
#include "platform/backends/null/recording_text_to_speech.h"

namespace platform {

// Gives the lines of a RecordingTextToSpeech a voice with the browser's own speech
// synthesis. The recording backend stays the game's speech: the standard voices (so voices
// are chosen by gender as natively, and the play log names the same voices), and each line's
// time as it estimates it, so the show keeps the same pace with or without sound. When a
// line starts there, the browser is asked to say it in the same frame, with an English voice
// of the browser for the line's gender; it synthesises on its own threads, so no frame waits
// for it. A stopped line is cut off in the browser too; while `audio` is muted, lines stay
// silent. A browser with no voices, or a page
// the player has not touched yet (browsers refuse to speak before a gesture), stays silent.
class BrowserVoice {
 public:
  BrowserVoice(RecordingTextToSpeech& speech, const AudioOutput& audio);
  BrowserVoice(const BrowserVoice&) = delete;
  BrowserVoice& operator=(const BrowserVoice&) = delete;
  ~BrowserVoice();

 private:
  void Started(UtteranceId id);
  void Finished(UtteranceId id, UtteranceEnd end);

  RecordingTextToSpeech& speech_;
  const AudioOutput& audio_;
};

}  // namespace platform
