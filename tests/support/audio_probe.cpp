/*
 * Runs private PulseAudio servers for audio tests and measures what reaches them. launchServer
 * starts pulseaudio in a temporary folder with only a unix socket and the given null devices, then
 * polls pactl until the server answers. AudioTestServer points this process's own clients at that
 * socket through environment variables, while PrivateSoundRuntime hands its environment to child
 * processes instead. MonitorRecording captures the spk sink's monitor with parec as 16-bit mono
 * samples, which the tones functions scan with a Goertzel filter for a tone timeline or the first
 * loud sample. toneWav and soxTone make test WAV files, the first through soundfile::encode, the
 * second by running sox.
 */
#include "audio_probe.h"

#include "platform/sound_file.h"

#include <QFile>
#include <QThread>
#include <QtEndian>
#include <cmath>

namespace {
// The environment that points a client at the server whose socket is base/native.
QProcessEnvironment serverEnvironment(const QString& base)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), base);
    // Clients reach the server through this socket path rather than any default location.
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:%1/native").arg(base));
    return env;
}

bool serverAnswers(const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    // The server counts as up only when pactl info exits normally with code 0 within two seconds.
    return p.waitForFinished(2000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void stop(std::unique_ptr<QProcess>& server)
{
    // A null pointer is left alone, so calling stop twice is harmless.
    if (!server)
        return;
    server->kill();
    server->waitForFinished(3000);
    server.reset();
}

// A PulseAudio server of our own in base, its socket base/native, with the
// given null devices; null, with the reason, when it does not answer.
std::unique_ptr<QProcess> launchServer(const QString& base, const QStringList& devices, QString* why)
{
    auto server = std::make_unique<QProcess>();
    QProcessEnvironment env = serverEnvironment(base);
    // HOME is moved into base for the server only; the pactl probes use serverEnvironment without
    // it.
    env.insert(QStringLiteral("HOME"), base);
    server->setProcessEnvironment(env);
    server->setStandardOutputFile(QProcess::nullDevice());
    server->setStandardErrorFile(QProcess::nullDevice());
    // -n skips the default startup script, so the server loads only the socket module and the
    // devices passed in; idle exit is disabled so that it stays up between clients.
    server->start(QStringLiteral("pulseaudio"),
                  QStringList{QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                              QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"),
                              QStringLiteral("--load=module-native-protocol-unix socket=%1/native").arg(base)}
                      + devices);
    if (!server->waitForStarted(3000)) {
        if (why)
            *why = QStringLiteral("pulseaudio cannot be started");
        return nullptr;
    }
    // Polls up to 100 times, 50 ms apart, and stops early if the server process has died.
    for (int i = 0; i < 100; ++i) {
        if (serverAnswers(serverEnvironment(base)))
            return server;
        if (server->state() == QProcess::NotRunning)
            break;
        QThread::msleep(50);
    }
    if (why)
        *why = QStringLiteral("pulseaudio did not answer");
    // A server that runs but never answers is killed before null is returned.
    stop(server);
    return nullptr;
}
} // namespace

AudioTestServer::~AudioTestServer() { kill(); }

// Writes a quiet 150 Hz tone lasting a minute into the folder and keeps paplay playing it until
// the Hum is destroyed.
Hum::Hum(const QString& folder)
{
    const QString path = folder + QStringLiteral("/hum.wav");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(toneWav(60000, 150, 16000, 1, 16, 0.01));
    f.close();
    p_.start(QStringLiteral("paplay"), {path});
    p_.waitForStarted(3000);
}

Hum::~Hum()
{
    p_.kill();
    p_.waitForFinished(3000);
}

bool AudioTestServer::start(QString* why)
{
    return prepare(why) && launch(why);
}

bool AudioTestServer::prepare(QString* why)
{
    // Each call makes a fresh folder; restart reuses the one made here.
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) {
        if (why)
            *why = QStringLiteral("no temporary folder");
        return false;
    }
    const QString base = dir_->path();
    // The client library would otherwise start a server of its own while ours restarts.
    QFile config(base + QStringLiteral("/client.conf"));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write("autospawn = no\n");
    config.close();
    // These go into this process's own environment, so PulseAudio clients it opens afterwards
    // connect to the private server.
    qputenv("PULSE_CLIENTCONFIG", config.fileName().toLocal8Bit());
    qputenv("PULSE_SERVER", QByteArray("unix:") + (base + QStringLiteral("/native")).toLocal8Bit());
    return true;
}

