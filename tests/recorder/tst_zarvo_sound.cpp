// The sound engine on simulated devices: states, error numbers, the buffer
// ring and its notices, deterministically.
#include "alloc_counter.h"
#include "recorder/zarvo_sound.h"
#include "simulated_wave.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <functional>

using wave::Direction;

namespace {
// Every error number the tests expect is this base plus an offset. Where the simulated system
// answers with a wave code, that code is added to the offset, as the rows of refusals_data show.
constexpr qint32 E = zarvo::ErrBase;

// Runs f and returns the number of the ZarvoSoundError it throws, or 0 if it returns normally.
// Other exception types pass through to the test framework. A return value of f is dropped, so a
// call that returns false without throwing also gives 0.
template <class F>
qint32 errorOf(F f)
{
    try {
        f();
    } catch (const ZarvoSoundError& e) {
        return e.number();
    }
    return 0;
}

// Bytes 0, 1, 2, ... from a starting count, so any slip or repeat shows.
QByteArray pattern(qint64 n, int from = 0)
{
    // Every byte is written by the loop below, so the uninitialized allocation is never read.
    QByteArray b(n, Qt::Uninitialized);
    // Since 7 is odd, any 256 consecutive bytes are all different. For example, from 0 the bytes
    // are 3, 10, 17, and so on. The value depends only on from + i, so pattern(n, k) equals the
    // bytes k..k+n of a longer pattern starting at 0.
    for (qint64 i = 0; i < n; ++i)
        b[i] = char((from + i) * 7 + 3);
    return b;
}

// What the engine raises, as its client sees it.
struct Client {
    // Connects before the test opens anything, so no signal of the engine can be missed. The
    // engine must outlive the Client, since the lambdas capture this and engine is held by
    // reference.
    explicit Client(clsZarvoSound2& e) : engine(e)
    {
        // The count and buffer address are noted before onData runs. Inside onData, counts.size()
        // - 1 is therefore the index of the current request.
        QObject::connect(&engine, &clsZarvoSound2::NewData, [this](char* data, qint64 count) {
            addresses << data;
            counts << count;
            if (onData)
                onData(data, count);
            else
                got += QByteArray(data, count);
        });
        // Counts Drained signals, so a test can check whether the signal came at all and whether
        // it came more than once.
        QObject::connect(&engine, &clsZarvoSound2::Drained, [this] { ++drained; });
        // Keeps every DeviceError number in arrival order. Tests compare the whole list, so an
        // extra or repeated error fails them.
        QObject::connect(&engine, &clsZarvoSound2::DeviceError, [this](qint32 n) { errors << n; });
    }
    clsZarvoSound2& engine;
    // When set, it must consume or fill the buffer itself; got then only holds what it appends.
    std::function<void(char*, qint64)> onData; // instead of keeping what arrives
    QByteArray got;
    // Identical addresses across requests show that the same ring buffer is reused.
    QList<const void*> addresses; // compared as addresses, not as text
    QList<qint64> counts;
    int drained = 0;
    QList<qint32> errors;
};

// Delivers every event posted so far for this thread, which is where the engine's queued notices
// turn into NewData, Drained and DeviceError.
void deliverNotices() { QCoreApplication::sendPostedEvents(); }

// Results of an engine made before the application existed (see main).
struct NotReady {
    // Filled once by probeWithoutApplication before QCoreApplication exists; the test slot only
    // reads it later.
    bool failed = false;
    QList<qint32> errors;
} notReady;

// Must run before the QCoreApplication in main is built, because the point is an engine that finds
// no application. It records whether the engine reports failure and the error of each of five
// calls, with 0 for any that did not throw.
void probeWithoutApplication()
{
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    notReady.failed = engine.IsFailed();
    // The order is capture, playback, start, stop, pause. It matters only for the count, since
    // every entry is expected to be the same number.
    notReady.errors << errorOf([&] { engine.InitCapture(2, 44100, 16, 13230, 0, 4); })
                    << errorOf([&] { engine.InitPlayback(2, 44100, 16, 13230, 0, 4); })
                    << errorOf([&] { engine.StartProcess(); }) << errorOf([&] { engine.StopProcess(); })
                    << errorOf([&] { engine.PauseProcess(); });
}
} // namespace

