#include "platform/sound_file.h"

#include "platform/sndfile_functions.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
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

} // namespace

// Where the bytes of a WAV file come from: a file image in memory, or a file
// read a piece at a time, so that a file is never copied whole.
struct Source {
    virtual ~Source() = default;
    virtual qint64 size() const = 0;
    // Up to n bytes from `at` into `into`; how many there were.
    virtual qint64 readAt(qint64 at, char* into, qint64 n) = 0;
    QByteArray bytes(qint64 at, qint64 length)
    {
        QByteArray out(qsizetype(std::clamp<qint64>(std::min(length, size() - at), 0, 1 << 20)), Qt::Uninitialized);
        out.resize(qsizetype(std::max<qint64>(readAt(at, out.data(), out.size()), 0)));
        return out;
    }
};

namespace {
struct MemorySource final : Source {
    explicit MemorySource(const QByteArray& file) : file(file) {}
    qint64 size() const override { return file.size(); }
    qint64 readAt(qint64 at, char* into, qint64 n) override
    {
        n = std::clamp<qint64>(file.size() - at, 0, n);
        if (n > 0)
            std::memcpy(into, file.constData() + at, std::size_t(n));
        return n;
    }
    QByteArray file; // shared with the caller's, not copied
};

// Read with pread on a descriptor of its own: no buffer of the file's
// size, and the libpulse thread reads a streamed sound from it.
struct FileSource final : Source {
    explicit FileSource(int fd) : fd(fd)
    {
        struct stat st {};
        length = ::fstat(fd, &st) == 0 ? qint64(st.st_size) : 0;
    }
    ~FileSource() override { ::close(fd); }
    qint64 size() const override { return length; }
    qint64 readAt(qint64 at, char* into, qint64 n) override
    {
        qint64 done = 0;
        while (done < n) {
            const ssize_t got = ::pread(fd, into + done, std::size_t(n - done), off_t(at + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += got;
        }
        return done;
    }
    int fd;
    qint64 length = 0;
};

// What libsndfile is given to read: the chunks that hold the format, then
// the samples, which stay where they are in the source.
struct Rebuilt {
    QByteArray head;      // "RIFF" header, "fmt " (and "fact", "ds64"), the data chunk's header
    qint64 dataAt = 0;    // where the samples lie in the source
    qint64 dataBytes = 0; // how many there are
    bool tooLong = false; // the samples pass MaxDataBytes and are not read
    int channels = -1, rate = -1; // as "fmt " gives them, -1 without one
};

// libsndfile parses every chunk of a WAV file, and a metadata chunk whose
// inner sizes wrap around (a LIST in a file of 194 bytes was enough) keeps it
// looping for minutes. The sound needs only its format and its samples, so
// libsndfile sees a file rebuilt from those chunks alone ("fmt ", "fact",
// RF64's "ds64", then "data"), each lying within the file. A data chunk
// whose length was never written (0: a recorder stopped before it could),
// or which runs past the end, holds the rest of the file. Samples past
// MaxDataBytes are not read at all.
Rebuilt soundChunksOnly(Source& file)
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
    QByteArray& out = r.head;
    out = head;
    const auto set32 = [&](qsizetype at, quint32 v) {
        bigEndian ? qToBigEndian(v, out.data() + at) : qToLittleEndian(v, out.data() + at);
    };
    // A real file has a handful of chunks; a file of nothing but tiny ones
    // would otherwise be walked eight bytes at a time.
    constexpr int MaxChunks = 4096;
    const qint64 fileSize = file.size();
    qint64 pos = 12;
    for (int chunks = 0; pos + 8 <= fileSize && chunks < MaxChunks; ++chunks) {
        const QByteArray header = file.bytes(pos, 8);
        if (header.size() < 8)
            break;
        const QByteArray id = header.left(4);
        const quint32 size = get32(header.constData() + 4);
        const qint64 rest = fileSize - pos - 8;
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
            r.dataAt = pos + 8;
            r.dataBytes = kept;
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
        set32(4, quint32(out.size() + r.dataBytes - 8));
    return r;
}

// The rebuilt file as libsndfile reads it: the head from memory, the
// samples from the source.
struct Rebuilding {
    Source* source = nullptr;
    Rebuilt rebuilt;
    sf_count_t pos = 0;
    sf_count_t length() const { return rebuilt.head.size() + rebuilt.dataBytes; }
};

sf_count_t rebuiltLength(void* user) { return static_cast<Rebuilding*>(user)->length(); }

sf_count_t rebuiltSeek(sf_count_t offset, int whence, void* user)
{
    auto* m = static_cast<Rebuilding*>(user);
    const sf_count_t base = whence == SEEK_CUR ? m->pos : whence == SEEK_END ? m->length() : 0;
    m->pos = std::max<sf_count_t>(0, base + offset);
    return m->pos;
}

sf_count_t rebuiltRead(void* to, sf_count_t count, void* user)
{
    auto* m = static_cast<Rebuilding*>(user);
    char* into = static_cast<char*>(to);
    const QByteArray& head = m->rebuilt.head;
    sf_count_t done = 0;
    if (m->pos < head.size()) {
        done = std::min<sf_count_t>(head.size() - m->pos, count);
        std::memcpy(into, head.constData() + m->pos, std::size_t(done));
        m->pos += done;
    }
    const sf_count_t inData = m->pos - head.size();
    const sf_count_t want = std::clamp<sf_count_t>(m->rebuilt.dataBytes - inData, 0, count - done);
    if (want > 0) {
        const qint64 got = m->source->readAt(m->rebuilt.dataAt + inData, into + done, want);
        done += std::max<qint64>(got, 0);
        m->pos += std::max<qint64>(got, 0);
    }
    return done;
}

sf_count_t rebuiltWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t rebuiltTell(void* user) { return static_cast<Rebuilding*>(user)->pos; }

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

struct Stream::Open {
    std::unique_ptr<Source> source;
    Rebuilding io;
    SNDFILE* sf = nullptr;
    sf_count_t maxFrames = 0;
    sf_count_t framesRead = 0;
    int frameBytes = 1;
    ~Open()
    {
        if (sf)
            sf_close(sf);
    }
};

Stream::Stream(std::unique_ptr<Open> open) : d_(std::move(open)) {}
Stream::Stream() = default;
Stream::~Stream() = default;
Stream::Stream(Stream&&) noexcept = default;
Stream& Stream::operator=(Stream&&) noexcept = default;

Stream Stream::open(std::unique_ptr<Source> source, Reading* about)
{
    Reading& r = *about;
    r = Reading();
    auto d = std::make_unique<Open>();
    d->source = std::move(source);
    if (!isWaveForm(d->source->bytes(0, 12))) {
        r.fault = Fault::NotWav;
        return Stream();
    }
    d->io.source = d->source.get();
    d->io.rebuilt = soundChunksOnly(*d->source);
    const Rebuilt& rebuilt = d->io.rebuilt;
    r.pcm.sampleRate = std::max(rebuilt.rate, 0);
    r.pcm.channels = std::max(rebuilt.channels, 0);
    if (rebuilt.tooLong) {
        r.fault = Fault::TooLong;
        return Stream();
    }
    if (rebuilt.rate == 0 || rebuilt.channels == 0) {
        // libsndfile would only say it cannot open the file.
        r.fault = Fault::NoFormat;
        return Stream();
    }
    SF_VIRTUAL_IO io{rebuiltLength, rebuiltSeek, rebuiltRead, rebuiltWrite, rebuiltTell};
    SF_INFO info{};
    d->sf = sf_open_virtual(&io, SFM_READ, &info, &d->io);
    if (!d->sf) {
        r.fault = Fault::Unreadable;
        return Stream();
    }
    const int type = info.format & SF_FORMAT_TYPEMASK;
    if (type != SF_FORMAT_WAV && type != SF_FORMAT_WAVEX && type != SF_FORMAT_RF64) {
        r.fault = Fault::NotWav;
        return Stream();
    }
    r.encoding = encodingName(info.format);
    r.bits = bitsOf(info.format);
    r.pcm.sampleRate = info.samplerate;
    r.pcm.channels = info.channels;
    if (info.channels <= 0 || info.samplerate <= 0) {
        r.fault = Fault::NoFormat;
        return Stream();
    }
    // A compressed encoding packs many seconds into few bytes: the length
    // is bounded again in frames, and in the bytes they take decoded.
    r.pcm.sample = wide(info.format) ? Sample::Float : Sample::Int16;
    d->frameBytes = info.channels * r.pcm.bytesPerSample();
    d->maxFrames = std::min<sf_count_t>(sf_count_t(MaxSeconds) * info.samplerate, MaxDataBytes / d->frameBytes);
    if (info.frames > d->maxFrames && info.frames != SF_COUNT_MAX) {
        r.fault = Fault::TooLong;
        return Stream();
    }
    if (info.frames == 0) {
        r.fault = Fault::NoSound;
        return Stream();
    }
    Stream s(std::move(d));
    s.frames_ = info.frames == SF_COUNT_MAX ? -1 : qint64(info.frames);
    s.sample_ = r.pcm.sample;
    return s;
}

Stream Stream::openFile(const QString& path, Reading* about)
{
    // Only a regular file: reading a pipe would wait for a writer.
    const int fd = QFileInfo(path).isFile() ? ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC) : -1;
    if (fd < 0) {
        *about = Reading();
        about->fault = Fault::CannotOpen;
        return Stream();
    }
    return open(std::make_unique<FileSource>(fd), about);
}

int Stream::frameBytes() const { return d_ ? d_->frameBytes : 1; }

qint64 Stream::read(char* into, qint64 room)
{
    if (!d_ || !d_->sf)
        return 0;
    const sf_count_t wanted = std::min<sf_count_t>(room / d_->frameBytes, d_->maxFrames + 1 - d_->framesRead);
    if (wanted <= 0)
        return 0;
    const sf_count_t n = sample_ == Sample::Float ? sf_readf_float(d_->sf, reinterpret_cast<float*>(into), wanted)
                                                  : sf_readf_short(d_->sf, reinterpret_cast<short*>(into), wanted);
    if (n <= 0)
        return 0;
    d_->framesRead += n;
    return qint64(n) * d_->frameBytes;
}

Stream Stream::openMemory(const QByteArray& file, Reading* about)
{
    return open(std::make_unique<MemorySource>(file), about);
}

namespace {
// Every sample at once, straight into the bytes kept: the length is known
// before, so nothing is copied or grown in steps.
Reading readWhole(Stream stream, Reading r)
{
    if (r.fault != Fault::None)
        return r;
    const qint64 frameBytes = stream.frameBytes();
    // At most the bound's frames; one more tells a sound longer than that.
    const qint64 maxBytes = (std::min<qint64>(qint64(MaxSeconds) * r.pcm.sampleRate, MaxDataBytes / frameBytes) + 1) * frameBytes;
    qint64 size = stream.frames() >= 0 ? std::min((stream.frames() + 1) * frameBytes, maxBytes) : 0;
    QByteArray& data = r.pcm.data;
    data.resize(qsizetype(size));
    qint64 filled = 0;
    for (;;) {
        if (filled == size) {
            // A length libsndfile did not know, or more frames than it said.
            if (size >= maxBytes)
                break;
            size = std::min(maxBytes, std::max<qint64>(size * 2, 4096 * frameBytes));
            data.resize(qsizetype(size));
        }
        const qint64 n = stream.read(data.data() + filled, size - filled);
        if (n <= 0)
            break;
        filled += n;
    }
    data.resize(qsizetype(filled));
    if (filled >= maxBytes)
        r.fault = Fault::TooLong;
    else if (data.isEmpty())
        r.fault = Fault::NoSound;
    if (r.fault != Fault::None)
        data = QByteArray();
    else
        data.squeeze();
    return r;
}
} // namespace

Reading read(const QByteArray& file)
{
    Reading r;
    Stream stream = Stream::openMemory(file, &r);
    return readWhole(std::move(stream), std::move(r));
}

Reading readFile(const QString& path)
{
    Reading r;
    Stream stream = Stream::openFile(path, &r);
    return readWhole(std::move(stream), std::move(r));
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