bool AudioTestServer::launch(QString* why)
{
    // The null sink is named spk, whose monitor MonitorRecording records, and the null source is
    // named mic.
    server_ = launchServer(dir_->path(),
                           {QStringLiteral("--load=module-null-sink sink_name=spk norewinds=1"),
                            QStringLiteral("--load=module-null-source source_name=mic")},
                           why);
    return server_ != nullptr;
}

bool AudioTestServer::restart(QString* why)
{
    kill();
    // The same folder and socket path are reused, so clients already pointed at them reach the new
    // server; without an earlier prepare, dir_ is null and restart fails.
    return dir_ && launch(why);
}

void AudioTestServer::kill() { stop(server_); }

PrivateSoundRuntime::~PrivateSoundRuntime() { stop(server_); }

// For child processes, which find the socket through their environment rather than through this
// process's.
QProcessEnvironment PrivateSoundRuntime::env() const { return serverEnvironment(dir_.path()); }

bool PrivateSoundRuntime::startSinkOnly(QString* why)
{
    server_ = launchServer(dir_.path(), {QStringLiteral("--load=module-null-sink sink_name=only norewinds=1")}, why);
    return server_ != nullptr;
}

MonitorRecording::~MonitorRecording()
{
    if (rec_) {
        rec_->kill();
        rec_->waitForFinished(3000);
    }
}

