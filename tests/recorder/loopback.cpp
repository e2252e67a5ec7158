/*
 * Helpers for recorder tests that run against a live PulseAudio server: they run pactl and parec
 * as child processes, find a device's index in the device list by its key, and spot a sine tone in
 * 16-bit little-endian PCM. toneFrames makes the tone to play, and MonitorRecording captures the
 * sink's monitor through parec. timeline turns a capture into one character per 50 ms block, using
 * the Goertzel power from power. OwnSource keeps the module index that pactl load-module prints,
 * so that unload removes exactly that module.
 */
#include "loopback.h"

#include <QProcess>
#include <QtEndian>
#include <cmath>

namespace loopback {

QString run(const QString& program, const QStringList& args, bool* ok, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    // A run succeeds only if it ends within 15 s, normally, with exit code 0. Otherwise the
    // process is killed, and whatever output is buffered is still returned.
    const bool done = p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!done)
        p.kill();
    if (ok)
        *ok = done;
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

bool serverRunning()
{
    bool ok = false;
    // The server counts as up when pactl info succeeds; its output is ignored.
    run(QStringLiteral("pactl"), {QStringLiteral("info")}, &ok);
    return ok;
}

int listed(wave::Direction direction, const QByteArray& key)
{
    const QList<wave::DeviceInfo> all = wave::PulseSystem().devices(direction);
    for (int i = 0; i < all.size(); ++i)
        if (all[i].key == key)
            return i;
    return -1;
}

double power(const QByteArray& pcm, qsizetype from, qsizetype n, int step, double frequency, int rate)
{
    // This is the Goertzel coefficient 2cos(2πf/rate). The byte offset i*step*2 reads the first
    // 16-bit sample of frame i, and the loop stops early when a block runs past the data.
    const double k = 2 * std::cos(2 * M_PI * frequency / rate);
    double a = 0, b = 0;
    for (qsizetype i = from; i < from + n && (i + 1) * step * 2 <= pcm.size(); ++i) {
        const double c = qFromLittleEndian<qint16>(pcm.constData() + i * step * 2) + k * a - b;
        b = a;
        a = c;
    }
    // Squared magnitude of the frequency bin, taken from the last two filter states.
    return a * a + b * b - k * a * b;
}

QString timeline(const QByteArray& pcm, int channels, int rate, double tone)
{
    // A block is rate/20 frames, 2205 at 44100, so each character covers 50 ms; a trailing partial
    // block is dropped.
    const qsizetype frames = pcm.size() / (2 * channels), block = rate / 20;
    QString line;
    for (qsizetype at = 0; at + block <= frames; at += block) {
        const double p = power(pcm, at, block, channels, tone, rate);
        const double other = power(pcm, at, block, channels, tone * 0.77, rate);
        // 'T' needs an absolute level above 1e9 and 20 times the power at 0.77 of the tone, so
        // noise that is strong at both frequencies does not count.
        line += p > 1e9 && p > 20 * other ? QLatin1Char('T') : QLatin1Char('.');
    }
    return line;
}

QByteArray toneFrames(int ms, double frequency, int channels)
{
    const int frames = Rate * ms / 1000;
    QByteArray pcm(qsizetype(frames) * channels * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        // Amplitude 8000 of the 16-bit range, and every channel gets the same sample.
        const auto v = qint16(8000 * std::sin(2 * M_PI * frequency * i / Rate));
        for (int c = 0; c < channels; ++c)
            qToLittleEndian(v, pcm.data() + (qsizetype(i) * channels + c) * 2);
    }
    return pcm;
}

bool MonitorRecording::start()
{
    parec_ = new QProcess;
    parec_->start(QStringLiteral("parec"),
                  {QStringLiteral("-d"), QStringLiteral("spk.monitor"), QStringLiteral("--raw"),
                   QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                   QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    return parec_->waitForStarted(3000);
}

QByteArray MonitorRecording::stop()
{
    if (!parec_)
        return {};
    // terminate lets parec end, and its buffered output is read before the process object is
    // deleted.
    parec_->terminate();
    parec_->waitForFinished(3000);
    QByteArray out = parec_->readAllStandardOutput();
    delete parec_;
    parec_ = nullptr;
    return out;
}

MonitorRecording::~MonitorRecording()
{
    // The output is not read here, so the process is killed outright.
    if (parec_) {
        parec_->kill();
        parec_->waitForFinished(3000);
        delete parec_;
    }
}

bool OwnSource::load(const QString& name, const QString& description)
{
    bool ok = false;
    module = run(QStringLiteral("pactl"),
                 {QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                  QStringLiteral("master=spk.monitor"), QStringLiteral("source_name=") + name,
                  QStringLiteral("source_properties=device.description=") + description},
                 &ok);
    // On failure module stays empty, so unload and the destructor do nothing.
    if (!ok)
        module.clear();
    return ok;
}

bool OwnSource::unload()
{
    if (module.isEmpty())
        return true;
    bool ok = false;
    run(QStringLiteral("pactl"), {QStringLiteral("unload-module"), module}, &ok);
    // Cleared even when unloading fails, so a later call, such as the destructor's, returns true
    // without running pactl again.
    module.clear();
    return ok;
}

} // namespace loopback
