#pragma once
// Listening to what the program really plays: a private sound server with a
// null sink, a recording of that sink's monitor, and tone detection in it.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

// Fails where the sound server is required (the test script says so), else skips.
#define PW_REQUIRE_OR_SKIP(why)                                                                                       \
    do {                                                                                                              \
        if (qEnvironmentVariableIsSet("PW_REQUIRE_AUDIO"))                                                            \
            QFAIL(why);                                                                                               \
        QSKIP(why);                                                                                                   \
    } while (false)

// A PulseAudio server of the test's own, with a null sink "spk" (and a null
// source "mic"). start() points this process and its children at it, so it
// must run before the first use of audio in the process.
class AudioTestServer {
public:
    ~AudioTestServer();
    // False, with the reason, when no server can be started here.
    bool start(QString* why = nullptr);
    // Points this process and its children at the server's address without
    // starting it; restart() starts it.
    bool prepare(QString* why = nullptr);
    // Kills the server and starts it again on the same address.
    bool restart(QString* why = nullptr);
    void kill();

private:
    bool launch(QString* why);
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> server_;
};

// A runtime folder of the test's own for child processes: env() points them
// at it, where no sound server answers until startSinkOnly() starts one with
// a null sink "only" and no input at all. The server stops with this object.
class PrivateSoundRuntime {
public:
    ~PrivateSoundRuntime();
    QProcessEnvironment env() const;
    bool startSinkOnly(QString* why = nullptr);

private:
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> server_;
};

// A faint low hum on the sink while it lives: it keeps the sink busy, so its
// monitor runs in real time from the start instead of waking up late on the
// first sound.
class Hum {
public:
    explicit Hum(const QString& folder);
    ~Hum();

private:
    QProcess p_;
};

// Records the sink's monitor as 16-bit mono at Rate.
class MonitorRecording {
public:
    static constexpr int Rate = 16000;
    ~MonitorRecording();
    bool start();
    // Ends the recording and returns its samples.
    std::vector<qint16> stop();

private:
    std::unique_ptr<QProcess> rec_;
};

namespace tones {
// Strength of one frequency in samples [from, from + n) at MonitorRecording::Rate.
double power(const std::vector<qint16>& s, std::size_t from, std::size_t n, double frequency);
// One character per block of blockMs: the index ('0'..'9', 'a'..) of the
// strongest listed frequency where it clearly leads, '.' where nothing does.
QString timeline(const std::vector<qint16>& s, const std::vector<double>& frequencies, int blockMs = 50);
// Milliseconds from the start of the recording to the first sample louder than threshold, or -1.
double firstSoundMs(const std::vector<qint16>& s, std::size_t from = 0, int threshold = 1000);
} // namespace tones

// A WAV file image of a sine tone in the given format (bits 8, 16 or 32 for float).
QByteArray toneWav(int milliseconds, double frequency, int rate, int channels, int bits = 16,
                   double amplitude = 0.3);

// The WAV encodings recorders write, as sox is told to write them.
struct WavEncoding {
    const char* name;     // as the program's sound files name it
    QStringList soxArgs;  // sox's output options for it
};
const std::vector<WavEncoding>& everyWavEncoding();

// Writes a sine tone of amplitude 0.5 to path with sox, in the given
// encoding (WAV unless it names another type with -t); false, with sox's
// complaint in *why, when sox fails.
bool soxTone(const QString& path, const QStringList& encoding, int milliseconds, double frequency, int rate,
             QString* why = nullptr);
