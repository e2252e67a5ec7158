#include "platform/sound_file.h"

#include <sndfile.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <cmath>
#include <cstring>
#include <vector>

namespace soundfile {
namespace {

// A file image in memory that libsndfile reads from or writes into.
struct Memory {
    QByteArray bytes;
    sf_count_t pos = 0;
};

sf_count_t memLength(void* user) { return static_cast<Memory*>(user)->bytes.size(); }

sf_count_t memSeek(sf_count_t offset, int whence, void* user)
{
    auto* m = static_cast<Memory*>(user);
    const sf_count_t base = whence == SEEK_CUR ? m->pos : whence == SEEK_END ? m->bytes.size() : 0;
    m->pos = std::max<sf_count_t>(0, base + offset);
    return m->pos;
}

sf_count_t memRead(void* to, sf_count_t count, void* user)
{
    auto* m = static_cast<Memory*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(m->bytes.size() - m->pos, 0, count);
    std::memcpy(to, m->bytes.constData() + m->pos, std::size_t(n));
    m->pos += n;
    return n;
}

sf_count_t memWrite(const void* from, sf_count_t count, void* user)
{
    auto* m = static_cast<Memory*>(user);
    if (m->pos + count > m->bytes.size())
        m->bytes.resize(qsizetype(m->pos + count), '\0');
    std::memcpy(m->bytes.data() + m->pos, from, std::size_t(count));
    m->pos += count;
    return count;
}

sf_count_t memTell(void* user) { return static_cast<Memory*>(user)->pos; }

SF_VIRTUAL_IO memoryIo() { return {memLength, memSeek, memRead, memWrite, memTell}; }

bool isWaveForm(const QByteArray& file)
{
    return file.size() >= 12 && (file.startsWith("RIFF") || file.startsWith("RIFX") || file.startsWith("RF64"))
           && file.mid(8, 4) == "WAVE";
}

// Where the bytes of a WAV file come from: a file image in memory, or a file
// read a piece at a time, so that a huge file is never read whole.
struct Source {
    qint64 size = 0;
    std::function<QByteArray(qint64 at, qint64 length)> bytes;
};

struct Rebuilt {
    QByteArray image;    // the file image libsndfile reads
    bool tooLong = false; // the samples pass MaxDataBytes and were not read
    int channels = -1, rate = -1; // as "fmt " gives them, -1 without one
};

// libsndfile parses every chunk of a WAV file, and a metadata chunk whose
// inner sizes wrap around (a LIST in a file of 194 bytes was enough) keeps it
// looping for minutes. The sound needs only its format and its samples, so
// the file is rebuilt from those chunks alone ("fmt ", "fact", RF64's
// "ds64", then "data"), each lying within the file, before libsndfile reads
// it. A data chunk whose length was never written (0: a recorder stopped
// before it could), or which runs past the end, holds the rest of the file.
// Samples past MaxDataBytes are not read at all.
Rebuilt soundChunksOnly(const Source& file)
{
    Rebuilt r;
    const QByteArray head = file.bytes(0, 12);
    const bool bigEndian = head.startsWith("RIFX");
    const bool rf64 = head.startsWith("RF64");
    const auto get32 = [&](const char* at) {
        return bigEndian ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at);
    };
    const auto get16 = [&](const char* at) {
        return bigEndian ? qFromBigEndian<quint16>(at) : qFromLittleEndian<quint16>(at);
    };
    QByteArray& out = r.image;
    out = head;
    const auto set32 = [&](qsizetype at, quint32 v) {
        bigEndian ? qToBigEndian(v, out.data() + at) : qToLittleEndian(v, out.data() + at);
    };
    // A real file has a handful of chunks; a file of nothing but tiny ones
    // would otherwise be walked eight bytes at a time.
    constexpr int MaxChunks = 4096;
    qint64 pos = 12;
    for (int chunks = 0; pos + 8 <= file.size && chunks < MaxChunks; ++chunks) {
        const QByteArray header = file.bytes(pos, 8);
        if (header.size() < 8)
            break;
        const QByteArray id = header.left(4);
        const quint32 size = get32(header.constData() + 4);
        const qint64 rest = file.size - pos - 8;
        if (id == "data") {
            // In RF64 the real length is in "ds64" and this one says so.
            const bool elsewhere = rf64 && size == 0xFFFFFFFF;
            const qint64 kept = !elsewhere && (size == 0 || size > rest) ? std::min<qint64>(rest, 0x7FFFFFFF)
                                                                          : std::min<qint64>(rest, size);
            if (kept > MaxDataBytes) {
                r.tooLong = true;
                return r;
            }
            out += header;
            if (!elsewhere)
                set32(out.size() - 4, quint32(kept));
            out += file.bytes(pos + 8, kept);
            break;
        }
        // Nothing after a chunk that claims more than the file holds can be trusted.
        if (size > rest)
            break;
        const qint64 whole = 8 + qint64(size) + (size & 1);
        if (id == "fmt " || id == "fact" || id == "ds64") {
            // These hold a few dozen bytes; a huge one is no format.
            if (size > 1 << 16)
                break;
            const QByteArray chunk = file.bytes(pos, whole);
            if (id == "fmt " && chunk.size() >= 16) {
                r.channels = get16(chunk.constData() + 10);
                r.rate = int(std::min<quint32>(get32(chunk.constData() + 12), 0x7FFFFFFF));
            }
            out += chunk;
        }
        pos += whole;
    }
    if (!rf64)
        set32(4, quint32(out.size() - 8));
    return r;
}

Source inMemory(const QByteArray& file)
{
    return {file.size(), [&file](qint64 at, qint64 length) { return file.mid(at, length); }};
}

QString encodingName(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_S8: return QStringLiteral("8-bit PCM");
    case SF_FORMAT_PCM_16: return QStringLiteral("16-bit PCM");
    case SF_FORMAT_PCM_24: return QStringLiteral("24-bit PCM");
    case SF_FORMAT_PCM_32: return QStringLiteral("32-bit PCM");
    case SF_FORMAT_FLOAT: return QStringLiteral("32-bit float");
    case SF_FORMAT_DOUBLE: return QStringLiteral("64-bit float");
    case SF_FORMAT_ULAW: return QStringLiteral("µ-law");
    case SF_FORMAT_ALAW: return QStringLiteral("A-law");
    case SF_FORMAT_IMA_ADPCM: return QStringLiteral("IMA ADPCM");
    case SF_FORMAT_MS_ADPCM: return QStringLiteral("Microsoft ADPCM");
    case SF_FORMAT_GSM610: return QStringLiteral("GSM 6.10");
    case SF_FORMAT_G721_32: return QStringLiteral("G.721 ADPCM");
    case SF_FORMAT_G723_24:
    case SF_FORMAT_G723_40: return QStringLiteral("G.723 ADPCM");
    case SF_FORMAT_MPEG_LAYER_III: return QStringLiteral("MP3");
    default: return {};
    }
}

