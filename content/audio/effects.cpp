// The short effects. Each is built from the synthesizer's instruments and then
// brought to one loudness, so no effect jumps out over the others.
#include "content/audio/effects.h"

#include "content/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {

using namespace synth;

namespace {

constexpr double kEffectRmsDb = -16.0;
constexpr double kEffectPeak = 0.89; // about -1 dBFS

struct Formants {
    double f1, f2, f3;
};

// A sung vowel: a buzzy source of harmonics falling at 1/n (like the voice),
// an optional breathy "h" at the onset, shaped by three formant filters.
void vowel(Samples& buf, double t, double dur, double f0Start, double f0End, Formants fm,
           double amp, double breath, Noise& noise)
{
    const double release = 0.04;
    const size_t n = size_t((dur + release) * kRate);
    Samples src(n, 0.0f);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double tau = double(i) / kRate;
        const double k = std::min(1.0, tau / dur);
        const double f0 = f0Start * std::pow(f0End / f0Start, k);
        phase += 2.0 * std::numbers::pi * f0 / kRate;
        double v = 0.0;
        for (int h = 1; h * f0 < 4500.0; ++h)
            v += std::sin(h * phase) / h;
        const double env = std::min(1.0, tau / 0.02)
                           * (tau < dur ? 1.0 : std::max(0.0, 1.0 - (tau - dur) / release));
        // The "h": noise first, the voice fading in under it.
        const double breathEnv = breath * std::exp(-tau / 0.035);
        const double voiced = breath > 0 ? std::min(1.0, tau / 0.05) : 1.0;
        src[i] = float(env * (voiced * v * 0.5 + breathEnv * noise.next()));
    }
    Samples a = src, b = src, c = src;
    bandPass(a, fm.f1, 5.0);
    bandPass(b, fm.f2, 7.0);
    bandPass(c, fm.f3, 9.0);
    ensure(buf, t + dur + release);
    const size_t start = size_t(std::lround(t * kRate));
    for (size_t i = 0; i < n; ++i)
        buf[start + i] += float(amp * (a[i] + 0.6 * b[i] + 0.25 * c[i]));
}

Samples dingdong()
{
    Samples s;
    const Tone b = bell();
    // A falling major third, the doorbell everyone knows as "right!".
    play(s, 0.00, midiHz(76), 0.9, 0.5, b);
    play(s, 0.00, midiHz(88), 0.5, 0.08, b);
    play(s, 0.34, midiHz(72), 1.0, 0.5, b);
    play(s, 0.34, midiHz(84), 0.5, 0.08, b);
    return s;
}

Samples error()
{
    Samples s;
    Tone bz = buzz();
    bz.glide = -1.5;
    // Two low, slightly sagging buzzes: clearly "no", but not harsh.
    play(s, 0.00, midiHz(45), 0.13, 0.5, bz);
    play(s, 0.19, midiHz(41), 0.30, 0.5, bz);
    lowPass(s, 1400.0);
    kick(s, 0.0, 0.35);
    kick(s, 0.19, 0.35);
    return s;
}

Samples success()
{
    Samples s;
    const Tone br = brass();
    // A short rising fanfare that lands on a held chord ...
    const double notes[][3] = {
        {0.00, 67, 0.11}, {0.13, 72, 0.11}, {0.26, 76, 0.11},
        {0.39, 79, 0.24}, {0.66, 76, 0.10}, {0.79, 79, 0.75},
    };
    for (const auto& n : notes)
        play(s, n[0], midiHz(n[1]), n[2], 0.35, br);
    for (double m : {60.0, 64.0, 67.0})
        play(s, 0.79, midiHz(m), 0.75, 0.14, br);
    play(s, 0.79, midiHz(48), 0.75, 0.2, bassTone());
    // ... and a sparkle of bells on top, the cheer.
    const Tone b = bell();
    int i = 0;
    for (double m : {84.0, 88.0, 91.0, 96.0})
        play(s, 0.85 + 0.07 * i++, midiHz(m), 0.5, 0.09, b);
    Noise noise;
    snare(s, 0.79, 0.25, noise);
    return s;
}

