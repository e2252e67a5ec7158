#pragma once
// Everything the content generator hears: speech for words and letters, the
// short effects, the menu music and the silent stopper. Every function writes a
// 16-bit PCM WAV file and returns false (with a reason on stderr) on failure.
#include <QString>

namespace audio {

// Speaks text with a British (american = false) or an American voice, trimmed
// of leading/trailing silence and brought to an even loudness.
bool speak(const QString& text, bool american, const QString& outPath);

// One of the effect names "dingdong.wav", "error.wav", "success.wav",
// "laugh.wav", "uhu.wav", "complete.wav", "click.wav", and the program's
// beep "beep.wav".
bool writeEffect(const QString& name, const QString& outPath);

// A cheerful loop shorter than 46.1 s for the menu.
bool writeMusic(const QString& outPath);

// A very short silence, played to stop whatever is playing.
bool writeBlank(const QString& outPath);

} // namespace audio
