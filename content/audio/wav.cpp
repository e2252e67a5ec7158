#include "content/audio/wav.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace audio {

namespace {

void putU32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

void putU16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

quint32 u32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 u16(const char* p) { return qFromLittleEndian<quint16>(p); }

} // namespace

bool writeWav(const QString& path, const Samples& s, int rate)
{
    const quint32 dataBytes = quint32(s.size() * 2);
    QByteArray b;
    b.reserve(int(44 + dataBytes));
    b.append("RIFF", 4);
    putU32(b, 36 + dataBytes);
    b.append("WAVE", 4);
    b.append("fmt ", 4);
    putU32(b, 16);
    putU16(b, 1); // PCM
    putU16(b, 1); // mono
    putU32(b, quint32(rate));
    putU32(b, quint32(rate * 2));
    putU16(b, 2);
    putU16(b, 16);
    b.append("data", 4);
    putU32(b, dataBytes);
    for (float x : s) {
        const float c = std::clamp(x, -1.0f, 1.0f);
        putU16(b, quint16(qint16(std::lround(c * 32767.0f))));
    }

    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "audio: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(f.errorString()));
        return false;
    }
    f.write(b);
    if (!f.commit()) {
        std::fprintf(stderr, "audio: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(f.errorString()));
        return false;
    }
    return true;
}

bool parseWav(const QByteArray& bytes, Wav& out)
{
    const char* d = bytes.constData();
    const qsizetype n = bytes.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return false;
    bool haveFmt = false;
    qsizetype pos = 12;
    while (pos + 8 <= n) {
        const char* id = d + pos;
        quint32 size = u32(d + pos + 4);
        const qsizetype body = pos + 8;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > n)
                return false;
            if (u16(d + body) != 1) // PCM only
                return false;
            out.channels = u16(d + body + 2);
            out.rate = int(u32(d + body + 4));
            out.bits = u16(d + body + 14);
            if (out.channels < 1 || out.rate <= 0 || (out.bits != 8 && out.bits != 16))
                return false;
            haveFmt = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFmt)
                return false;
            qsizetype avail = n - body;
            qsizetype len = (size == 0 || size == 0xFFFFFFFFu || qsizetype(size) > avail)
                                ? avail
                                : qsizetype(size);
            const int frameBytes = out.channels * out.bits / 8;
            const qsizetype frames = len / frameBytes;
            out.samples.assign(size_t(frames), 0.0f);
            for (qsizetype i = 0; i < frames; ++i) {
                float sum = 0;
                for (int c = 0; c < out.channels; ++c) {
                    const char* p = d + body + i * frameBytes + c * (out.bits / 8);
                    sum += out.bits == 16 ? float(qint16(u16(p))) / 32768.0f
                                          : (float(quint8(*p)) - 128.0f) / 128.0f;
                }
                out.samples[size_t(i)] = sum / float(out.channels);
            }
            return true;
        }
        pos = body + qsizetype(size) + (size & 1);
    }
    return false;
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
