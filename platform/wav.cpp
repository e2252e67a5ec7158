/*
 * Reads and writes WAV file images held in memory. decode walks the RIFF chunks after the 12-byte
 * header, keeping the first usable "fmt " fields and the "data" bytes. It then copies the samples
 * into a Pcm in one of four sample formats, widening 24-bit samples on the way. encode writes the
 * reverse: a 44-byte header followed by the data unchanged.
 */
#include "platform/wav.h"

#include <QtEndian>
#include <cstring>

namespace wav {
namespace {
quint16 u16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char* p) { return qFromLittleEndian<quint32>(p); }

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;
} // namespace

int Pcm::bytesPerSample() const
{
    switch (sample) {
    case Sample::UInt8: return 1;
    case Sample::Int16: return 2;
    case Sample::Int32:
    case Sample::Float: return 4;
    }
    // Reached only for a value outside the four enumerators.
    return 2;
}

qint64 Pcm::frames() const
{
    const int frame = bytesPerSample() * channels;
    // A Pcm with no channels has a zero frame size and reports no frames rather than dividing by
    // zero.
    return frame > 0 ? data.size() / frame : 0;
}

std::optional<Pcm> decode(const QByteArray& file)
{
    const char* d = file.constData();
    const qsizetype n = file.size();
    // The smallest possible header is "RIFF", a four-byte size, then "WAVE"; the RIFF size itself
    // is never checked.
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return std::nullopt;

    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    bool haveFmt = false;
    const char* data = nullptr;
    qsizetype dataSize = 0;

    qsizetype pos = 12;
    // Each chunk starts with an eight-byte header: a four-letter id, then a little-endian body
    // size.
    while (pos + 8 <= n) {
        const char* chunk = d + pos;
        const qsizetype size = u32(chunk + 4);
        const qsizetype body = pos + 8;
        // The body length is clamped to the bytes actually present, so a truncated chunk is never
        // read past the end of the file.
        const qsizetype available = std::min<qsizetype>(size, n - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            format = u16(d + body);
            channels = u16(d + body + 2);
            rate = u32(d + body + 4);
            bits = u16(d + body + 14);
            // The sub-format field sits at body offset 24, so at least 26 bytes are needed to read
            // it.
            if (format == FormatExtensible && available >= 26)
                format = u16(d + body + 24); // first two bytes of the sub-format GUID
            haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = d + body;
            // A truncated file plays what it has; a header written to a pipe
            // (size 0 or all ones) means "to the end".
            dataSize = (size == 0 || size == 0xFFFFFFFF) ? n - body : available;
            // If "data" comes before "fmt ", scanning goes on so the format can still be found.
            if (haveFmt)
                break;
        }
        // Chunk bodies are padded to an even length; a 17-byte body puts the next chunk at body +
        // 18.
        pos = body + size + (size & 1);
    }
    if (!haveFmt || !data || channels == 0 || rate == 0)
        return std::nullopt;

    Pcm pcm;
    pcm.sampleRate = int(rate);
    pcm.channels = channels;
    if (format == FormatPcm && bits == 8) {
        pcm.sample = Sample::UInt8;
        pcm.data = QByteArray(data, dataSize);
    } else if (format == FormatPcm && bits == 16) {
        pcm.sample = Sample::Int16;
        pcm.data = QByteArray(data, dataSize & ~qsizetype(1));
    } else if (format == FormatPcm && bits == 24) {
        pcm.sample = Sample::Int32;
        const qsizetype count = dataSize / 3;
        // Each 3-byte sample becomes 4 bytes with a zero low byte. The little-endian bytes 01 02
        // 03 (0x030201) become 00 01 02 03 (0x03020100), which is the same level on the 32-bit
        // scale.
        pcm.data.resize(count * 4);
        char* out = pcm.data.data();
        for (qsizetype i = 0; i < count; ++i) {
            out[i * 4] = 0;
            std::memcpy(out + i * 4 + 1, data + i * 3, 3);
        }
    } else if (format == FormatPcm && bits == 32) {
        pcm.sample = Sample::Int32;
        pcm.data = QByteArray(data, dataSize & ~qsizetype(3));
    } else if (format == FormatFloat && bits == 32) {
        pcm.sample = Sample::Float;
        pcm.data = QByteArray(data, dataSize & ~qsizetype(3));
    } else {
        return std::nullopt;
    }
    // Whole frames only.
    const int frame = pcm.bytesPerSample() * pcm.channels;
    // A frame is bytesPerSample × channels. For 16-bit stereo that is 4 bytes, so 10 data bytes
    // are cut to 8.
    pcm.data.truncate(pcm.data.size() - pcm.data.size() % frame);
    return pcm;
}

QByteArray encode(const Pcm& pcm)
{
    // Int32 covers both 24-bit and 32-bit input, and it is always written back as 32-bit PCM.
    const quint16 format = pcm.sample == Sample::Float ? FormatFloat : FormatPcm;
    const quint16 bits = quint16(pcm.bytesPerSample() * 8);
    const quint16 align = quint16(pcm.bytesPerSample() * pcm.channels);
    QByteArray out;
    out.reserve(44 + pcm.data.size());
    auto put16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); out.append(b, 2); };
    auto put32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); out.append(b, 4); };
    out.append("RIFF", 4);
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk (24) and the
    // data chunk header (8), plus the data.
    put32(quint32(36 + pcm.data.size()));
    out.append("WAVEfmt ", 8);
    put32(16);
    put16(format);
    put16(quint16(pcm.channels));
    put32(quint32(pcm.sampleRate));
    // The byte rate is frames per second × bytes per frame; 44100 Hz at 4 bytes a frame gives
    // 176400.
    put32(quint32(pcm.sampleRate) * align);
    put16(align);
    put16(bits);
    out.append("data", 4);
    put32(quint32(pcm.data.size()));
    out.append(pcm.data);
    return out;
}

} // namespace wav