class ZarvoSoundTest : public QObject {
    Q_OBJECT
private slots:
    void withoutApplicationEverythingIsRefused();
    void bufferSizes_data();
    void bufferSizes();
    void refusals_data();
    void refusals();
    void deviceListsAreSnapshots();
    void captureRing();
    void endOfRecordingIsDelivered_data();
    void endOfRecordingIsDelivered();
    void clientClosesInsideNewData_data();
    void clientClosesInsideNewData();
    void playbackRing();
    void drainPlaysWhatIsQueued();
    void drainWithNothingQueued();
    void pauseResumeStop();
    void stopAndStartAgain();
    void captureDeviceFails();
    void playbackDeviceFails();
    void twoInstances();
    void noAllocationPerBuffer();
};

// All five calls of the probe must have thrown ErrNotReady; a call that succeeded would have left
// 0 in the list.
void ZarvoSoundTest::withoutApplicationEverythingIsRefused()
{
    QVERIFY(notReady.failed);
    QCOMPARE(notReady.errors, QList<qint32>(5, zarvo::ErrNotReady));
}

void ZarvoSoundTest::bufferSizes_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("framesAsked");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("bytes");
    // The frame count is cut to a multiple of the frame size.
    QTest::newRow("stereo 16-bit, the recorder's") << 2 << 16 << 13230 << 13228 << 52912;
    QTest::newRow("mono 8-bit") << 1 << 8 << 1001 << 1001 << 1001;
    QTest::newRow("mono 16-bit") << 1 << 16 << 1001 << 1000 << 2000;
    QTest::newRow("stereo 8-bit") << 2 << 8 << 3 << 2 << 4;
}

void ZarvoSoundTest::bufferSizes()
{
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(int, framesAsked);
    QFETCH(int, frames);
    QFETCH(int, bytes);
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    Client client(engine);
    QVERIFY(engine.InitCapture(qint16(channels), 8000, qint16(bits), framesAsked, 0, 3));
    QCOMPARE(engine.BufferLengthSamples(), frames);
    QCOMPARE(int(engine.BuffersCount()), 3);
    QCOMPARE(int(engine.Channels()), channels);
    QCOMPARE(int(engine.BitsPerSample()), bits);
    QCOMPARE(engine.SampleRate(), 8000);
    // The block is bytes per frame; for stereo 16-bit it is 2 × 16 / 8 = 4.
    const int block = channels * bits / 8;
    QCOMPARE(int(engine.Format().blockAlign), block);
    QCOMPARE(engine.Format().avgBytesPerSec, quint32(8000 * block));
    QCOMPARE(engine.BufferLengthSec(), float(frames) / 8000.0f);

    QVERIFY(engine.StartProcess());
    // Exactly two buffers' worth of sound, so two full notices arrive and no part-filled buffer is
    // left.
    sim.last(Direction::In)->hear(pattern(2 * bytes));
    deliverNotices();
    QCOMPARE(client.counts, QList<qint64>({bytes, bytes}));
    QCOMPARE(client.got, pattern(2 * bytes));

    QVERIFY(engine.Uninitialize());
    QCOMPARE(int(engine.BuffersCount()), 0);
    QCOMPARE(engine.SampleRate(), 0);
    QCOMPARE(int(engine.Format().blockAlign), 0);
    // After closing, the rate is 0, so the length in seconds has nothing to divide by and throws
    // instead of returning a value.
    QCOMPARE(errorOf([&] { engine.BufferLengthSec(); }), zarvo::ErrDivisionByZero);
}

enum Refusal {
    NoBuffers,
    OpenTwice,
    StartClosed,
    StopClosed,
    PauseClosed,
    RefusedFormat,
    NoSuchId,
    NoDefaultDevice,
    TakenByAnother,
    GoneSinceListed,
    PrepareFails,
    StartFails,
    FirstWriteFails,
    StopFails,
};

