#include "platform/backends/web/browser_voice.h"

#include <emscripten/emscripten.h>

#include <algorithm>

// (No backslashes in here: emscripten passes this text on unescaped.)
// Browser voices say nothing of their gender; their names often do ("Google UK English
// Male", "Microsoft David"). A line for a man takes an English voice whose name sounds male
// where there is one, else any English voice a little lower; a woman's, the reverse.
EM_JS(void, quillop_speak, (const char* text, int male, float rate, float pitch, float volume), {
  if (typeof speechSynthesis === "undefined") return;
  const voices = speechSynthesis.getVoices().filter(v => /^en/i.test(v.lang));
  const maleName = /(male|david|mark|daniel|alex|fred|george|guy|james|tom)/i;
  const femaleName = /(female|zira|samantha|susan|victoria|karen|moira|tessa|hazel|libby|aria|jenny)/i;
  const wanted = voices.filter(v => male ? maleName.test(v.name) && !/female/i.test(v.name) : femaleName.test(v.name));
  const utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
  if (wanted.length) utterance.voice = wanted[0];
  else if (voices.length) utterance.voice = voices[0];
  utterance.lang = "en";
  utterance.rate = rate;
  utterance.pitch = Math.min(2, Math.max(0, pitch * (wanted.length ? 1 : (male ? 0.8 : 1.2))));
  utterance.volume = volume;
  speechSynthesis.speak(utterance);
  if (Module.onSpeak) Module.onSpeak(utterance.text);
});

EM_JS(void, quillop_speech_cancel, (), {
  if (typeof speechSynthesis !== "undefined") speechSynthesis.cancel();
});

namespace platform {

BrowserVoice::BrowserVoice(RecordingTextToSpeech& speech, const AudioOutput& audio) : speech_(speech), audio_(audio) {
  speech_.onUtteranceStarted.Subscribe<&BrowserVoice::Started>(*this);
  speech_.onUtteranceFinished.Subscribe<&BrowserVoice::Finished>(*this);
}

BrowserVoice::~BrowserVoice() {
  speech_.onUtteranceStarted.Unsubscribe<&BrowserVoice::Started>(*this);
  speech_.onUtteranceFinished.Unsubscribe<&BrowserVoice::Finished>(*this);
  quillop_speech_cancel();
}

void BrowserVoice::Started(UtteranceId id) {
  if (audio_.MasterMuted()) return;
  const std::vector<SpokenLine>& lines = speech_.Lines();
  const auto line = std::find_if(lines.rbegin(), lines.rend(), [id](const SpokenLine& l) { return l.id == id; });
  if (line == lines.rend()) return;
  quillop_speak(line->text.c_str(), line->voice.gender == Gender::Male ? 1 : 0, line->rate, line->pitch, line->volume);
}

void BrowserVoice::Finished(UtteranceId id, UtteranceEnd end) {
  (void)id;
  if (end == UtteranceEnd::Stopped) quillop_speech_cancel();
}

}  // namespace platform
