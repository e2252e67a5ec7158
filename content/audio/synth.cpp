/*
 * Builds sounds sample by sample into a mono float buffer at kRate and shapes the finished mix.
 * play() renders an enveloped additive tone with optional FM, vibrato and glide; kick, snare and
 * hat add drum hits; the preset functions only fill Tone fields. Each voice first calls ensure()
 * to grow the buffer to its own end, then adds into it, so overlapping notes mix by summing.
 * lowPass, bandPass, normalise and fadeEnds work in place on the whole buffer, so they belong
 * after every note is placed, as makeMusic does. Noise is the only state carried between calls, so
 * the same seed and the same calls give the same samples.
 */
#include "content/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio::synth {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// The state must not be zero, since a zero state stays zero through every shift and xor.
float Noise::next()
{
    // xorshift32: small, fast, and the same on every machine.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Dividing by 2^31 maps state 0 to -1 and the largest uint32 to just under 1.
    return float(state) / 2147483648.0f - 1.0f;
}

void ensure(Samples& s, double sec)
{
    // Rounding up guarantees a sample exists at the end time; the buffer only ever grows, never
    // shrinks.
    const size_t n = size_t(std::ceil(sec * kRate));
    if (s.size() < n)
        s.resize(n, 0.0f);
}

void play(Samples& buf, double t, double hz, double dur, double amp, const Tone& tone)
{
    // The note sounds for dur and then fades for release, so the buffer is grown to cover both.
    const double total = dur + tone.release;
    ensure(buf, t + total);
    const size_t start = size_t(std::lround(t * kRate));
    const size_t count = size_t(std::lround(total * kRate));
    // Phases are accumulated per sample rather than computed as sin(2πft), so pitch changes from
    // vibrato and glide stay continuous instead of jumping.
    std::vector<double> phase(tone.partials.size(), 0.0);
    double modPhase = 0.0;
    const double dt = 1.0 / kRate;

    // A linear attack ramp times a decay from 1 towards sustain; for flute (sustain 0.65, decay
    // 0.5) the level at 0.5 s is 0.65 + 0.35·e^-1 ≈ 0.78.
    auto levelAt = [&](double tau) {
        double a = tone.attack > 0 ? std::min(1.0, tau / tone.attack) : 1.0;
        return a * (tone.sustain + (1.0 - tone.sustain) * std::exp(-tau / tone.decay));
    };
    // The release falls linearly from the level reached at dur, so there is no step where the
    // note's length ends.
    const double levelAtEnd = levelAt(dur);

    for (size_t i = 0; i < count && start + i < buf.size(); ++i) {
        const double tau = double(i) * dt;
        double env = tau < dur ? levelAt(tau)
                               : levelAtEnd * std::max(0.0, 1.0 - (tau - dur) / tone.release);
        if (env <= 0.0)
            continue;
        // Glide reaches its full interval exactly at dur and holds it through the release.
        double semis = tone.glide * std::min(1.0, tau / std::max(dur, 1e-6));
        // Vibrato depth ramps in over 0.2 s after the delay instead of starting at full width.
        if (tone.vibratoHz > 0 && tau > tone.vibratoDelay)
            semis += tone.vibratoDepth * std::min(1.0, (tau - tone.vibratoDelay) / 0.2)
                     * std::sin(kTwoPi * tone.vibratoHz * tau);
        const double f = hz * std::pow(2.0, semis / 12.0);
        double mod = 0.0;
        if (tone.modIndex > 0 || tone.modIndexEnd > 0) {
            // The FM index slides exponentially from modIndex to modIndexEnd; marimba's 1.2 to 0
            // with a 0.04 s time constant gives a bright strike that soon becomes a near-pure
            // sine.
            const double index = tone.modIndexEnd
                                 + (tone.modIndex - tone.modIndexEnd) * std::exp(-tau / tone.modTau);
            modPhase += kTwoPi * f * tone.modRatio * dt;
            mod = index * std::sin(modPhase);
        }
        double v = 0.0;
        for (size_t p = 0; p < tone.partials.size(); ++p) {
            const auto& part = tone.partials[p];
            phase[p] += kTwoPi * f * part.ratio * dt;
            // The phase is still advanced, so a partial that dips back under 0.45·kRate resumes in
            // step.
            if (f * part.ratio > kRate * 0.45)
                continue; // above what the rate can carry
            double lvl = part.level;
            // A partial of ratio 4 under marimba's brightDecay 3 fades as e^(-9τ) on top of the
            // envelope, while the fundamental (ratio 1) is untouched.
            if (tone.brightDecay > 0)
                lvl *= std::exp(-tau * tone.brightDecay * (part.ratio - 1.0));
            // Scaling the modulation by the partial's ratio keeps every partial locked to the same
            // modulated fundamental.
            v += lvl * std::sin(phase[p] + mod * part.ratio);
        }
        buf[start + i] += float(amp * env * v);
    }
}

