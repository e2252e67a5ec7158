// The recordings' reader, as the sound player calls it on every WAV file of
// the program and of an own word file (and the checker of word files on
// every recording beside one), and its writer (the content generator and the
// tests write WAV files with it).
//
// Properties: whatever the bytes, a file that is not a WAVE form is refused
// as such, a refused file gives no samples, no sound passes the bound of
// what is read, and a decoded sound has a rate,
// channels and whole frames, in one of the two formats the output is fed;
// a decoded sound encodes and decodes back to itself; and samples of every
// kind, built from the input, come back from a round trip as the output
// format holds them (16-bit as they were, 8-bit widened, float as it was,
// 32-bit as float).
#include "fuzz_sound.h"
#include "fuzz_support.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {
using fuzz::sound::Pcm;
using fuzz::sound::Sample;

bool same(const Pcm& a, const Pcm& b)
{
    return a.sampleRate == b.sampleRate && a.channels == b.channels && a.sample == b.sample && a.data == b.data;
}

bool waveForm(const QByteArray& file)
{
    return (file.startsWith("RIFF") || file.startsWith("RIFX") || file.startsWith("RF64")) && file.mid(8, 4) == "WAVE";
}

void checkDecoded(const QByteArray& file, const Pcm& pcm)
{
    FUZZ_CHECK(pcm.sampleRate > 0);
    FUZZ_CHECK(pcm.channels > 0);
    FUZZ_CHECK(pcm.sample == Sample::Int16 || pcm.sample == Sample::Float);
    const qint64 frame = qint64(pcm.bytesPerSample()) * pcm.channels;
    FUZZ_CHECK(!pcm.data.isEmpty());
    FUZZ_CHECK(pcm.data.size() % frame == 0);
    FUZZ_CHECK(pcm.frames() * frame == pcm.data.size());
    // No sound out of nothing: even the most compressed encodings stay
    // within this of the file's size.
    FUZZ_CHECK(pcm.data.size() <= 64 * file.size() + 65536);
}

template <typename T>
T sampleAt(const QByteArray& data, qsizetype i)
{
    T v;
    std::memcpy(&v, data.constData() + i * qsizetype(sizeof(T)), sizeof(T));
    return v;
}

// The samples as the reader gives them back after the writer.
void checkReturned(const Pcm& sent, const Pcm& got)
{
    FUZZ_CHECK(got.sampleRate == sent.sampleRate && got.channels == sent.channels);
    FUZZ_CHECK(got.frames() == sent.frames());
    const qsizetype n = qsizetype(sent.frames()) * sent.channels;
    switch (sent.sample) {
    case Sample::Int16:
    case Sample::Float: FUZZ_CHECK(same(got, sent)); break;
    case Sample::UInt8:
        FUZZ_CHECK(got.sample == Sample::Int16);
        for (qsizetype i = 0; i < n; ++i)
            FUZZ_CHECK(sampleAt<qint16>(got.data, i) == qint16((int(quint8(sent.data[i])) - 128) * 256));
        break;
    case Sample::Int32:
        FUZZ_CHECK(got.sample == Sample::Float);
        for (qsizetype i = 0; i < n; ++i) {
            const double want = sampleAt<qint32>(sent.data, i) / 2147483648.0;
            FUZZ_CHECK(std::abs(sampleAt<float>(got.data, i) - want) <= 1.0 / (1 << 23));
        }
        break;
    }
}

// Writes the samples, reads them back.
void roundTrip(const Pcm& pcm)
{
    const QByteArray file = fuzz::sound::encode(pcm);
    FUZZ_CHECK(file.size() >= 44 + pcm.data.size());
    const auto again = fuzz::sound::decode(file);
    // No samples, no sound; more than the bound of seconds, refused unread.
    const bool tooLong = pcm.frames() > qint64(soundfile::MaxSeconds) * pcm.sampleRate;
    FUZZ_CHECK(again.has_value() == (pcm.frames() > 0 && !tooLong));
    if (tooLong)
        FUZZ_CHECK(soundfile::read(file).fault == soundfile::Fault::TooLong);
    if (again)
        checkReturned(pcm, *again);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQuietly();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input as a file.
    const QByteArray file = fuzz::bytes(data, size);
    const soundfile::Reading reading = soundfile::read(file);
    const auto pcm = fuzz::sound::decode(file);
    FUZZ_CHECK(pcm.has_value() == (reading.fault == soundfile::Fault::None));
    if (!waveForm(file))
        FUZZ_CHECK(reading.fault == soundfile::Fault::NotWav);
    // A refused file gives no samples; its rate and channels only as far as
    // the header told them, and a header without them is what was refused.
    if (reading.fault != soundfile::Fault::None)
        FUZZ_CHECK(reading.pcm.data.isEmpty() && reading.pcm.sampleRate >= 0 && reading.pcm.channels >= 0);
    if (reading.fault == soundfile::Fault::NoFormat)
        FUZZ_CHECK(reading.pcm.sampleRate == 0 || reading.pcm.channels == 0);
    FUZZ_CHECK(reading.pcm.data.size() <= soundfile::MaxDataBytes);
    if (pcm) {
        FUZZ_CHECK(same(*pcm, reading.pcm));
        checkDecoded(file, *pcm);
        roundTrip(*pcm);
    }

    // The input as samples: a kind, a channel count and a rate, then the
    // sample bytes, cut to whole frames.
    fuzz::Input in(data, size);
    Pcm samples;
    samples.sample = fuzz::sound::Samples[in.byte() % 4];
    samples.channels = 1 + in.byte() % 8;
    const QByteArray rate = in.take(4);
    samples.sampleRate = 1 + int((rate.size() == 4 ? qFromLittleEndian<quint32>(rate.constData()) : 0) % 384000);
    samples.data = in.rest();
    const int frame = samples.bytesPerSample() * samples.channels;
    samples.data.truncate(samples.data.size() - samples.data.size() % frame);
    roundTrip(samples);
    return 0;
}
