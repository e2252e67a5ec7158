#pragma once
// The pieces of speak(), apart so they can be tried one by one.
#include "content/audio/audio.h"
#include "content/audio/wav.h"

#include <QString>

namespace audio {

struct SpeechVoice {
    QString program;      // the synthesizer's executable
    QString voice;        // its voice name
    int wordsPerMinute = 130;
};

// The voice we use for British or American English.
SpeechVoice voiceFor(bool american);

// Runs the synthesizer on text; the decoded result in out.
bool synthesize(const QString& text, const SpeechVoice& voice, Wav& out);

// Cuts the silence off both ends (keeping a few milliseconds of room).
// False when there is no sound at all.
bool trimSilence(Samples& s, int rate);

} // namespace audio