Tone bell()
{
    Tone t;
    // Slightly inharmonic upper partials give the metallic shimmer.
    t.partials = {{1.0, 1.0}, {2.0, 0.45}, {3.01, 0.25}, {4.17, 0.16}, {5.43, 0.08}};
    t.attack = 0.002;
    t.decay = 0.55;
    t.brightDecay = 1.6;
    t.release = 0.08;
    return t;
}

Tone marimba()
{
    Tone t;
    t.partials = {{1.0, 1.0}, {4.0, 0.12}};
    t.attack = 0.003;
    t.decay = 0.22;
    t.brightDecay = 3.0;
    t.modRatio = 1.0;
    t.modIndex = 1.2;
    t.modIndexEnd = 0.0;
    t.modTau = 0.04;
    t.release = 0.05;
    return t;
}

Tone flute()
{
    Tone t;
    t.partials = {{1.0, 1.0}, {2.0, 0.18}, {3.0, 0.06}};
    t.attack = 0.03;
    t.decay = 0.5;
    t.sustain = 0.65;
    t.release = 0.08;
    t.modRatio = 1.0;
    t.modIndex = 0.6;
    t.modIndexEnd = 0.25;
    t.modTau = 0.08;
    t.vibratoHz = 5.2;
    t.vibratoDepth = 0.12;
    t.vibratoDelay = 0.18;
    return t;
}

Tone bassTone()
{
    Tone t;
    t.partials = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.08}};
    t.attack = 0.008;
    t.decay = 0.35;
    t.sustain = 0.35;
    t.release = 0.06;
    return t;
}

Tone brass()
{
    Tone t;
    t.partials = {{1.0, 1.0}};
    t.attack = 0.04;
    t.decay = 0.6;
    t.sustain = 0.7;
    t.release = 0.12;
    // FM at 1:1 with a swelling-then-settling index is the classic brassy bite.
    t.modRatio = 1.0;
    t.modIndex = 3.2;
    t.modIndexEnd = 1.6;
    t.modTau = 0.12;
    t.vibratoHz = 5.5;
    t.vibratoDepth = 0.08;
    t.vibratoDelay = 0.25;
    return t;
}

Tone buzz()
{
    Tone t;
    // Odd partials: a hollow, square-ish buzz.
    t.partials = {{1.0, 1.0}, {3.0, 0.33}, {5.0, 0.2}, {7.0, 0.14}, {9.0, 0.1}};
    t.attack = 0.006;
    t.decay = 0.25;
    t.sustain = 0.4;
    t.release = 0.06;
    t.brightDecay = 0.6;
    return t;
}

void kick(Samples& buf, double t, double amp)
{
    const double len = 0.28;
    ensure(buf, t + len);
    const size_t start = size_t(std::lround(t * kRate));
    double phase = 0.0;
    for (size_t i = 0; i < size_t(len * kRate); ++i) {
        const double tau = double(i) / kRate;
        // The pitch drops from 138 Hz towards 48 Hz with a 35 ms time constant, the thump of the
        // kick.
        const double f = 48.0 + 90.0 * std::exp(-tau / 0.035);
        phase += kTwoPi * f / kRate;
        // A 2 ms ramp avoids a click at the onset; the 90 ms decay sets the length of the boom.
        const double env = std::min(1.0, tau / 0.002) * std::exp(-tau / 0.09);
        buf[start + i] += float(amp * env * std::sin(phase));
    }
}

