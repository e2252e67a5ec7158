#pragma once
// Sound files, read and written through libsndfile.
//
// The program plays WAV files (RIFF, RIFX or RF64 with a WAVE form) in every
// encoding libsndfile decodes: 8, 16, 24 and 32-bit PCM, float, IMA and
// Microsoft ADPCM, µ-law, A-law, GSM and more, as recorders make them. The
// samples come out in a format every output takes: 16-bit, or float where
// the file holds more than 16 bits.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace soundfile {

enum class Sample { UInt8, Int16, Int32, Float };

struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    Sample sample = Sample::Int16;
    QByteArray data; // interleaved frames, in the machine's byte order
    int bytesPerSample() const;
    qint64 frames() const;
    // The loudest sample, from 0 (silence) to 1 (full scale).
    double peak() const;
};

// How much sound is read at most. Every sound the program plays is short: a
// word's recording lasts a second or two, the menu's music (the longest) is
// started again every 46.1 s. A file past the bound is a wrong file (a song,
// an hour of a lesson) and stays silent: reading half an hour of sound froze
// the viewer for seconds each time the word came up, and held a gigabyte.
// 64 MB of samples is a minute of 96 kHz stereo float, far more than a word
// needs at any rate a recorder writes.
constexpr int MaxSeconds = 60;
constexpr qint64 MaxDataBytes = qint64(64) << 20;

enum class Fault {
    None,
    CannotOpen,  // no regular file at the path, or it cannot be opened
    NotWav,      // not a WAV file at all
    NoFormat,    // a WAV file whose header gives no sample rate or no channels
    Unreadable,  // a WAV file in an encoding that cannot be decoded, or damaged
    NoSound,     // a WAV file without a single sample
    TooLong,     // more than MaxSeconds, or MaxDataBytes of samples: not read
};

struct Reading {
    Fault fault = Fault::None;
    QString encoding; // e.g. "16-bit PCM", "IMA ADPCM"; empty when unknown
    int bits = 0;     // bits a sample of PCM or float; 0 for the compressed encodings
    Pcm pcm;          // the samples when there is no fault; the rate and channels as far as known
};

struct Source;

// A sound decoded a piece at a time, for sounds too long to be worth holding
// decoded: only the format chunks are kept in memory, the samples are read
// from the file as they are asked for. Opening checks what read() checks
// before it decodes; a sound damaged further in ends where the damage starts.
class Stream {
public:
    // The stream and, in `about`, the sound's format (no samples) or why it
    // cannot be played; an empty stream with a fault.
    static Stream openFile(const QString& path, Reading* about);
    static Stream openMemory(const QByteArray& file, Reading* about);

    Stream();
    ~Stream();
    Stream(Stream&&) noexcept;
    Stream& operator=(Stream&&) noexcept;

    // Frames as the file gives them; -1 when it does not say.
    qint64 frames() const { return frames_; }
    int frameBytes() const;
    // Decodes the next whole frames that fit in `room` bytes into `into`, in
    // the format of Reading::pcm, and allocates nothing: the bytes written,
    // 0 at the end, past MaxSeconds, or where the sound cannot be decoded.
    qint64 read(char* into, qint64 room);

private:
    struct Open;
    explicit Stream(std::unique_ptr<Open> open);
    static Stream open(std::unique_ptr<Source> source, Reading* about);
    std::unique_ptr<Open> d_;
    qint64 frames_ = 0;
    Sample sample_ = Sample::Int16;
};

// Everything a WAV file image holds, or why it cannot be played.
Reading read(const QByteArray& file);
// The same of the file at path, reading no more of it than the bounds allow
// and holding no copy of the file.
Reading readFile(const QString& path);
// The samples, or nothing when read() finds a fault.
std::optional<Pcm> decode(const QByteArray& file);

// A WAV file image of the samples: 8, 16 or 32-bit PCM or 32-bit float, as
// the samples are.
QByteArray encode(const Pcm& pcm);

} // namespace soundfile
