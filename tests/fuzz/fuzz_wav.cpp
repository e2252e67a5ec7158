// The recordings' decoder, as the sound player calls it on every WAV file of
// the program and of an own word file, and its encoder (the content
// generator and the tests write WAV files with it).
//
// Properties: whatever the bytes, a decoded sound has a rate, channels and
// whole frames, and no more samples than the file can hold; a decoded sound
// encodes and decodes back to itself; and samples of every kind, built from
// the input, come back unchanged from a round trip.
#include "fuzz_sound.h"
#include "fuzz_support.h"

#include <QtEndian>

namespace {
using fuzz::sound::Pcm;

bool same(const Pcm& a, const Pcm& b)
{
    return a.sampleRate == b.sampleRate && a.channels == b.channels && a.sample == b.sample && a.data == b.data;
}

void checkDecoded(const QByteArray& file, const Pcm& pcm)
{
    FUZZ_CHECK(pcm.sampleRate > 0);
    FUZZ_CHECK(pcm.channels > 0);
    const qint64 frame = qint64(pcm.bytesPerSample()) * pcm.channels;
    FUZZ_CHECK(pcm.data.size() % frame == 0);
    FUZZ_CHECK(pcm.frames() * frame == pcm.data.size());
    // 24-bit samples widen to 32 bits: at most four bytes out for three in.
    FUZZ_CHECK(pcm.data.size() <= file.size() / 3 * 4 + 4);
}

// Encodes, checks the canonical header's length, and decodes again.
void roundTrip(const Pcm& pcm)
{
    const QByteArray file = fuzz::sound::encode(pcm);
    FUZZ_CHECK(file.size() == 44 + pcm.data.size());
    const auto again = fuzz::sound::decode(file);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(same(*again, pcm));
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
    if (const auto pcm = fuzz::sound::decode(file)) {
        FUZZ_CHECK(file.startsWith("RIFF") && file.mid(8, 4) == "WAVE");
        checkDecoded(file, *pcm);
        roundTrip(*pcm);
    }

    // The input as samples: a kind, a channel count and a rate, then the
    // sample bytes, cut to whole frames.
    fuzz::Input in(data, size);
    Pcm pcm;
    pcm.sample = fuzz::sound::Samples[in.byte() % 4];
    pcm.channels = 1 + in.byte() % 8;
    const QByteArray rate = in.take(4);
    pcm.sampleRate = 1 + int((rate.size() == 4 ? qFromLittleEndian<quint32>(rate.constData()) : 0) % 384000);
    pcm.data = in.rest();
    const int frame = pcm.bytesPerSample() * pcm.channels;
    pcm.data.truncate(pcm.data.size() - pcm.data.size() % frame);
    roundTrip(pcm);
    return 0;
}
