#pragma once
// The pieces of speak(), apart so they can be tried one by one.
#include "content/audio/audio.h"
#include "content/audio/wav.h"

#include <QString>

namespace audio {

struct SpeechVoice {
    enum class Engine { Espeak, Flite };
    Engine engine = Engine::Espeak;
    QString program; // the synthesizer's executable
    QString voice;   // its voice name
    double pace = 1.0; // length of speech relative to the voice's normal pace
};

// The voice we use for British or American English.
SpeechVoice voiceFor(bool american);

// Runs the synthesizer on text; the decoded result (at the synthesizer's own
// rate) in out.
bool synthesize(const QString& text, const SpeechVoice& voice, Wav& out);

// Accented Latin letters without their accents, for a synthesizer that only
// reads ASCII ("café" -> "cafe"); other non-ASCII characters become spaces.
QString plainAscii(const QString& text);

// Cuts the silence off both ends (keeping a few milliseconds of room).
// False when there is no sound at all.
bool trimSilence(Samples& s, int rate);

} // namespace audio