void ZarvoSoundTest::refusals_data()
{
    QTest::addColumn<int>("refusal");
    QTest::addColumn<qint32>("number");
    QTest::addColumn<bool>("openAfter"); // the engine still counts a device as open
    QTest::newRow("no buffers") << int(NoBuffers) << E + 0x24 << false;
    QTest::newRow("a device opened twice") << int(OpenTwice) << E + 0x26 << true;
    QTest::newRow("start with nothing open") << int(StartClosed) << E + 0x25 << false;
    QTest::newRow("stop with nothing open") << int(StopClosed) << E + 0x25 << false;
    QTest::newRow("pause with nothing open") << int(PauseClosed) << E + 0x25 << false;
    QTest::newRow("a refused format") << int(RefusedFormat) << E + 0x200 + int(wave::BadFormat) << false;
    QTest::newRow("no such device id") << int(NoSuchId) << E + 0x200 + int(wave::BadDeviceId) << false;
    QTest::newRow("no default device") << int(NoDefaultDevice) << E + 0x200 + int(wave::BadDeviceId) << false;
    QTest::newRow("taken by another instance") << int(TakenByAnother) << E + 0x200 + int(wave::Allocated) << false;
    QTest::newRow("gone since listed") << int(GoneSinceListed) << E + 0x200 + int(wave::NoDriver) << false;
    QTest::newRow("preparing fails") << int(PrepareFails) << E + 0x300 + int(wave::NoMemory) << false;
    QTest::newRow("starting capture fails") << int(StartFails) << E + 0x500 + int(wave::Error) << true;
    QTest::newRow("the first playback write fails") << int(FirstWriteFails) << E + 0x500 + int(wave::Error) << true;
    QTest::newRow("stopping fails") << int(StopFails) << E + 0x600 + int(wave::Error) << true;
}

void ZarvoSoundTest::refusals()
{
    QFETCH(int, refusal);
    QFETCH(qint32, number);
    QFETCH(bool, openAfter);
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    clsZarvoSound2 other(sim);
    // Every failure case opens stereo 44100 Hz with 441 frames. Only the bits, device id and
    // buffer count vary, and the defaults are the values that open normally.
    auto capture = [&](qint16 bits = 16, qint32 id = 0, quint8 buffers = 4) {
        return engine.InitCapture(2, 44100, bits, 441, id, buffers);
    };
    std::function<void()> act;
    switch (Refusal(refusal)) {
    case NoBuffers: act = [&] { capture(16, 0, 0); }; break;
    case OpenTwice:
        QVERIFY(capture());
        act = [&] { engine.InitPlayback(2, 44100, 16, 441, 0, 4); };
        break;
    case StartClosed: act = [&] { engine.StartProcess(); }; break;
    case StopClosed: act = [&] { engine.StopProcess(); }; break;
    case PauseClosed: act = [&] { engine.PauseProcess(); }; break;
    case RefusedFormat: act = [&] { capture(24); }; break;
    // The snapshot holds two inputs, ids 0 and 1, so id 2 lies past its end.
    case NoSuchId: act = [&] { capture(16, 2); }; break;
    case NoDefaultDevice:
        // With no inputs at all, -1 finds no system default to open.
        sim.inputs.clear();
        act = [&] { capture(16, -1); };
        break;
    case TakenByAnother:
        // The other instance holds device 0 first, so the engine's own open of it is refused.
        QVERIFY(other.InitCapture(2, 44100, 16, 441, 0, 4));
        act = [&] { capture(); };
        break;
    case GoneSinceListed:
        // Listing first takes the snapshot of two inputs. The device behind id 0 is then removed
        // from the system, so the id still exists in the snapshot but its device is gone.
        QCOMPARE(int(engine.CaptureDevices().size()), 2);
        sim.inputs.removeFirst();
        act = [&] { capture(); };
        break;
    case PrepareFails:
        // failNext makes the simulated system fail the next call of the named step with the given
        // wave code.
        sim.failNext["prepare"] = wave::NoMemory;
        act = [&] { capture(); };
        break;
    case StartFails:
        QVERIFY(capture());
        sim.failNext["start"] = wave::Error;
        act = [&] { engine.StartProcess(); };
        break;
    case FirstWriteFails:
        QVERIFY(engine.InitPlayback(2, 44100, 16, 441, 0, 4));
        // A playback start fails at the "start" step too; the row name calls it the first write.
        sim.failNext["start"] = wave::Error;
        act = [&] { engine.StartProcess(); };
        break;
    case StopFails:
        QVERIFY(capture());
        QVERIFY(engine.StartProcess());
        sim.failNext["stop"] = wave::Error;
        act = [&] { engine.StopProcess(); };
        break;
    }
    QCOMPARE(errorOf(act), number);
    QCOMPARE(engine.IsUnavailable(), openAfter);
    // A refusal that leaves nothing open must also leave the device free and the buffers released.
    // To prove a fresh open still works, the system is rebuilt with a single input that is the
    // default and a cleared list of taken devices.
    if (!openAfter) {
        // Nothing is left half open: the device is free and a new open works.
        QVERIFY(!sim.taken.count("sim-mic") || refusal == TakenByAnother);
        QCOMPARE(int(engine.BuffersCount()), 0);
        sim.inputs = {{"Fresh", "sim-fresh"}};
        sim.defaultInput = 0;
        sim.taken.clear();
        QVERIFY(engine.InitCapture(2, 44100, 16, 441, -1, 4));
    } else {
        // When the engine still counts a device as open, closing it must succeed and free every
        // device in the simulated system.
        QVERIFY(engine.Uninitialize());
        QVERIFY(!engine.IsUnavailable());
        QVERIFY(sim.taken.empty());
    }
}

