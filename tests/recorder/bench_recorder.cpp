// Figures of the sound engine and of the voice recorder window on the running
// sound server (not a test):
// - time from StartProcess, and from a click on the record button, to the
//   first captured bytes,
// - heap allocations per buffer once streaming (on the engine's thread),
// - memory per second recorded.
// Run it with a server up; it records from the input named "loop" when there
// is one, else from the default input, and plays to the default output.
#include "alloc_counter.h"
#include "core/ui/windows.h"
#include "recorder/voice_recorder.h"
#include "recorder/zarvo_sound.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
void waitMs(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

long residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4096 : 0;
}

int inputIndex()
{
    const QList<wave::DeviceInfo> all = wave::PulseSystem().devices(wave::Direction::In);
    for (int i = 0; i < all.size(); ++i)
        if (all[i].key == "loop")
            return i;
    return -1;
}

// Milliseconds from StartProcess until the first buffer of `frames` frames is full.
double firstData(int frames)
{
    clsZarvoSound2 engine;
    QElapsedTimer clock;
    double at = -1;
    QObject::connect(&engine, &clsZarvoSound2::NewData, [&](char*, qint64) {
        if (at < 0)
            at = clock.nsecsElapsed() / 1e6;
    });
    engine.InitCapture(2, 44100, 16, frames, inputIndex(), 4);
    clock.start();
    engine.StartProcess();
    while (at < 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    engine.Uninitialize();
    return at;
}

void report(const char* what, std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    std::printf("%-52s median %7.1f ms  (min %.1f, max %.1f, %zu runs)\n", what, v[v.size() / 2], v.front(), v.back(),
                v.size());
}

struct Steady {
    double newPerBuffer;
    double mallocPerBuffer;
    long buffers;
    double mallocPerSecond;
};

// Streams for `seconds` after one second of warming up, counting allocations.
Steady steady(bool capture, int frames, int seconds)
{
    clsZarvoSound2 engine;
    long buffers = 0;
    QObject::connect(&engine, &clsZarvoSound2::NewData, [&](char* data, qint64 n) {
        ++buffers;
        if (!capture)
            std::fill(data, data + n, char(0)); // the client writes its sound
    });
    if (capture)
        engine.InitCapture(2, 44100, 16, frames, inputIndex(), 4);
    else
        engine.InitPlayback(2, 44100, 16, frames, -1, 4);
    engine.StartProcess();
    waitMs(1000);
    const long news = alloc_counter::newCalls(), mallocs = alloc_counter::mallocCalls(), from = buffers;
    waitMs(seconds * 1000);
    const long n = buffers - from;
    const long m = alloc_counter::mallocCalls() - mallocs;
    const Steady s{double(alloc_counter::newCalls() - news) / n, double(m) / n, n, double(m) / seconds};
    engine.Uninitialize();
    return s;
}

// The window: from a click on the record button to the first buffer it stores.
double clickToFirstBytes()
{
    VoiceRecorder window;
    window.cboCaptureDevices->setCurrentIndex(std::max(inputIndex(), 0));
    QElapsedTimer clock;
    double at = -1;
    QObject::connect(window.tSound, &clsZarvoSound2::NewData, [&](char*, qint64) {
        if (at < 0)
            at = clock.nsecsElapsed() / 1e6;
    });
    clock.start();
    window.cmdRecording->click();
    while (at < 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    window.cmdRecording->click();
    return at;
}

// The window recording for `seconds` after one second, twice in a row (the
// second recording reuses the store's memory): allocations per buffer on the
// UI thread, the store's growths, and memory per second.
void windowRecording(int seconds)
{
    VoiceRecorder window;
    window.cboCaptureDevices->setCurrentIndex(std::max(inputIndex(), 0));
    long buffers = 0;
    QObject::connect(window.tSound, &clsZarvoSound2::NewData, [&](char*, qint64) { ++buffers; });
    for (int round = 1; round <= 2; ++round) {
        window.cmdRecording->click();
        waitMs(1000);
        const long mallocs = alloc_counter::mallocCalls(), from = buffers;
        const int growths = window.RecordedSound().growths();
        const long resident = residentBytes();
        waitMs(seconds * 1000);
        const long n = buffers - from, m = alloc_counter::mallocCalls() - mallocs;
        const int grown = window.RecordedSound().growths() - growths;
        const long residentGrowth = residentBytes() - resident;
        window.cmdRecording->click();
        const double recorded = double(window.RecordedSound().bytes()) / (seconds + 1);
        std::printf("window, recording %d: %.2f malloc per buffer (%ld buffers), of them %d growths of the store;"
                    " %.0f bytes stored a second, store %lld bytes for %lld recorded, resident +%.0f bytes a second\n",
                    round, double(m) / n, n, grown, recorded, static_cast<long long>(window.RecordedSound().capacity()),
                    static_cast<long long>(window.RecordedSound().bytes()), double(residentGrowth) / seconds);
    }
}

// Resident memory growth per second of recording, the client keeping nothing.
double growthPerSecond(int seconds)
{
    clsZarvoSound2 engine;
    engine.InitCapture(2, 44100, 16, 13230, inputIndex(), 4);
    engine.StartProcess();
    waitMs(1000);
    const long before = residentBytes();
    waitMs(seconds * 1000);
    const long after = residentBytes();
    engine.Uninitialize();
    return double(after - before) / seconds;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config; // the window never touches the user's preferences
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    alloc_counter::watchThisThread();
    clsZarvoSound2 probe;
    if (probe.CaptureDevices().isEmpty()) {
        std::printf("no capture device: start a sound server with an input first\n");
        return 1;
    }
    std::printf("input: %s\n", qPrintable(probe.CaptureDevices().value(std::max(inputIndex(), 0))));

    std::vector<double> small, recorder;
    for (int i = 0; i < 7; ++i) {
        small.push_back(firstData(441));
        recorder.push_back(firstData(13230));
    }
    report("start to first bytes (10 ms buffers)", small);
    report("start to first full buffer (recorder's 0.3 s buffers)", recorder);
    std::vector<double> clicks;
    for (int i = 0; i < 7; ++i)
        clicks.push_back(clickToFirstBytes());
    report("window: record clicked to first buffer stored", clicks);

    for (int frames : {2205, 13230}) {
        for (bool capture : {true, false}) {
            const Steady s = steady(capture, frames, 10);
            std::printf("%-8s %4d ms buffers: %.2f new / %.2f malloc per buffer, %.1f malloc a second (%ld buffers)\n",
                        capture ? "capture" : "playback", frames * 1000 / 44100, s.newPerBuffer, s.mallocPerBuffer,
                        s.mallocPerSecond, s.buffers);
        }
    }
    const long news = alloc_counter::newCalls(), mallocs = alloc_counter::mallocCalls();
    wave::PulseSystem().devices(wave::Direction::In);
    std::printf("one look at the device list (the watchdog's, once a second): %ld new / %ld malloc\n",
                alloc_counter::newCalls() - news, alloc_counter::mallocCalls() - mallocs);

    std::printf("engine: %.0f bytes resident per second recorded; its ring is fixed at %d bytes\n",
                growthPerSecond(10), 4 * 13228 * 4);
    std::printf("the sound itself: %d bytes per second (44100 frames of 4 bytes), kept by the client\n", 44100 * 4);
    windowRecording(10);
    return 0;
}