void snare(Samples& buf, double t, double amp, Noise& noise)
{
    const double len = 0.2;
    ensure(buf, t + len);
    const size_t start = size_t(std::lround(t * kRate));
    double lp = 0.0, prev = 0.0;
    for (size_t i = 0; i < size_t(len * kRate); ++i) {
        const double tau = double(i) / kRate;
        const double n = noise.next();
        // One-pole smoothing followed by a first difference keeps a middle band of the noise.
        lp += 0.55 * (n - lp);
        const double hp = lp - prev; // crude band: low-passed then differenced
        prev = lp;
        // A 190 Hz sine dying within about 30 ms gives the snare its tonal body under the noise.
        const double body = std::sin(kTwoPi * 190.0 * tau) * std::exp(-tau / 0.03);
        const double env = std::exp(-tau / 0.05);
        buf[start + i] += float(amp * (0.8 * env * hp + 0.35 * body));
    }
}

void hat(Samples& buf, double t, double amp, Noise& noise)
{
    const double len = 0.06;
    ensure(buf, t + len);
    const size_t start = size_t(std::lround(t * kRate));
    double prev = 0.0;
    for (size_t i = 0; i < size_t(len * kRate); ++i) {
        const double tau = double(i) / kRate;
        const double n = noise.next();
        const double hp = n - prev; // first difference: mostly highs
        prev = n;
        buf[start + i] += float(amp * 0.5 * hp * std::exp(-tau / 0.012));
    }
}

void bandPass(Samples& s, double centreHz, double q)
{
    // RBJ band-pass biquad, constant 0 dB peak gain.
    const double w0 = kTwoPi * centreHz / kRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    // b1 is zero in this band-pass form, so x1 is kept only to feed x2.
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2.0 * std::cos(w0) / a0, a2 = (1.0 - alpha) / a0;
    // Filter state starts at zero on every call, so each buffer is filtered independently.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : s) {
        const double x = v;
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        v = float(y);
    }
}

void lowPass(Samples& s, double cutoffHz)
{
    // One-pole coefficient from the cutoff: a higher cutoff gives a larger a and less smoothing.
    const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / kRate);
    double y = 0.0;
    for (float& v : s) {
        y += a * (v - y);
        v = float(y);
    }
}

void normalise(Samples& s, double targetDb, double peakCap)
{
    // Loudness of the part that sounds: RMS over 20 ms windows, counting only
    // windows within 30 dB of the loudest, so pauses and tails don't count.
    const size_t win = kRate / 50;
    std::vector<double> energies;
    for (size_t i = 0; i < s.size(); i += win) {
        double e = 0;
        const size_t end = std::min(s.size(), i + win);
        for (size_t j = i; j < end; ++j)
            e += double(s[j]) * s[j];
        energies.push_back(e / double(end - i));
    }
    const double loudest = energies.empty() ? 0.0 : *std::max_element(energies.begin(), energies.end());
    if (loudest <= 1e-12)
        return;
    double sum = 0;
    int used = 0;
    for (double e : energies)
        if (e >= loudest * 1e-3) {
            sum += e;
            ++used;
        }
    // used is at least 1, because the loudest window always passes its own threshold.
    const double rms = std::sqrt(sum / used);
    // Target -18 dB is amplitude ≈ 0.126, so a measured RMS of 0.05 gives a gain of about 2.5.
    double gain = std::pow(10.0, targetDb / 20.0) / rms;
    float peak = 0;
    for (float v : s)
        peak = std::max(peak, std::abs(v));
    // With a peak of 0.5 and gain 2.5, 1.25 exceeds a 0.89 cap, so the gain drops to 1.78 and the
    // RMS lands below target.
    if (peak * gain > peakCap)
        gain = peakCap / peak;
    for (float& v : s)
        v = float(v * gain);
}

void fadeEnds(Samples& s, double inSec, double outSec)
{
    // Lengths are clamped to the buffer, so a buffer shorter than a fade is faded whole, and
    // overlapping fades multiply.
    const size_t in = std::min(s.size(), size_t(inSec * kRate));
    const size_t out = std::min(s.size(), size_t(outSec * kRate));
    for (size_t i = 0; i < in; ++i)
        s[i] *= float(double(i) / double(in));
    // i starts at 0, so the very last sample is scaled to exactly zero, as is the first.
    for (size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= float(double(i) / double(out));
}

} // namespace audio::synth