void ZarvoSoundTest::deviceListsAreSnapshots()
{
    SimulatedSystem sim;
    // The system default is the second input, sim-line; this is reused later when the default is
    // opened with -1.
    sim.defaultInput = 1;
    clsZarvoSound2 engine(sim);
    // Before anything is opened there is no current device id, and asking for one throws rather
    // than returning a value.
    QCOMPARE(errorOf([&] { engine.CurrentCaptureDeviceID(); }), zarvo::ErrNoDevice);
    QCOMPARE(engine.CaptureDevices(), QStringList({"Sim Microphone", "Sim Line In"}));
    QCOMPARE(engine.PlaybackDevices(), QStringList({"Sim Speakers"}));
    // Devices that come later are not seen; ids keep pointing into the snapshot.
    sim.inputs.prepend({"Sim Headset", "sim-headset"});
    QCOMPARE(engine.CaptureDevices(), QStringList({"Sim Microphone", "Sim Line In"}));
    // Id 1 is still the line input of the snapshot, though a headset now stands first in the
    // system's own list.
    QVERIFY(engine.InitCapture(1, 8000, 16, 100, 1, 2));
    QCOMPARE(engine.CurrentCaptureDeviceID(), 1);
    QVERIFY(sim.taken.count("sim-line"));
    QCOMPARE(errorOf([&] { engine.CurrentPlaybackDeviceID(); }), zarvo::ErrNoDevice);
    engine.Uninitialize();
    // -1 opens the system's default, reported by its place in the snapshot.
    sim.inputs.removeFirst();
    QVERIFY(engine.InitCapture(1, 8000, 16, 100, -1, 2));
    QCOMPARE(engine.CurrentCaptureDeviceID(), 1);
    engine.Uninitialize();
    QVERIFY(engine.InitPlayback(1, 8000, 16, 100, -1, 2));
    QCOMPARE(engine.CurrentPlaybackDeviceID(), 0);
    // While a playback device is open, no capture device counts as current.
    QCOMPARE(errorOf([&] { engine.CurrentCaptureDeviceID(); }), zarvo::ErrNoDevice);
}

void ZarvoSoundTest::captureRing()
{
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    Client client(engine);
    // 100 mono 16-bit frames make 200 bytes per buffer.
    QVERIFY(engine.InitCapture(1, 8000, 16, 100, 0, 3)); // 200-byte buffers
    SimulatedDevice* device = sim.last(Direction::In);
    QVERIFY(!engine.IsActive());
    device->hear(pattern(200, 9999)); // not streaming yet: dropped
    QVERIFY(engine.StartProcess());
    QVERIFY(engine.IsActive());
    QVERIFY(!engine.StartProcess()); // already running

    // 1250 bytes are six full buffers plus 50 bytes. The first 450 bytes fill two buffers and
    // leave 50 bytes in the third; the 200-byte steps then complete one buffer each.
    const QByteArray sound = pattern(1250);
    device->hear(sound.left(450));
    // Heard inside the audio callback; raised only from the event loop.
    QVERIFY(client.counts.isEmpty());
    deliverNotices();
    QCOMPARE(client.counts, QList<qint64>({200, 200}));
    for (qint64 at = 450; at < sound.size(); at += 200) {
        device->hear(sound.mid(at, 200));
        deliverNotices();
    }
    QCOMPARE(client.got, sound.left(1200));
    QCOMPARE(int(client.counts.size()), 6);
    // Three buffers go round in ring order.
    QCOMPARE(QSet<const void*>(client.addresses.begin(), client.addresses.end()).size(), 3);
    // Request i and request i + 3 share an address, so the three buffers cycle in a fixed order.
    for (int i = 3; i < 6; ++i)
        QCOMPARE(client.addresses[i], client.addresses[i - 3]);

    QVERIFY(!engine.PauseProcess()); // capture cannot pause
    QVERIFY(engine.StopProcess());
    QVERIFY(!engine.IsActive());
    QVERIFY(!engine.StopProcess());
    deliverNotices();
    // Stopping hands over the 50 bytes left in the third buffer, so got ends up equal to all 1250
    // bytes.
    QCOMPARE(client.counts.last(), qint64(50)); // the part-filled buffer, only what it holds
    QCOMPARE(client.got, sound);
}

