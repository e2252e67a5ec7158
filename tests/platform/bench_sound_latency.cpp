// Benchmark, not a test: how long from play() until the sound is on the
// sink's monitor, median over twenty sounds, on a sound server of its own.
// The figure includes the monitor recording's own latency (about 5 ms).
//   build/tests/platform/bench_sound_latency [sounds]
#include "audio_probe.h"
#include "platform/audio_out_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cstdio>

namespace {
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    AudioTestServer server;
    QString why;
    if (!server.start(&why)) {
        std::fprintf(stderr, "no sound server: %s\n", qPrintable(why));
        return 2;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("beep.wav");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        f.write(toneWav(300, 1000, 22050, 1));
    }

    // The monitor, read as it arrives: each sample's time is its chunk's
    // arrival time less the samples that follow it in the chunk.
    QElapsedTimer clock;
    clock.start();
    std::vector<double> sampleTimes; // ms on clock
    std::vector<qint16> samples;
    QByteArray pending;
    QProcess rec;
    QObject::connect(&rec, &QProcess::readyReadStandardOutput, [&] {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        pending += rec.readAllStandardOutput();
        const qsizetype n = pending.size() / 2;
        for (qsizetype i = 0; i < n; ++i) {
            samples.push_back(qFromLittleEndian<qint16>(pending.constData() + 2 * i));
            sampleTimes.push_back(now - 1000.0 * double(n - 1 - i) / MonitorRecording::Rate);
        }
        pending.remove(0, n * 2);
    });
    rec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("spk.monitor"), QStringLiteral("--raw"),
                                        QStringLiteral("--format=s16le"),
                                        QStringLiteral("--rate=%1").arg(MonitorRecording::Rate),
                                        QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
    if (!rec.waitForStarted(3000))
        return 2;
    wait(800);

    AudioOutPlayer player;
    std::vector<double> latencies;
    for (int i = 0; i < count; ++i) {
        const std::size_t from = samples.size();
        const double playedAt = double(clock.nsecsElapsed()) / 1e6;
        player.play(path);
        wait(700);
        for (std::size_t k = from; k < samples.size(); ++k) {
            if (std::abs(int(samples[k])) > 1000 && sampleTimes[k] >= playedAt) {
                latencies.push_back(sampleTimes[k] - playedAt);
                break;
            }
        }
    }
    rec.kill();
    rec.waitForFinished(3000);
    if (latencies.empty()) {
        std::fprintf(stderr, "nothing heard\n");
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("sounds heard: %zu of %d\n", latencies.size(), count);
    std::printf("play() to first sound on the monitor: median %.1f ms, min %.1f ms, max %.1f ms\n",
                latencies[latencies.size() / 2], latencies.front(), latencies.back());
    return latencies.size() == std::size_t(count) ? 0 : 1;
}