Samples laugh()
{
    Samples s;
    Noise noise{0x1234567u};
    // "Ha-ha-ha-ha-ha", each syllable a little lower: a cheeky chuckle.
    const Formants a{780, 1250, 2600};
    const double pitch[] = {420, 395, 370, 345, 300};
    for (int i = 0; i < 5; ++i) {
        const double t = 0.165 * i;
        const double dur = i == 4 ? 0.2 : 0.1;
        vowel(s, t, dur, pitch[i], pitch[i] * 0.9, a, 0.9, 1.2, noise);
    }
    return s;
}

Samples uhu()
{
    Samples s;
    Noise noise{0x7654321u};
    // "Uh-oh": a short vowel, a catch in the throat, then a lower one that sinks.
    vowel(s, 0.00, 0.20, 330, 315, {640, 1190, 2390}, 1.0, 0.0, noise);
    vowel(s, 0.30, 0.50, 250, 196, {480, 860, 2300}, 1.0, 0.0, noise);
    return s;
}

Samples complete()
{
    Samples s;
    const Tone m = marimba();
    // Three steps up and a soft landing: done, without cheering for anyone.
    play(s, 0.00, midiHz(67), 0.2, 0.5, m);
    play(s, 0.14, midiHz(69), 0.2, 0.5, m);
    play(s, 0.28, midiHz(71), 0.2, 0.5, m);
    play(s, 0.42, midiHz(72), 0.6, 0.55, m);
    Tone pad = flute();
    pad.vibratoDepth = 0.0;
    pad.attack = 0.06;
    pad.release = 0.25;
    for (double n : {60.0, 64.0, 67.0})
        play(s, 0.42, midiHz(n), 0.45, 0.12, pad);
    play(s, 0.42, midiHz(84), 0.4, 0.06, bell());
    return s;
}

Samples click()
{
    // A key tap: a few milliseconds of bright noise over a tiny tick.
    Samples s(size_t(0.05 * kRate), 0.0f);
    Noise noise{0x2468aceu};
    for (size_t i = 0; i < s.size(); ++i) {
        const double tau = double(i) / kRate;
        s[i] = float(noise.next() * std::exp(-tau / 0.0025)
                     + 0.6 * std::sin(2.0 * std::numbers::pi * 1800.0 * tau) * std::exp(-tau / 0.004));
    }
    bandPass(s, 3000.0, 1.2);
    return s;
}

Samples beep()
{
    // A refusal: one short, plain 880 Hz tone with a little second harmonic,
    // so it is heard at once and is not taken for any answer's sound.
    Samples s;
    Tone t;
    t.partials = {{1.0, 1.0}, {2.0, 0.25}};
    t.attack = 0.004;
    t.decay = 0.5;
    t.sustain = 0.6;
    t.release = 0.03;
    play(s, 0.0, 880.0, 0.14, 0.5, t);
    return s;
}

} // namespace

bool makeEffect(const QString& name, Samples& out)
{
    if (name == QLatin1String("dingdong.wav"))
        out = dingdong();
    else if (name == QLatin1String("error.wav"))
        out = error();
    else if (name == QLatin1String("success.wav"))
        out = success();
    else if (name == QLatin1String("laugh.wav"))
        out = laugh();
    else if (name == QLatin1String("uhu.wav"))
        out = uhu();
    else if (name == QLatin1String("complete.wav"))
        out = complete();
    else if (name == QLatin1String("click.wav"))
        out = click();
    else if (name == QLatin1String("beep.wav"))
        out = beep();
    else
        return false;
    // The click is a tap, not a tone: keep it quieter than the others.
    normalise(out, name == QLatin1String("click.wav") ? kEffectRmsDb - 6.0 : kEffectRmsDb, kEffectPeak);
    fadeEnds(out, 0.0005, 0.01);
    return true;
}

} // namespace audio