void ZarvoSoundTest::endOfRecordingIsDelivered_data()
{
    QTest::addColumn<bool>("stopFirst");
    QTest::newRow("closed while recording") << false;
    QTest::newRow("stopped, then closed") << true;
}

void ZarvoSoundTest::endOfRecordingIsDelivered()
{
    QFETCH(bool, stopFirst);
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    Client client(engine);
    QVERIFY(engine.InitCapture(1, 8000, 16, 100, 0, 4));
    QVERIFY(engine.StartProcess());
    const QByteArray sound = pattern(530);
    // Nothing is delivered here; the engine only posts notices from inside the audio callback.
    sim.last(Direction::In)->hear(sound); // two full buffers and 130 bytes, all notices still queued
    if (stopFirst)
        QVERIFY(engine.StopProcess());
    QVERIFY(client.counts.isEmpty());
    // Closing hands over the queued notices at once, before returning: the two full buffers and
    // then the 130 bytes.
    QVERIFY(engine.Uninitialize());
    QCOMPARE(client.counts, QList<qint64>({200, 200, 130}));
    QCOMPARE(client.got, sound);
    QVERIFY(!engine.IsUnavailable());
    QVERIFY(!engine.IsActive());
    QVERIFY(sim.taken.empty());
    deliverNotices();
    // The notices still posted for the closed engine raise nothing, so the three deliveries are
    // not repeated.
    QCOMPARE(int(client.counts.size()), 3);
}

void ZarvoSoundTest::clientClosesInsideNewData_data()
{
    QTest::addColumn<bool>("reopen");
    QTest::newRow("closes") << false;
    QTest::newRow("closes and opens again") << true;
}

void ZarvoSoundTest::clientClosesInsideNewData()
{
    QFETCH(bool, reopen);
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    Client client(engine);
    // On the first notice the client closes the engine from inside its own NewData handler, and
    // may reopen and restart it there.
    client.onData = [&](char* data, qint64 count) {
        client.got += QByteArray(data, count);
        if (client.counts.size() == 1) {
            engine.Uninitialize();
            if (reopen) {
                engine.InitCapture(1, 8000, 16, 100, 0, 4);
                engine.StartProcess();
            }
        }
    };
    QVERIFY(engine.InitCapture(1, 8000, 16, 100, 0, 4));
    QVERIFY(engine.StartProcess());
    sim.last(Direction::In)->hear(pattern(700));
    deliverNotices();
    // The close hands over the rest of the recording, and queues nothing again.
    QCOMPARE(client.counts, QList<qint64>({200, 200, 200, 100}));
    QCOMPARE(client.got, pattern(700));
    QCOMPARE(engine.IsUnavailable(), reopen);
    if (reopen) {
        // 800 bytes fill four buffers of the new open, bringing the total to 4 + 4 = 8 requests.
        // Starting from 1 keeps these bytes different from the first recording's.
        sim.last(Direction::In)->hear(pattern(800, 1));
        deliverNotices();
        QCOMPARE(int(client.counts.size()), 8);
        QCOMPARE(client.got.mid(700), pattern(800, 1));
    } else {
        QVERIFY(sim.taken.empty());
    }
}