int bitsOf(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_S8: return 8;
    case SF_FORMAT_PCM_16: return 16;
    case SF_FORMAT_PCM_24: return 24;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT: return 32;
    case SF_FORMAT_DOUBLE: return 64;
    default: return 0;
    }
}

// More than 16 bits of detail are kept as float; everything else fits 16 bits.
bool wide(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE: return true;
    default: return false;
    }
}

// At most maxFrames frames; one more tells a sound longer than that.
template <typename T, typename ReadFrames>
QByteArray readAll(SNDFILE* sf, int channels, sf_count_t maxFrames, ReadFrames readFrames)
{
    constexpr sf_count_t Block = 4096;
    std::vector<T> block(std::size_t(Block * channels));
    QByteArray out;
    for (sf_count_t total = 0; total <= maxFrames;) {
        const sf_count_t n = readFrames(sf, block.data(), std::min(Block, maxFrames + 1 - total));
        if (n <= 0)
            break;
        total += n;
        out.append(reinterpret_cast<const char*>(block.data()), qsizetype(n * channels * sf_count_t(sizeof(T))));
    }
    return out;
}

} // namespace

int Pcm::bytesPerSample() const
{
    switch (sample) {
    case Sample::UInt8: return 1;
    case Sample::Int16: return 2;
    case Sample::Int32:
    case Sample::Float: return 4;
    }
    return 2;
}

qint64 Pcm::frames() const
{
    const int frame = bytesPerSample() * channels;
    return frame > 0 ? data.size() / frame : 0;
}

double Pcm::peak() const
{
    const char* d = data.constData();
    const qsizetype n = data.size() / bytesPerSample();
    double top = 0;
    for (qsizetype i = 0; i < n; ++i) {
        double v = 0;
        switch (sample) {
        case Sample::UInt8: v = (double(quint8(d[i])) - 128.0) / 128.0; break;
        case Sample::Int16: { qint16 s; std::memcpy(&s, d + 2 * i, 2); v = s / 32768.0; break; }
        case Sample::Int32: { qint32 s; std::memcpy(&s, d + 4 * i, 4); v = s / 2147483648.0; break; }
        case Sample::Float: { float s; std::memcpy(&s, d + 4 * i, 4); v = s; break; }
        }
        top = std::max(top, std::abs(v));
    }
    return top;
}