bool MonitorRecording::start()
{
    rec_ = std::make_unique<QProcess>();
    // Records spk's monitor as raw little-endian 16-bit mono samples at Rate, with a 20 ms
    // latency.
    rec_->start(QStringLiteral("parec"),
                {QStringLiteral("-d"), QStringLiteral("spk.monitor"), QStringLiteral("--raw"),
                 QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                 QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    return rec_->waitForStarted(3000);
}

std::vector<qint16> MonitorRecording::stop()
{
    std::vector<qint16> s;
    if (!rec_)
        return s;
    rec_->terminate();
    rec_->waitForFinished(3000);
    const QByteArray raw = rec_->readAllStandardOutput();
    rec_.reset();
    // Two bytes per sample; an odd trailing byte is dropped by the division.
    s.resize(std::size_t(raw.size() / 2));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
    return s;
}

namespace tones {

// Goertzel filter: returns the squared magnitude at frequency over n samples starting at from, cut
// short at the end of s.
double power(const std::vector<qint16>& s, std::size_t from, std::size_t n, double frequency)
{
    const double k = 2 * std::cos(2 * M_PI * frequency / MonitorRecording::Rate);
    double a = 0, b = 0;
    for (std::size_t i = from; i < from + n && i < s.size(); ++i) {
        const double c = s[i] + k * a - b;
        b = a;
        a = c;
    }
    return a * a + b * b - k * a * b;
}

QString timeline(const std::vector<qint16>& s, const std::vector<double>& frequencies, int blockMs)
{
    // Thirty-six marks, so only the first 36 frequencies can get a mark; later indexes show as a
    // dot.
    static const char marks[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Samples per block; a partial block at the end is not analysed.
    const std::size_t block = std::size_t(MonitorRecording::Rate) * std::size_t(blockMs) / 1000;
    QString line;
    for (std::size_t at = 0; at + block <= s.size(); at += block) {
        std::size_t best = 0;
        double top = 0, second = 0;
        for (std::size_t f = 0; f < frequencies.size(); ++f) {
            const double p = power(s, at, block, frequencies[f]);
            if (p > top) {
                second = top;
                top = p;
                best = f;
            } else if (p > second) {
                second = p;
            }
        }
        // A block gets the mark of its strongest frequency only when that power exceeds 1e9 and
        // four times the runner-up; with frequencies {440, 880}, a block led clearly by 880 shows
        // '1', and any other block shows '.'.
        const bool clear = top > 1e9 && top > 4 * second && best < sizeof marks - 1;
        line += clear ? QChar::fromLatin1(marks[best]) : QChar('.');
    }
    return line;
}

double firstSoundMs(const std::vector<qint16>& s, std::size_t from, int threshold)
{
    // The time counts from sample 0, not from from, so it is a position in the whole recording; -1
    // means no sample passed the threshold.
    for (std::size_t i = from; i < s.size(); ++i)
        if (std::abs(int(s[i])) > threshold)
            return 1000.0 * double(i) / MonitorRecording::Rate;
    return -1;
}

} // namespace tones

QByteArray toneWav(int milliseconds, double frequency, int rate, int channels, int bits, double amplitude)
{
    soundfile::Pcm pcm;
    pcm.sampleRate = rate;
    pcm.channels = channels;
    // 8 bits gives unsigned bytes, 32 gives float, and any other value 16-bit signed.
    pcm.sample = bits == 8 ? soundfile::Sample::UInt8 : bits == 32 ? soundfile::Sample::Float : soundfile::Sample::Int16;
    // 64-bit so that long tones at high rates do not overflow, e.g. 48000 × 60000 before dividing
    // by 1000.
    const qint64 frames = qint64(rate) * milliseconds / 1000;
    pcm.data.resize(frames * channels * pcm.bytesPerSample());
    char* out = pcm.data.data();
    for (qint64 i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2 * M_PI * frequency * double(i) / rate);
        for (int c = 0; c < channels; ++c) {
            switch (pcm.sample) {
            // Unsigned 8-bit samples centre on 128, so silence is 128 and full scale runs from 1
            // to 255.
            case soundfile::Sample::UInt8: *out = char(quint8(128 + std::lround(127 * v))); break;
            case soundfile::Sample::Int16: qToLittleEndian(qint16(std::lround(32767 * v)), out); break;
            case soundfile::Sample::Float: qToLittleEndian(float(v), out); break;
            case soundfile::Sample::Int32: qToLittleEndian(qint32(std::lround(2147483647.0 * v)), out); break;
            }
            out += pcm.bytesPerSample();
        }
    }
    return soundfile::encode(pcm);
}

// Built once; each entry names an encoding and the sox options that produce it.
const std::vector<WavEncoding>& everyWavEncoding()
{
    static const std::vector<WavEncoding> all = {
        {"8-bit PCM", {"-b", "8", "-e", "unsigned-integer"}},
        {"16-bit PCM", {"-b", "16", "-e", "signed-integer"}},
        {"24-bit PCM", {"-b", "24", "-e", "signed-integer"}},
        {"32-bit PCM", {"-b", "32", "-e", "signed-integer"}},
        {"32-bit float", {"-b", "32", "-e", "floating-point"}},
        {"IMA ADPCM", {"-e", "ima-adpcm"}},
        {"Microsoft ADPCM", {"-e", "ms-adpcm"}},
        {"\u00B5-law", {"-e", "u-law"}},
        {"A-law", {"-e", "a-law"}},
    };
    return all;
}

bool soxTone(const QString& path, const QStringList& encoding, int milliseconds, double frequency, int rate,
             QString* why)
{
    QProcess sox;
    QStringList args = {"-n", "-r", QString::number(rate), "-c", "1"};
    args << encoding;
    if (!encoding.contains(QStringLiteral("-t")))
        args << "-t" << "wav";
    args << path << "synth" << QString::number(milliseconds / 1000.0) << "sine"
         << QString::number(frequency) << "vol" << "0.5";
    sox.start(QStringLiteral("sox"), args);
    const bool ok = sox.waitForFinished(10000) && sox.exitStatus() == QProcess::NormalExit && sox.exitCode() == 0;
    if (!ok && why)
        *why = QStringLiteral("sox %1: %2").arg(args.join(' '), QString::fromLocal8Bit(sox.readAllStandardError()));
    return ok;
}