void ZarvoSoundTest::playbackRing()
{
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    Client client(engine);
    const QByteArray sound = pattern(2000);
    qint64 at = 0;
    // Compared with counts.size() - 1, which inside onData is the index of the current request.
    int shortAt = -1; // the request that gets only half a buffer
    client.onData = [&](char* data, qint64 count) {
        const qint64 n = client.counts.size() - 1 == shortAt ? count / 2 : count;
        engine.CopyData(data, sound.constData() + at, n);
        at += n;
    };
    QVERIFY(engine.InitPlayback(1, 8000, 16, 100, 0, 3));
    QVERIFY(engine.StartProcess());
    // The whole ring is asked for at once, in ring order, and queued.
    QCOMPARE(client.counts, QList<qint64>({200, 200, 200}));
    QCOMPARE(QSet<const void*>(client.addresses.begin(), client.addresses.end()).size(), 3);
    SimulatedDevice* device = sim.last(Direction::Out);
    // 500 bytes empty buffers 0 and 1 and take 100 bytes of buffer 2, so only two buffers are
    // returned.
    QCOMPARE(device->play(500), sound.left(500));
    QCOMPARE(int(client.counts.size()), 3); // nothing raised inside the audio callback
    deliverNotices();
    QCOMPARE(int(client.counts.size()), 5); // the two played buffers, refilled
    QCOMPARE(client.addresses[3], client.addresses[0]);
    QCOMPARE(client.addresses[4], client.addresses[1]);

    // A buffer filled only in part ends in silence, not in what it held before.
    shortAt = 5;
    // The rest of buffer 2 is played, and its return brings request 5, which copies only 100 of
    // its 200 bytes.
    QCOMPARE(device->play(100), sound.mid(500, 100));
    deliverNotices();
    // Buffers 3 and 4 give bytes 600..1000 of the sound. Buffer 5 then gives bytes 1000..1100,
    // followed by 100 zero bytes where it was not filled.
    const QByteArray next = device->play(600);
    QCOMPARE(next.left(500), sound.mid(600, 500));
    QCOMPARE(next.mid(500), QByteArray(100, '\0'));
}

void ZarvoSoundTest::drainPlaysWhatIsQueued()
{
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    Client client(engine);
    const QByteArray sound = pattern(900);
    qint64 at = 0;
    client.onData = [&](char* data, qint64 count) {
        // 900 bytes fill four buffers and half a fifth. The fifth request gets 100 bytes and the
        // sixth gets nothing, and in that case the drain starts from inside NewData.
        const qint64 n = std::min<qint64>(count, sound.size() - at);
        if (n <= 0) {
            QVERIFY(engine.DrainProcess());
            // A second drain call while one is pending returns false.
            QVERIFY(!engine.DrainProcess()); // once is enough
            return;
        }
        engine.CopyData(data, sound.constData() + at, n);
        at += n;
    };
    QVERIFY(engine.InitPlayback(1, 8000, 16, 100, 0, 4));
    QVERIFY(engine.StartProcess());
    SimulatedDevice* device = sim.last(Direction::Out);
    QByteArray heard;
    for (int i = 0; i < 4; ++i) {
        heard += device->play(200);
        deliverNotices();
    }
    // Five buffers of sound (the last one half full), then a request with nothing left.
    QCOMPARE(int(client.counts.size()), 6);
    // The last buffer is taken by the output but not yet heard: playback goes on.
    heard += device->take(400);
    deliverNotices();
    QCOMPARE(client.drained, 0);
    QVERIFY(engine.IsActive());
    device->heard();
    deliverNotices();
    QCOMPARE(client.drained, 1);
    // The half-filled fifth buffer is played out with 100 zero bytes after the 900 bytes of sound.
    QCOMPARE(heard, sound + QByteArray(100, '\0'));
    QCOMPARE(int(client.counts.size()), 6);
    QVERIFY(!engine.IsActive());
    QVERIFY(engine.IsUnavailable()); // stays open until the client closes it
    QVERIFY(!device->running());
    QVERIFY(engine.Uninitialize());
    QVERIFY(sim.taken.empty());
}

void ZarvoSoundTest::drainWithNothingQueued()
{
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    Client client(engine);
    client.onData = [&](char*, qint64) {
        if (client.counts.size() > 1)
            engine.DrainProcess();
    };
    QVERIFY(engine.InitPlayback(1, 8000, 16, 100, 0, 1));
    QVERIFY(engine.StartProcess());
    sim.last(Direction::Out)->play(200);
    // Only the engine's notice events are delivered. They raise the second request, inside which
    // DrainProcess is called; the Drained signal comes from a posted event of another type.
    QCoreApplication::sendPostedEvents(nullptr, wave::Notice::eventType());
    QCOMPARE(int(client.counts.size()), 2);
    QCOMPARE(client.drained, 0); // never inside the client's own handler
    deliverNotices();
    QCOMPARE(client.drained, 1);
    QVERIFY(!engine.IsActive());
}

