#pragma once
// A tiny synthesizer: enveloped additive/FM tones, drums and noise, mixed into
// a mono float buffer. Pure functions on local state, so any thread may use it.
#include "content/audio/wav.h"

#include <cstdint>
#include <vector>

namespace audio::synth {

double midiHz(double note);

// Deterministic noise, so every build writes the same files.
struct Noise {
    std::uint32_t state = 0x9e3779b9u;
    float next(); // uniform in [-1, 1)
};

// One instrument: partials (frequency ratio, level), optionally frequency
// modulated, shaped by attack, an exponential decay towards a sustain level,
// and a release after the note's length.
struct Tone {
    struct Partial {
        double ratio;
        double level;
    };
    std::vector<Partial> partials{{1.0, 1.0}};
    double attack = 0.005;     // seconds to full level
    double decay = 0.4;        // time constant of the fall after the attack
    double sustain = 0.0;      // level the decay falls towards
    double release = 0.05;     // seconds to silence after the note's length
    double brightDecay = 0.0;  // extra decay per unit of (ratio - 1): upper partials die sooner
    double modRatio = 0.0;     // FM modulator frequency / carrier frequency
    double modIndex = 0.0;     // FM index at the start ...
    double modIndexEnd = 0.0;  // ... falling towards this ...
    double modTau = 0.2;       // ... with this time constant
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // in semitones
    double vibratoDelay = 0.15;
    double glide = 0.0;        // pitch change over the note, in semitones
};

// Adds a note starting at t seconds lasting dur seconds (plus release).
void play(Samples& buf, double t, double hz, double dur, double amp, const Tone& tone);

// The instruments we use.
Tone bell();
Tone marimba();
Tone flute();
Tone bassTone();
Tone brass();
Tone buzz();

void kick(Samples& buf, double t, double amp);
void snare(Samples& buf, double t, double amp, Noise& noise);
void hat(Samples& buf, double t, double amp, Noise& noise);

// A two-pole resonant band-pass (for vowel-like formants), in place.
void bandPass(Samples& s, double centreHz, double q);
// A one-pole low-pass, in place.
void lowPass(Samples& s, double cutoffHz);

// Brings the loud part of the sound to targetDb RMS (dB full scale), then
// limits the peak to peakCap. Silence stays silence.
void normalise(Samples& s, double targetDb, double peakCap);
// Short linear fades that keep the ends free of clicks.
void fadeEnds(Samples& s, double inSec, double outSec);
// Ensures the buffer holds at least sec seconds.
void ensure(Samples& s, double sec);

} // namespace audio::synth
