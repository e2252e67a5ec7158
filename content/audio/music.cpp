// The menu tune: an intro bar, a bright A part, a B part that wanders to the
// minor and back, and a short closing phrase that lands on the home chord and
// rings out. About 42 s, so it ends well before the menu starts it again.
#include "content/audio/effects.h"
#include "content/audio/synth.h"

#include <array>
#include <cmath>
#include <vector>

namespace audio {

using namespace synth;

namespace {

constexpr double kBeat = 0.5; // 120 beats a minute
constexpr double kBar = 4 * kBeat;

struct Note {
    int midi; // 0 is a rest
    double beats;
};

enum Chord { C, Dm, F, G, Am };

std::array<int, 3> chordTones(Chord c)
{
    // Close voicings around middle C so the accompaniment barely moves.
    switch (c) {
    case C: return {60, 64, 67};
    case Dm: return {57, 62, 65};
    case F: return {57, 60, 65};
    case G: return {59, 62, 67};
    case Am: return {57, 60, 64};
    }
    return {60, 64, 67};
}

int bassRoot(Chord c)
{
    switch (c) {
    case C: return 48;
    case Dm: return 50;
    case F: return 41;
    case G: return 43;
    case Am: return 45;
    }
    return 48;
}

// One bar of melody per line.
const std::vector<std::vector<Note>> kMelody = {
    // A
    {{72, 1}, {76, 1}, {79, 1}, {76, 1}},
    {{74, 1}, {79, 1}, {77, 0.5}, {76, 0.5}, {74, 1}},
    {{72, 1}, {76, 1}, {81, 1.5}, {79, 0.5}},
    {{77, 1}, {76, 0.5}, {74, 0.5}, {72, 2}},
    {{76, 0.5}, {77, 0.5}, {79, 1}, {79, 1}, {84, 1}},
    {{81, 1}, {77, 1}, {81, 1}, {79, 1}},
    {{79, 0.5}, {77, 0.5}, {76, 0.5}, {74, 0.5}, {71, 1}, {74, 1}},
    {{72, 3}, {0, 1}},
    // B
    {{81, 1.5}, {79, 0.5}, {77, 1}, {81, 1}},
    {{79, 1.5}, {76, 0.5}, {72, 2}},
    {{74, 1}, {79, 1}, {83, 1}, {79, 1}},
    {{81, 2}, {76, 2}},
    {{77, 0.5}, {79, 0.5}, {81, 1}, {84, 1}, {81, 1}},
    {{79, 1}, {76, 1}, {72, 1}, {76, 1}},
    {{77, 1}, {74, 1}, {77, 1}, {81, 1}},
    {{79, 2}, {74, 1}, {71, 1}},
    // Closing
    {{72, 1}, {76, 1}, {79, 1}, {84, 1}},
    {{81, 1}, {77, 1}, {81, 1}, {84, 1}},
    {{83, 1}, {79, 1}, {74, 1}, {77, 1}},
    {{84, 4}},
};

const std::vector<Chord> kChords = {
    C, G, Am, F, C, F, G, C,   // A
    F, C, G, Am, F, C, Dm, G,  // B
    C, F, G, C,                // closing
};

} // namespace

Samples makeMusic()
{
    Samples s;
    Noise noise{0xC0FFEEu};
    const Tone lead = flute();
    Tone ping = bell();
    ping.decay = 0.25;
    const Tone mallet = marimba();
    const Tone bass = bassTone();
    // The last chord lets go slowly instead of stopping.
    Tone ring = lead;
    ring.release = 1.3;
    Tone bassRing = bass;
    bassRing.release = 1.1;

    // Intro: bass, mallets and hats set the pulse for one bar.
    const int bars = int(kMelody.size());
    const double songStart = kBar;
    for (int bar = -1; bar < bars; ++bar) {
        const bool intro = bar < 0;
        const bool last = bar == bars - 1;
        const Chord chord = intro ? C : kChords[size_t(bar)];
        const auto tones = chordTones(chord);
        const int root = bassRoot(chord);
        const double t0 = songStart + bar * kBar;
        const bool partB = bar >= 8 && bar < 16;

        if (last) {
            // The final chord, held and left to ring.
            for (int m : tones)
                play(s, t0, midiHz(m), 1.0, 0.09, ring);
            play(s, t0, midiHz(root), 1.0, 0.32, bassRing);
            play(s, t0, midiHz(root - 12), 1.0, 0.18, bassRing);
            kick(s, t0, 0.5);
            for (int m : {72, 76, 79, 84})
                play(s, t0 + 0.02 * (m - 72), midiHz(m + 12), 0.8, 0.05, ping);
        } else {
            // Mallets: chord tones in quavers.
            static const int kPatternA[8] = {0, 1, 2, 3, 2, 1, 0, 1};
            static const int kPatternB[8] = {0, 2, 1, 2, 3, 2, 1, 2};
            const int* pat = partB ? kPatternB : kPatternA;
            for (int i = 0; i < 8; ++i) {
                const int k = pat[i];
                const int m = k == 3 ? tones[0] + 12 : tones[size_t(k)];
                const double accent = (i % 2 == 0) ? 1.0 : 0.8;
                play(s, t0 + i * kBeat / 2, midiHz(m), 0.2, 0.11 * accent, mallet);
            }
            // Bass: root and fifth bouncing; in B it walks up to the octave.
            const int fifth = root + 7;
            const int line[4] = {root, fifth, partB ? root + 12 : root, fifth};
            for (int i = 0; i < 4; ++i)
                play(s, t0 + i * kBeat, midiHz(line[i]), kBeat * 0.8, 0.3, bass);
            // Light drums: kick on 1 and 3, a soft snare on 2 and 4, hats on quavers.
            if (!intro) {
                kick(s, t0, 0.45);
                kick(s, t0 + 2 * kBeat, 0.4);
                snare(s, t0 + kBeat, 0.16, noise);
                snare(s, t0 + 3 * kBeat, 0.16, noise);
            } else {
                kick(s, t0, 0.35);
            }
            for (int i = 0; i < 8; ++i)
                hat(s, t0 + i * kBeat / 2, i % 2 ? 0.1 : 0.06, noise);
        }

        if (intro)
            continue;
        // The tune: a breathy lead with a soft bell on each onset for shape.
        double t = t0;
        for (const Note& n : kMelody[size_t(bar)]) {
            const double len = n.beats * kBeat;
            if (n.midi) {
                const double gap = len > kBeat ? 0.06 : 0.035;
                const double accent = std::fmod(t - t0 + 1e-9, 2 * kBeat) < 0.01 ? 1.0 : 0.88;
                play(s, t, midiHz(n.midi), last ? 1.0 : len - gap, 0.26 * accent, last ? ring : lead);
                play(s, t, midiHz(n.midi + 12), 0.2, 0.05 * accent, ping);
            }
            t += len;
        }
    }
    lowPass(s, 7000.0);
    normalise(s, -19.0, 0.84);
    fadeEnds(s, 0.002, 0.2);
    return s;
}

} // namespace audio