void ZarvoSoundTest::pauseResumeStop()
{
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    Client client(engine);
    int fills = 0;
    // Each request fills its whole buffer with a new byte value, so the order in which buffers are
    // played shows which request filled them.
    client.onData = [&](char* data, qint64 count) { std::memset(data, ++fills, size_t(count)); };
    QVERIFY(engine.InitPlayback(1, 8000, 16, 100, 0, 3));
    // Stop and pause both return false while the device is open but not streaming.
    QVERIFY(!engine.StopProcess()); // open, not streaming
    QVERIFY(!engine.PauseProcess());
    QVERIFY(engine.StartProcess());
    SimulatedDevice* device = sim.last(Direction::Out);
    QCOMPARE(device->play(200), QByteArray(200, 1));
    QVERIFY(engine.PauseProcess());
    QVERIFY(!engine.IsActive());
    QVERIFY(!engine.PauseProcess());
    QVERIFY(!engine.StopProcess()); // a paused playback is not stopped this way
    // While paused, the output takes nothing.
    QVERIFY(device->take(200).isEmpty());
    deliverNotices(); // buffer 1 came back while paused: not asked for yet
    QCOMPARE(fills, 3);
    // Resuming refills the buffer that came back during the pause, which is the fourth fill,
    // before streaming goes on.
    QVERIFY(engine.StartProcess()); // resumes, and refills what came back
    QVERIFY(engine.IsActive());
    QCOMPARE(fills, 4);
    QVERIFY(!engine.StartProcess());
    QCOMPARE(device->play(600), QByteArray(200, 2) + QByteArray(200, 3) + QByteArray(200, 4));
    QVERIFY(engine.StopProcess());
    QVERIFY(!engine.IsActive());
    QVERIFY(!device->running());
}

void ZarvoSoundTest::stopAndStartAgain()
{
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    Client client(engine);
    client.onData = [](char*, qint64) {};
    QVERIFY(engine.InitPlayback(1, 8000, 16, 100, 0, 3));
    QVERIFY(engine.StartProcess());
    SimulatedDevice* device = sim.last(Direction::Out);
    device->play(200);
    // Stopping returns all three buffers, and each return posts a notice.
    QVERIFY(engine.StopProcess()); // every buffer comes back with a notice
    QVERIFY(engine.StartProcess()); // before those notices arrive
    // The new start asks for the whole ring again: three requests plus the first three make six.
    QCOMPARE(int(client.counts.size()), 6);
    deliverNotices();
    // The notices posted before the restart belong to the stopped run and raise no request.
    QCOMPARE(int(client.counts.size()), 6); // the old notices ask for nothing
    for (int round = 0; round < 3; ++round) {
        device->play(600);
        deliverNotices();
    }
    // Each buffer asked for once per round: the ring is whole.
    QCOMPARE(int(client.counts.size()), 15);
    QCOMPARE(device->queuedBytes(), qint64(600));
}

void ZarvoSoundTest::captureDeviceFails()
{
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    Client client(engine);
    QVERIFY(engine.InitCapture(1, 8000, 16, 100, 0, 4));
    QVERIFY(engine.StartProcess());
    SimulatedDevice* device = sim.last(Direction::In);
    // 300 bytes fill one buffer and leave 100 bytes in the next.
    device->hear(pattern(300));
    device->breakDown(wave::NoDriver);
    // The device also vanishes from the system's list, which makes the later start fail.
    sim.inputs.removeFirst();
    deliverNotices();
    // What was recorded is kept; then the error.
    QCOMPARE(client.counts, QList<qint64>({200, 100}));
    QCOMPARE(client.errors, QList<qint32>({E + 0x706}));
    QVERIFY(!engine.IsActive());
    QVERIFY(engine.IsUnavailable());
    // After the error the engine has stopped, so later sound reaches no buffer.
    device->hear(pattern(400)); // stopped: nothing more arrives
    deliverNotices();
    QCOMPARE(int(client.counts.size()), 2);
    // A device no longer listed refuses to start instead of hanging.
    QCOMPARE(errorOf([&] { engine.StartProcess(); }), E + 0x500 + int(wave::NoDriver));
    QVERIFY(engine.Uninitialize());
    // The refused start throws but raises no second DeviceError.
    QCOMPARE(int(client.errors.size()), 1);
}

