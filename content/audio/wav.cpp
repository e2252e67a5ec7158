#include "content/audio/wav.h"

#include "platform/wav.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <numbers>

namespace audio {

bool writeWav(const QString& path, const Samples& s, int rate)
{
    wav::Pcm pcm;
    pcm.sampleRate = rate;
    pcm.channels = 1;
    pcm.sample = wav::Sample::Int16;
    pcm.data.resize(qsizetype(s.size() * 2));
    for (size_t i = 0; i < s.size(); ++i) {
        const float c = std::clamp(s[i], -1.0f, 1.0f);
        qToLittleEndian(qint16(std::lround(c * 32767.0f)), pcm.data.data() + 2 * i);
    }

    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "audio: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(f.errorString()));
        return false;
    }
    f.write(wav::encode(pcm));
    if (!f.commit()) {
        std::fprintf(stderr, "audio: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(f.errorString()));
        return false;
    }
    return true;
}

bool parseWav(const QByteArray& bytes, Wav& out)
{
    // 8- and 16-bit PCM only: what the synthesizers write.
    const std::optional<wav::Pcm> pcm = wav::decode(bytes);
    if (!pcm || (pcm->sample != wav::Sample::UInt8 && pcm->sample != wav::Sample::Int16))
        return false;
    out.rate = pcm->sampleRate;
    out.channels = pcm->channels;
    out.bits = pcm->bytesPerSample() * 8;
    const qsizetype frames = pcm->frames();
    const char* d = pcm->data.constData();
    out.samples.assign(size_t(frames), 0.0f);
    for (qsizetype i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < out.channels; ++c) {
            const qsizetype at = i * out.channels + c;
            sum += out.bits == 16 ? float(qFromLittleEndian<qint16>(d + 2 * at)) / 32768.0f
                                  : (float(quint8(d[at])) - 128.0f) / 128.0f;
        }
        out.samples[size_t(i)] = sum / float(out.channels);
    }
    return true;
}

bool readWav(const QString& path, Wav& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return parseWav(f.readAll(), out);
}

Samples resample(const Samples& in, int fromRate, int toRate)
{
    if (fromRate == toRate || in.empty())
        return in;
    // Each output sample is a Blackman-windowed sinc over the nearby inputs,
    // cut off below the lower of the two Nyquist limits.
    const double step = double(fromRate) / toRate;
    const double cutoff = std::min(1.0, 1.0 / step) * 0.95;
    const int half = 16; // taps on each side, in input samples (scaled when shrinking)
    const double reach = half / cutoff;
    const size_t outCount = size_t(std::floor(double(in.size()) / step));
    Samples out(outCount, 0.0f);
    for (size_t i = 0; i < outCount; ++i) {
        const double t = double(i) * step;
        const long lo = long(std::ceil(t - reach)), hi = long(std::floor(t + reach));
        double sum = 0.0;
        for (long k = std::max(0L, lo); k <= std::min(long(in.size()) - 1, hi); ++k) {
            const double x = double(k) - t;
            const double w = 0.42 + 0.5 * std::cos(std::numbers::pi * x / reach)
                             + 0.08 * std::cos(2.0 * std::numbers::pi * x / reach);
            const double arg = std::numbers::pi * x * cutoff;
            const double sinc = std::abs(arg) < 1e-9 ? 1.0 : std::sin(arg) / arg;
            sum += in[size_t(k)] * cutoff * sinc * w;
        }
        out[i] = float(sum);
    }
    return out;
}

} // namespace audio