namespace {
Reading readFrom(const Source& file)
{
    Reading r;
    if (!isWaveForm(file.bytes(0, 12))) {
        r.fault = Fault::NotWav;
        return r;
    }
    const Rebuilt rebuilt = soundChunksOnly(file);
    r.pcm.sampleRate = std::max(rebuilt.rate, 0);
    r.pcm.channels = std::max(rebuilt.channels, 0);
    if (rebuilt.tooLong) {
        r.fault = Fault::TooLong;
        return r;
    }
    if (rebuilt.rate == 0 || rebuilt.channels == 0) {
        // libsndfile would only say it cannot open the file.
        r.fault = Fault::NoFormat;
        return r;
    }
    Memory mem{rebuilt.image, 0};
    SF_VIRTUAL_IO io = memoryIo();
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &mem);
    if (!sf) {
        r.fault = Fault::Unreadable;
        return r;
    }
    const int type = info.format & SF_FORMAT_TYPEMASK;
    if (type != SF_FORMAT_WAV && type != SF_FORMAT_WAVEX && type != SF_FORMAT_RF64) {
        sf_close(sf);
        r.fault = Fault::NotWav;
        return r;
    }
    r.encoding = encodingName(info.format);
    r.bits = bitsOf(info.format);
    r.pcm.sampleRate = info.samplerate;
    r.pcm.channels = info.channels;
    if (info.channels <= 0 || info.samplerate <= 0) {
        sf_close(sf);
        r.fault = Fault::NoFormat;
        return r;
    }
    // A compressed encoding packs many seconds into few bytes: the length
    // is bounded again in frames, and in the bytes they take decoded.
    r.pcm.sample = wide(info.format) ? Sample::Float : Sample::Int16;
    const sf_count_t frameBytes = sf_count_t(info.channels) * r.pcm.bytesPerSample();
    const sf_count_t maxFrames = std::min<sf_count_t>(sf_count_t(MaxSeconds) * info.samplerate, MaxDataBytes / frameBytes);
    if (info.frames > maxFrames && info.frames != SF_COUNT_MAX) {
        sf_close(sf);
        r.fault = Fault::TooLong;
        return r;
    }
    if (r.pcm.sample == Sample::Float)
        r.pcm.data = readAll<float>(sf, info.channels, maxFrames, sf_readf_float);
    else
        r.pcm.data = readAll<short>(sf, info.channels, maxFrames, sf_readf_short);
    sf_close(sf);
    if (r.pcm.frames() > maxFrames)
        r.fault = Fault::TooLong;
    else if (r.pcm.data.isEmpty())
        r.fault = Fault::NoSound;
    if (r.fault != Fault::None)
        r.pcm.data.clear();
    return r;
}
} // namespace

Reading read(const QByteArray& file) { return readFrom(inMemory(file)); }

Reading readFile(const QString& path)
{
    QFile f(path);
    // Only a regular file: reading a pipe would wait for a writer.
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        Reading r;
        r.fault = Fault::CannotOpen;
        return r;
    }
    const Source source{f.size(), [&f](qint64 at, qint64 length) {
                            return f.seek(at) ? f.read(length) : QByteArray();
                        }};
    return readFrom(source);
}

std::optional<Pcm> decode(const QByteArray& file)
{
    Reading r = read(file);
    if (r.fault != Fault::None)
        return std::nullopt;
    return std::move(r.pcm);
}

QByteArray encode(const Pcm& pcm)
{
    SF_INFO info{};
    info.samplerate = pcm.sampleRate;
    info.channels = pcm.channels;
    switch (pcm.sample) {
    case Sample::UInt8: info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_U8; break;
    case Sample::Int16: info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16; break;
    case Sample::Int32: info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_32; break;
    case Sample::Float: info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT; break;
    }
    Memory mem;
    SF_VIRTUAL_IO io = memoryIo();
    SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &mem);
    if (!sf)
        return {};
    // Written byte for byte: no scaling, no clipping, no peak chunk.
    sf_command(sf, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    const sf_count_t frames = pcm.frames();
    bool ok = true;
    if (pcm.sample == Sample::UInt8) {
        // Widened to 16 bits; libsndfile writes them back as unsigned bytes.
        std::vector<short> wider(std::size_t(frames * pcm.channels));
        for (std::size_t i = 0; i < wider.size(); ++i)
            wider[i] = short((int(quint8(pcm.data[qsizetype(i)])) - 128) << 8);
        ok = sf_writef_short(sf, wider.data(), frames) == frames;
    } else if (pcm.sample == Sample::Int16) {
        ok = sf_writef_short(sf, reinterpret_cast<const short*>(pcm.data.constData()), frames) == frames;
    } else if (pcm.sample == Sample::Int32) {
        ok = sf_writef_int(sf, reinterpret_cast<const int*>(pcm.data.constData()), frames) == frames;
    } else {
        ok = sf_writef_float(sf, reinterpret_cast<const float*>(pcm.data.constData()), frames) == frames;
    }
    if (sf_close(sf) != 0 || !ok)
        return {};
    return mem.bytes;
}

} // namespace soundfile