void ZarvoSoundTest::playbackDeviceFails()
{
    SimulatedSystem sim;
    clsZarvoSound2 engine(sim);
    Client client(engine);
    client.onData = [](char*, qint64) {};
    QVERIFY(engine.InitPlayback(1, 8000, 16, 100, 0, 3));
    QVERIFY(engine.StartProcess());
    SimulatedDevice* device = sim.last(Direction::Out);
    // 300 bytes are taken from the three queued buffers before the breakdown.
    device->take(300);
    device->breakDown(wave::Error);
    deliverNotices();
    QCOMPARE(client.errors, QList<qint32>({E + 0x701}));
    QCOMPARE(int(client.counts.size()), 3); // nothing more asked for
    QVERIFY(!engine.IsActive());
    // Every buffer came back: starting again asks for the whole ring.
    QVERIFY(engine.StartProcess());
    QCOMPARE(int(client.counts.size()), 6);
    QCOMPARE(device->queuedBytes(), qint64(600));
}

void ZarvoSoundTest::twoInstances()
{
    SimulatedSystem sim;
    clsZarvoSound2 second(sim);
    Client client(second);
    // The second instance opens input 1, and the first below opens input 0, so the two never share
    // a device.
    QVERIFY(second.InitCapture(1, 8000, 16, 100, 1, 2));
    QVERIFY(second.StartProcess());
    {
        auto first = std::make_unique<clsZarvoSound2>(sim);
        QVERIFY(first->InitCapture(1, 8000, 16, 100, 0, 2));
        QVERIFY(first->StartProcess());
        sim.last(Direction::In)->hear(pattern(400)); // notices left queued as it ends
        // While both instances are open, the system holds two devices.
        QCOMPARE(int(sim.made.size()), 2);
    }
    // Destroying the first instance with its notices still posted releases its device. Its notices
    // reach no one, which is why got holds only the 200 bytes heard afterwards.
    QCOMPARE(int(sim.made.size()), 1);
    // With the first device gone, the most recent input is the second instance's, so this sound
    // goes to it.
    sim.last(Direction::In)->hear(pattern(200));
    deliverNotices();
    QCOMPARE(client.got, pattern(200));
}

void ZarvoSoundTest::noAllocationPerBuffer()
{
    SimulatedSystem sim;
    clsZarvoSound2 capture(sim), playback(sim);
    qint64 captured = 0, asked = 0;
    connect(&capture, &clsZarvoSound2::NewData, this, [&](char*, qint64 n) { captured += n; });
    connect(&playback, &clsZarvoSound2::NewData, this, [&](char* data, qint64 n) {
        std::memset(data, 1, size_t(n));
        asked += n;
    });
    // 4400 stereo 16-bit frames at 4 bytes each make 17600 bytes per buffer.
    QVERIFY(capture.InitCapture(2, 44100, 16, 4400, 0, 4)); // 17600-byte buffers
    QVERIFY(playback.InitPlayback(2, 44100, 16, 4400, 0, 4));
    QVERIFY(capture.StartProcess());
    QVERIFY(playback.StartProcess());
    SimulatedDevice* in = sim.last(Direction::In);
    SimulatedDevice* out = sim.last(Direction::Out);
    // Each chunk is half a buffer, so every two chunks complete one buffer in each direction.
    std::vector<char> chunk(8800, 5);
    auto run = [&](int chunks) {
        for (int i = 0; i < chunks; ++i) {
            in->hear(chunk.data(), qint64(chunk.size()));
            out->take(chunk.data(), qint64(chunk.size()));
            out->heard();
            deliverNotices();
        }
    };
    // Allocations during the warm-up are not counted; only the steady state is measured.
    run(40); // warm up: Qt's event queue reaches its working size
    alloc_counter::watchThisThread();
    const long before = alloc_counter::mallocCalls();
    const qint64 capturedBefore = captured, askedBefore = asked;
    // 200 chunks of 8800 bytes equal 100 buffers of 17600 bytes in each direction.
    run(200); // 100 buffers each way
    QCOMPARE(captured - capturedBefore, qint64(100 * 17600));
    QCOMPARE(asked - askedBefore, qint64(100 * 17600));
    QCOMPARE(alloc_counter::mallocCalls() - before, 0L);
    // and the count is real: an allocation on this thread is seen.
    const QByteArray grown(1 << 16, 'x');
    QVERIFY(alloc_counter::mallocCalls() > before);
}

int main(int argc, char** argv)
{
    // Must run before the application object exists; see probeWithoutApplication.
    probeWithoutApplication();
    QCoreApplication app(argc, argv);
    ZarvoSoundTest test;
    // The tests run in the order the slots are declared, with no arguments of their own beyond
    // those of the command line.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zarvo_sound.moc"
