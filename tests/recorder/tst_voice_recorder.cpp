// The voice recorder window on simulated sound devices: loading, recording,
// playing back, its errors, and how the topic games show, hide and get it
// back after the user closed it.
#include "alloc_counter.h"
#include "core/preferences.h"
#include "core/shared.h"
#include "core/ui/windows.h"
#include "fixtures.h"
#include "games/topic/memory.h"
#include "games/topic/snap.h"
#include "menus/menu.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "recorder/voice_recorder.h"
#include "recorder/zarvo_sound.h"
#include "simulated_wave.h"
#include "testkit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>

using wave::Direction;

namespace {
// Error numbers below are E, plus an offset that the rows of errors_data pair with the faults
// (0x200 for refused format, taken or missing device, 0x300 for preparing, 0x500 for starting,
// 0x700 for a failure while streaming), plus the wave::Result.
constexpr qint32 E = zarvo::ErrBase;
// Frames are 4 bytes here (two 16-bit channels), which is why byte counts are divided by 4
// throughout: 13228 frames × 4 = 52912 bytes a buffer.
constexpr qint64 BufferBytes = 13228 * 4; // what the engine keeps of the 13230 frames asked for
// The captions expected on the record button when idle and while recording, and on the play
// button.
const QString Record = QStringLiteral("\u25CF"), StopSymbol = QStringLiteral("\u25A0"), Play = QStringLiteral("\u25B6");

// Each byte differs from its neighbour, so a shifted, dropped or repeated piece shows in a
// comparison; from continues a pattern, so pattern(a) followed by pattern(b, a) equals pattern(a +
// b), e.g. pattern(2) is {3, 10} and pattern(1, 1) is {10}.
QByteArray pattern(qint64 n, int from = 0)
{
    QByteArray b(n, Qt::Uninitialized);
    for (qint64 i = 0; i < n; ++i)
        b[i] = char((from + i) * 7 + 3);
    return b;
}

// Dispatches posted events at once; the tests call it after each hear() or play() so the recorder
// has handled the device before anything is checked.
void deliver() { QCoreApplication::sendPostedEvents(); }

// Handles only DeferredDelete events, so a window that scheduled its own deletion is destroyed
// now; closingTheWindow then sees its QPointer become null.
void unloadClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QByteArray storedPreferences()
{
    QFile f(preferences::path());
    // Empty when the file cannot be opened, so a contains() check on it fails instead of throwing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Precondition: the button really is a ColourButton, as static_cast does not check the type.
QColor captionColour(QPushButton* b) { return static_cast<ColourButton*>(b)->foreColor(); }
} // namespace

// init() makes a fresh TestWorld for each test and cleanup() drops it; sim() reaches the simulated
// devices through that world, so it is valid only between the two.
class VoiceRecorderTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        world = std::make_unique<TestWorld>();
        // Set here so every test starts with two inputs (index 0 the microphone, index 1 the line
        // in) and one output, which the tests name by key.
        sim().inputs = {{"Sim Microphone", "sim-mic"}, {"Sim Line In", "sim-line"}};
        sim().outputs = {{"Sim Speakers", "sim-spk"}};
        messages.clear();
        // Messages shown to the learner are collected as "text|title", the form the QCOMPARE
        // checks below match.
        fixture::noteMessages(*world, &messages);
        app.setAsProgramFolder();
    }
    void cleanup() { world.reset(); }

    void theWindowAsLaidOut()
    {
        VoiceRecorder& r = recorder();
        QCOMPARE(r.windowTitle(), QStringLiteral("Voice recorder"));
        QCOMPARE(r.size(), tw::size(2970, 1050));
        // Minimum equal to maximum: the window cannot be resized.
        QCOMPARE(r.minimumSize(), r.maximumSize());
        const Qt::WindowFlags flags = r.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(tw::geometry(r.cmdRecording),
                 QRect(600, 240, 555, 555));
        QCOMPARE(tw::geometry(r.cmdPlayback),
                 QRect(1800, 240, 555, 555));
        // The device list lies below the visible area.
        QCOMPARE(QPoint(tw::left(r.cboCaptureDevices), tw::top(r.cboCaptureDevices)), QPoint(120, 1200));
        // Compared in pixels with the window's height: the combo box lies past the bottom edge,
        // out of sight, though it still holds the device list.
        QVERIFY(r.cboCaptureDevices->geometry().top() >= r.height());
        for (QPushButton* b : {r.cmdRecording, r.cmdPlayback}) {
            QVERIFY(b->isCheckable() && !b->isChecked());
            QCOMPARE(b->font().family(), QStringLiteral("DejaVu Sans"));
            QCOMPARE(b->font().pixelSize(), 15); // 11.25 points
            QVERIFY(b->font().bold());
        }
        QCOMPARE(r.cmdRecording->text(), Record);
        QCOMPARE(captionColour(r.cmdRecording), QColor(0xB0, 0, 0)); // a red that can be read
        QCOMPARE(r.cmdPlayback->text(), Play);
        QCOMPARE(captionColour(r.cmdPlayback), QColor(Qt::blue));
        // A 2000 ms timer, off after loading; stopping a recording starts it and it turns itself
        // off once it has fired (see recordingAndStopping).
        QCOMPARE(r.Timer1->interval(), 2000);
        QVERIFY(!r.Timer1->isEnabled());
        QVERIFY(r.isHidden()); // loading shows nothing
    }

    void loadingFindsTheCaptureDevices_data()
    {
        QTest::addColumn<bool>("anyInput");
        QTest::newRow("two inputs") << true;
        QTest::newRow("no input") << false;
    }
    void loadingFindsTheCaptureDevices()
    {
        QFETCH(bool, anyInput);
        if (!anyInput)
            sim().inputs.clear();
        VoiceRecorder& r = recorder();
        QCOMPARE(r.cboCaptureDevices->count(), anyInput ? 2 : 0);
        // With no input the combo is empty, currentIndex is -1, and RecorderAvailable becomes
        // false.
        QCOMPARE(r.cboCaptureDevices->currentIndex(), anyInput ? 0 : -1);
        if (anyInput)
            QCOMPARE(r.cboCaptureDevices->itemText(1), QStringLiteral("Sim Line In"));
        QCOMPARE(shared().RecorderAvailable, anyInput);
    }

    // The menu's opening finds out whether there is a microphone; the
    // window itself waits for the game that shows it.
    void theMenuFindsTheMicrophoneWithoutTheWindow_data() { loadingFindsTheCaptureDevices_data(); }
    void theMenuFindsTheMicrophoneWithoutTheWindow()
    {
        QFETCH(bool, anyInput);
        if (!anyInput)
            sim().inputs.clear();
        // Set to the opposite of the expected value, so the check below proves the menu's timer
        // wrote it.
        shared().RecorderAvailable = !anyInput;
        Menu& menu = Windows::get<Menu>();
        menu.show();
        menu.Timer1->start();
        // The menu's timer runs on the virtual clock; a second of it lets its tick look for a
        // microphone.
        VirtualClock::advance(1000);
        QCOMPARE(shared().RecorderAvailable, anyInput);
        // Finding the microphone creates no recorder window.
        QVERIFY(!Windows::existing<VoiceRecorder>());
    }

    // Recording from the chosen device, with the end of the recording kept;
    // the recording flag goes as soon as the device is closed.
    void recordingAndStopping()
    {
        VoiceRecorder& r = recorder();
        // Index 1 is the line in, so the check on "sim-line" proves the chosen device, not the
        // default, was opened.
        r.cboCaptureDevices->setCurrentIndex(1);
        click(r.cmdRecording);
        QVERIFY(sim().taken.count("sim-line"));
        QVERIFY(r.IsRecording);
        QVERIFY(r.cmdRecording->isChecked());
        QCOMPARE(r.cmdRecording->text(), StopSymbol);
        QCOMPARE(captionColour(r.cmdRecording), QColor(Qt::black));
        QVERIFY(!r.cmdPlayback->isEnabled() && !r.cboCaptureDevices->isEnabled());

        // Two and a half buffers, 132280 bytes: two full buffers arrive as recorded frames at
        // once, 2 × 52912 / 4 = 26456; the half buffer is added only at the stop, giving 132280 /
        // 4 = 33070 frames.
        const QByteArray sound = pattern(BufferBytes * 5 / 2);
        sim().last(Direction::In)->hear(sound);
        deliver();
        QCOMPARE(r.RecordedFrames, 2 * BufferBytes / 4);
        click(r.cmdRecording);
        QCOMPARE(r.RecordedFrames, sound.size() / 4); // the part-filled buffer too
        QCOMPARE(QByteArray(r.RecordedSound().data(), sound.size()), sound);
        QVERIFY(!r.IsRecording);
        // Stopping gives the input's key back.
        QVERIFY(sim().taken.empty());
        QVERIFY(!r.cmdRecording->isChecked());
        QCOMPARE(r.cmdRecording->text(), Record);
        QCOMPARE(captionColour(r.cmdRecording), QColor(0xB0, 0, 0)); // a red that can be read
        QVERIFY(r.cmdPlayback->isEnabled() && r.cboCaptureDevices->isEnabled());
        // The stop started the timer; 2000 ms later it has switched itself off.
        QVERIFY(r.Timer1->isEnabled());
        VirtualClock::advance(2000);
        QVERIFY(!r.Timer1->isEnabled());
        QVERIFY(messages.isEmpty());
    }

    // The timer of the first stop does not cut the second recording off.
    void aNewRecordingReplacesTheOld()
    {
        VoiceRecorder& r = recorder();
        recordNow(r, pattern(BufferBytes));
        // Record again 500 ms after the first stop, before its 2000 ms timer fires: the old
        // recording is cleared and that timer switched off, and the 2500 ms that follow prove it
        // cannot cut the new recording off.
        VirtualClock::advance(500);
        click(r.cmdRecording);
        QCOMPARE(r.RecordedFrames, qint64(0));
        QVERIFY(!r.Timer1->isEnabled());
        VirtualClock::advance(2500);
        const QByteArray second = pattern(BufferBytes * 3 / 2, 5);
        sim().last(Direction::In)->hear(second);
        deliver();
        click(r.cmdRecording);
        QCOMPARE(QByteArray(r.RecordedSound().data(), r.RecordedSound().bytes()), second);
    }

    // Play started at once after a recording: about 1.2 s of silence, then the
    // whole recording, its last buffer heard before the device closes.
    void playingBackRightAfterRecording()
    {
        VoiceRecorder& r = recorder();
        const QByteArray sound = pattern(BufferBytes * 3 / 2);
        recordNow(r, sound);
        // The stop's timer is still running, so playback starts before it fires.
        QVERIFY(r.Timer1->isEnabled());
        click(r.cmdPlayback);
        QVERIFY(sim().taken.count("sim-spk"));
        QVERIFY(r.IsPlaying && r.cmdPlayback->isChecked());
        QVERIFY(!r.cmdRecording->isEnabled() && !r.cboCaptureDevices->isEnabled());
        const QByteArray heard = playOut(r);
        // Six buffers in all, 317472 bytes: four silent ones first (4 × 13228 frames, about 1.2 s
        // at 44100), then the 1.5 buffers recorded, then half a buffer of zeros filling out the
        // last one.
        QCOMPARE(heard.size(), 6 * BufferBytes);
        QCOMPARE(heard.left(4 * BufferBytes), QByteArray(4 * BufferBytes, '\0'));
        QCOMPARE(heard.mid(4 * BufferBytes, sound.size()), sound);
        QCOMPARE(heard.mid(4 * BufferBytes + sound.size()), QByteArray(BufferBytes / 2, '\0'));
        // The requests for sound were not taken for recorded sound.
        QCOMPARE(r.RecordedFrames, sound.size() / 4);
        QVERIFY(!r.IsPlaying && !r.cmdPlayback->isChecked());
        QVERIFY(r.cmdRecording->isEnabled() && r.cboCaptureDevices->isEnabled());
        QVERIFY(sim().taken.empty());

        click(r.cmdPlayback); // as often as the learner likes
        // Played again at once, and the same sound follows the same silent lead.
        QCOMPARE(playOut(r).mid(4 * BufferBytes, sound.size()), sound);
    }

    void playingWithNothingRecordedEndsAfterTheFirstBuffer()
    {
        VoiceRecorder& r = recorder();
        click(r.cmdPlayback);
        SimulatedDevice* out = sim().last(Direction::Out);
        // With nothing recorded, the first buffer handed to the output is all zeros, and playback
        // ends once it is heard.
        QCOMPARE(out->play(BufferBytes), QByteArray(BufferBytes, '\0'));
        deliver();
        QVERIFY(!r.IsPlaying && !r.cmdPlayback->isChecked() && r.cmdRecording->isEnabled());
        QVERIFY(sim().taken.empty());
    }

    void playingStoppedByItsButton()
    {
        VoiceRecorder& r = recorder();
        recordNow(r, pattern(BufferBytes * 8));
        click(r.cmdPlayback);
        sim().last(Direction::Out)->play(BufferBytes * 5);
        deliver();
        click(r.cmdPlayback);
        QVERIFY(!r.IsPlaying && !r.cmdPlayback->isChecked() && r.cmdRecording->isEnabled());
        QVERIFY(sim().taken.empty());
        // Eight buffers are 8 × 52912 / 4 = 105824 frames, which is BufferBytes × 2: stopping
        // after five buffers leaves the recording whole.
        QCOMPARE(r.RecordedFrames, BufferBytes * 2);
    }

    // A failed open or start: the message in plain words (the number goes to
    // the log), the engine closed, both buttons idle, what was recorded
    // before kept; the next click starts afresh.
    void errors_data()
    {
        QTest::addColumn<bool>("record");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<qint32>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("record, a refused format") << true << "format" << E + 0x200 + int(wave::BadFormat)
                                                  << "The microphone cannot record stereo sound at 44100 Hz.";
        QTest::newRow("record, a device taken") << true << "taken" << E + 0x200 + int(wave::Allocated)
                                                << "The microphone is in use by another program.";
        QTest::newRow("record, no microphone left") << true << "no input" << E + 0x200 + int(wave::BadDeviceId)
                                                    << "No microphone was found.";
        QTest::newRow("record, preparing fails") << true << "prepare" << E + 0x300 + int(wave::NoMemory)
                                                 << "There is not enough memory to record or play.";
        QTest::newRow("record, starting fails") << true << "start" << E + 0x500 + int(wave::Error)
                                                << "Recording could not start.";
        QTest::newRow("play, no output device") << false << "no output" << E + 0x200 + int(wave::BadDeviceId)
                                                << "No loudspeaker or headphones were found.";
        QTest::newRow("play, a refused format") << false << "format" << E + 0x200 + int(wave::BadFormat)
                                                << "The sound output cannot play stereo sound at 44100 Hz.";
        QTest::newRow("play, the first write fails") << false << "start" << E + 0x500 + int(wave::Error)
                                                     << "Playing could not start.";
    }
    void errors()
    {
        QFETCH(bool, record);
        QFETCH(QString, fault);
        QFETCH(qint32, number);
        QFETCH(QString, text);
        VoiceRecorder& r = recorder();
        const QByteArray before = pattern(BufferBytes);
        recordNow(r, before);
        // The system's settings are saved so the second half can undo the fault.
        const auto accepts = sim().accepts;
        const auto inputs = sim().inputs, outputs = sim().outputs;
        if (fault == "format")
            sim().accepts = [](const wave::Format&) { return false; };
        else if (fault == "taken")
            sim().taken.insert("sim-mic");
        else if (fault == "no input")
            sim().inputs.clear();
        else if (fault == "no output")
            sim().outputs.clear();
        else if (fault == "prepare")
            sim().failNext["prepare"] = wave::NoMemory;
        else
            sim().failNext["start"] = wave::Error;

        QPushButton* button = record ? r.cmdRecording : r.cmdPlayback;
        // The number is expected in the log as a warning; if it is not logged, QTest fails the
        // test.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Voice recorder: %1 error %2")
                                                          .arg(record ? "recording" : "playback")
                                                          .arg(number)));
        click(button);
        QCOMPARE(messages, QStringList{text + QStringLiteral("|Pindlewick")});
        // IsUnavailable is true only while the engine holds a device (see the second click below),
        // so false here means the failed attempt left nothing open.
        QVERIFY(!r.tSound->IsUnavailable());
        QVERIFY(!r.IsRecording && !r.IsPlaying);
        QVERIFY(!r.cmdRecording->isChecked() && !r.cmdPlayback->isChecked());
        QVERIFY(r.cmdRecording->isEnabled() && r.cmdPlayback->isEnabled() && r.cboCaptureDevices->isEnabled());
        QCOMPARE(r.cmdRecording->text(), Record);
        QCOMPARE(QByteArray(r.RecordedSound().data(), r.RecordedSound().bytes()), before);

        sim().accepts = accepts;
        sim().inputs = inputs;
        sim().outputs = outputs;
        sim().taken.clear();
        sim().failNext.clear();
        // With the fault undone the same button starts at once, the next click stops, and no
        // second message is shown.
        click(button);
        QVERIFY(r.tSound->IsUnavailable());
        QVERIFY(record ? r.IsRecording : r.IsPlaying);
        click(button);
        QVERIFY(!r.tSound->IsUnavailable());
        QCOMPARE(int(messages.size()), 1);
    }

    // A device that goes away or falls silent: the message, the stream
    // stopped, what came before kept and nothing after it.
    void aDeviceFailsWhileStreaming_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::newRow("recording") << true;
        QTest::newRow("playing") << false;
    }
    void aDeviceFailsWhileStreaming()
    {
        QFETCH(bool, recording);
        VoiceRecorder& r = recorder();
        const QByteArray sound = pattern(BufferBytes * 3 / 2);
        if (recording) {
            click(r.cmdRecording);
            sim().last(Direction::In)->hear(sound);
            // The 1.5 buffers are heard before the failure, so the recording must keep the
            // part-filled buffer too.
            sim().last(Direction::In)->breakDown(wave::NoDriver);
        } else {
            recordNow(r, sound);
            click(r.cmdPlayback);
            sim().last(Direction::Out)->play(BufferBytes);
            // Playback fails after its first buffer; the recording played from must stay
            // unchanged.
            sim().last(Direction::Out)->breakDown(wave::Error);
        }
        // 0x700 marks a failure while streaming, unlike the offsets for opening and starting in
        // errors_data.
        const qint32 number = E + 0x700 + int(recording ? wave::NoDriver : wave::Error);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Voice recorder: %1 error %2")
                                                          .arg(recording ? "recording" : "playback")
                                                          .arg(number)));
        deliver();
        QCOMPARE(messages, QStringList{recording ? QStringLiteral("The microphone was disconnected.|Pindlewick")
                                                 : QStringLiteral("The sound output stopped playing.|Pindlewick")});
        QCOMPARE(QByteArray(r.RecordedSound().data(), r.RecordedSound().bytes()), sound);
        QVERIFY(!r.tSound->IsUnavailable() && sim().taken.empty());
        QVERIFY(!r.IsRecording && !r.IsPlaying);
        QVERIFY(!r.cmdRecording->isChecked() && !r.cmdPlayback->isChecked());
        QVERIFY(r.cmdRecording->isEnabled() && r.cmdPlayback->isEnabled());
        QCOMPARE(r.cmdRecording->text(), Record);
    }

    void theRecordingStopsAtTenMinutes()
    {
        VoiceRecorder& r = recorder();
        click(r.cmdRecording);
        SimulatedDevice* in = sim().last(Direction::In);
        const QByteArray buffer = pattern(BufferBytes);
        // Ten minutes are 26,460,000 frames, 105,840,000 bytes.
        const qint64 tenMinutes = qint64(600) * 44100;
        int buffers = 0;
        // The 2100 limit only ends the loop if recording never stops by itself.
        while (r.IsRecording && buffers < 2100) {
            in->hear(buffer);
            deliver();
            ++buffers;
        }
        // 105,840,000 / 52912 is 2000 full buffers with 16,000 bytes over, so the 2001st buffer
        // reaches the cap and recording stops there.
        QCOMPARE(buffers, int(tenMinutes * 4 / BufferBytes) + 1);
        QCOMPARE(r.RecordedFrames, tenMinutes);
        QCOMPARE(messages, QStringList{QStringLiteral(
                               "The recording has stopped: it can be ten minutes long at most.|Pindlewick")});
        QVERIFY(!r.tSound->IsUnavailable() && sim().taken.empty());
        QCOMPARE(r.cmdRecording->text(), Record);
        QVERIFY(!r.cmdRecording->isChecked() && r.cmdPlayback->isEnabled());
        // Kept whole, in order, to the last frame.
        const qint64 last = tenMinutes * 4 - BufferBytes;
        // last − last % BufferBytes rounds down to a buffer boundary: 105,787,088 − 16,000 =
        // 105,771,088, the start of the 2000th buffer, whose first bytes must match.
        QCOMPARE(QByteArray(r.RecordedSound().data() + last - last % BufferBytes, 64), buffer.left(64));
    }

    // Once the store has room (a second recording reuses the memory of the
    // first), neither recording nor playing allocates anything per buffer.
    void noAllocationPerBuffer()
    {
        VoiceRecorder& r = recorder();
        const QByteArray sound = pattern(BufferBytes * 40);
        // Forty buffers first, so the store has grown; the second recording clears it and reuses
        // that memory.
        recordNow(r, sound);
        click(r.cmdRecording);
        SimulatedDevice* in = sim().last(Direction::In);
        const QByteArray buffer = sound.left(BufferBytes);
        // Ten buffers of warm-up are not counted; the twenty after them must allocate nothing.
        for (int i = 0; i < 10; ++i) { // warming up: Qt's event queue reaches its working size
            in->hear(buffer);
            deliver();
        }
        // Only calls on this thread are counted.
        alloc_counter::watchThisThread();
        long before = alloc_counter::mallocCalls();
        for (int i = 0; i < 20; ++i) {
            in->hear(buffer);
            deliver();
        }
        QCOMPARE(alloc_counter::mallocCalls() - before, 0L);
        // 10 warm-up buffers plus 20 counted: 30 buffers of frames.
        QCOMPARE(r.RecordedFrames, 30 * BufferBytes / 4);
        click(r.cmdRecording);

        click(r.cmdPlayback);
        SimulatedDevice* out = sim().last(Direction::Out);
        std::vector<char> heard(BufferBytes);
        // Ten buffers of playback warm-up, then fifteen counted.
        for (int i = 0; i < 10; ++i) {
            out->take(heard.data(), BufferBytes);
            out->heard();
            deliver();
        }
        before = alloc_counter::mallocCalls();
        for (int i = 0; i < 15; ++i) {
            out->take(heard.data(), BufferBytes);
            out->heard();
            deliver();
        }
        QCOMPARE(alloc_counter::mallocCalls() - before, 0L);
        // 25 buffers taken are fewer than the 30 recorded, so playback is still going.
        QVERIFY(r.IsPlaying);
    }

    // ---- beside a game -------------------------------------------------------

    // Beside the game, 240 twips to its right and 4530 below its top; on a
    // screen with no room there, kept whole on the screen.
    void theViewerShowsTheRecorderBesideTheGame_data()
    {
        QTest::addColumn<bool>("room");
        QTest::newRow("room beside the game") << true;
        QTest::newRow("no room beside the game") << false;
    }
    void theViewerShowsTheRecorderBesideTheGame()
    {
        QFETCH(bool, room);
        shared().RecorderOpen = true;
        Snap& game = openSnap();
        const QRect screen = game.screen()->availableGeometry();
        // Moved 600 px past the screen's left edge, the game leaves room on its right; flush with
        // the right edge, it leaves none, and the recorder is then kept on screen.
        game.move(room ? screen.left() - 600 : screen.right() - game.width(), screen.top() + 10);
        click(game.Command6);
        VoiceRecorder& r = recorder();
        QVERIFY(r.isVisible());
        QVERIFY(r.windowFlags() & Qt::WindowStaysOnTopHint);
        if (room)
            QCOMPARE(r.pos(), besideTheGame(game));
        else // whole, at the screen's right edge
            QCOMPARE(r.frameGeometry().right(), screen.right());
        // The top is 302 px below the game's in both cases; 302 and 16 px match the 4530 and 240
        // twips of the heading at 15 twips a pixel.
        QCOMPARE(r.y(), game.y() + 302);
        // While the recorder shows, the game's button for it is hidden.
        QVERIFY(game.RecorderButton->isHidden());
    }

    // A microphone plugged in or taken away while the words are shown: the
    // button follows, and the new one is recorded from.
    void theButtonFollowsTheMicrophone()
    {
        const auto inputs = sim().inputs;
        sim().inputs.clear();
        Snap& game = openSnap();
        click(game.Command6);
        QVERIFY(game.RecorderButton->isHidden());
        VoiceRecorder& r = recorder();

        sim().inputs = inputs;
        r.refreshDevices(); // as on the sound server's notice
        QVERIFY(shared().RecorderAvailable);
        QVERIFY(!game.RecorderButton->isHidden());
        click(game.RecorderButton);
        click(r.cmdRecording);
        QVERIFY(r.IsRecording && sim().taken.count("sim-mic"));
        click(r.cmdRecording);

        sim().inputs.clear();
        // Closed while no input is listed: the button stays hidden.
        r.close(); // closed by the user while no microphone is there
        QVERIFY(game.RecorderButton->isHidden());
        // Windows::get makes a fresh, unseen recorder after the close; its refresh still drives
        // the game's button.
        Windows::get<VoiceRecorder>().refreshDevices();
        QVERIFY(!shared().RecorderAvailable);
        sim().inputs = inputs;
        Windows::get<VoiceRecorder>().refreshDevices();
        QVERIFY(!game.RecorderButton->isHidden());
        // Stopped, the game offers no recorder, whatever comes and goes.
        click(game.Command2);
        sim().inputs.clear();
        Windows::get<VoiceRecorder>().refreshDevices();
        sim().inputs = inputs;
        Windows::get<VoiceRecorder>().refreshDevices();
        // After Stop the button stays hidden whatever the devices do.
        QVERIFY(game.RecorderButton->isHidden());
    }

    void noCaptureDeviceNoRecorder()
    {
        sim().inputs.clear();
        shared().RecorderOpen = true;
        Snap& game = openSnap();
        click(game.Command6);
        QVERIFY(!shared().RecorderAvailable);
        QVERIFY(game.RecorderButton->isHidden());
        // RecorderOpen asks for the window, but with no input it stays hidden.
        QVERIFY(recorder().isHidden());
    }

    // Stop (and Next past the last word) hides the recorder and silences it;
    // a second Stop changes nothing.
    void theGamesStopHidesAndStopsTheRecorder_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::newRow("while recording") << true;
        QTest::newRow("while playing") << false;
    }
    void theGamesStopHidesAndStopsTheRecorder()
    {
        QFETCH(bool, recording);
        shared().RecorderOpen = true;
        Snap& game = openSnap();
        click(game.Command6);
        VoiceRecorder& r = recorder();
        // Half a buffer: while recording it arrives only when the game's Stop ends the recording,
        // so RecordedFrames proves the stop kept it.
        const QByteArray sound = pattern(BufferBytes / 2);
        if (recording) {
            click(r.cmdRecording);
            sim().last(Direction::In)->hear(sound);
        } else {
            recordNow(r, sound);
            click(r.cmdPlayback);
        }
        click(game.Command2);
        QVERIFY(r.isHidden());
        QVERIFY(!r.tSound->IsUnavailable() && sim().taken.empty());
        QVERIFY(!r.IsRecording && !r.IsPlaying);
        QVERIFY(!r.cmdRecording->isChecked() && !r.cmdPlayback->isChecked());
        QCOMPARE(r.RecordedFrames, sound.size() / 4);
        // A second stop called directly changes nothing and shows no message.
        game.runStop();
        QVERIFY(r.isHidden() && !r.tSound->IsUnavailable());
        QVERIFY(messages.isEmpty());

        click(game.Command6); // it comes back with the viewer, its recording kept
        QVERIFY(r.isVisible());
        QCOMPARE(r.RecordedFrames, sound.size() / 4);
    }

    // Closed by the user: the device closed, RecorderOpen stored false, the
    // game's button back, the window unloaded; the button loads a new one.
    void closingTheWindow_data()
    {
        QTest::addColumn<QString>("doing");
        QTest::newRow("while recording") << "recording";
        QTest::newRow("while playing") << "playing";
        QTest::newRow("just after stopping") << "stopped";
    }
    void closingTheWindow()
    {
        QFETCH(QString, doing);
        shared().RecorderOpen = true;
        Snap& game = openSnap();
        // Moved left past the screen's edge so there is room beside it and fresh.pos() can be
        // compared exactly.
        game.move(game.screen()->availableGeometry().topLeft() - QPoint(600, 0)); // room beside it
        click(game.Command6);
        // QPointer becomes null once the closed window is destroyed.
        QPointer<VoiceRecorder> r = &recorder();
        if (doing == "recording") {
            click(r->cmdRecording);
            sim().last(Direction::In)->hear(pattern(BufferBytes));
        } else if (doing == "playing") {
            recordNow(*r, pattern(BufferBytes));
            click(r->cmdPlayback);
        } else {
            recordNow(*r, pattern(BufferBytes));
        }
        QVERIFY(r->close());
        QVERIFY(sim().taken.empty());
        QVERIFY(!shared().RecorderOpen);
        QVERIFY(storedPreferences().contains("RecorderOpen=0"));
        QVERIFY(game.RecorderButton->isVisible());
        // Unloaded; a fresh window, unseen, follows the microphone for the button.
        QVERIFY(Windows::existing<VoiceRecorder>() != r.data());
        QVERIFY(Windows::existing<VoiceRecorder>()->isHidden());
        unloadClosedWindows();
        QVERIFY(!r);
        VirtualClock::advance(3000); // the closed window's timer went with it
        QVERIFY(messages.isEmpty());

        click(game.RecorderButton);
        VoiceRecorder& fresh = recorder();
        QVERIFY(fresh.isVisible());
        QCOMPARE(fresh.RecordedFrames, qint64(0));
        QCOMPARE(fresh.pos(), besideTheGame(game));
        QVERIFY(game.RecorderButton->isHidden());
        QVERIFY(shared().RecorderOpen);
        QVERIFY(storedPreferences().contains("RecorderOpen=1"));
        QVERIFY(fresh.close()); // the new window is connected as well
        QVERIFY(game.RecorderButton->isVisible());
    }

    // Only the game on screen gets its button back.
    void closingBringsBackOnlyTheButtonOfTheGameOnScreen()
    {
        shared().RecorderOpen = true;
        namePlayers();
        loadTopic();
        Memory& memory = openGame<Memory>(1);
        click(memory.Command6);
        click(memory.Command2);
        // Memory is stopped and left for the menu before Snap opens; its button must stay hidden
        // when the recorder closes.
        click(memory.Command8); // back to the menu
        Snap& snap = openGame<Snap>(0);
        click(snap.Command6);
        QVERIFY(recorder().close());
        QVERIFY(snap.RecorderButton->isVisible());
        QVERIFY(memory.RecorderButton->isHidden());
    }

private:
    SimulatedSystem& sim() { return world->soundDevices; }
    VoiceRecorder& recorder() { return Windows::get<VoiceRecorder>(); }

    // Records sound as the device would hear it, a buffer at a time, then stops.
    void recordNow(VoiceRecorder& r, const QByteArray& sound)
    {
        click(r.cmdRecording);
        // One hear() per buffer, the last possibly short, each followed by deliver() so the
        // recorder takes it before the next.
        for (qint64 at = 0; at < sound.size(); at += BufferBytes) {
            sim().last(Direction::In)->hear(sound.mid(at, BufferBytes));
            deliver();
        }
        click(r.cmdRecording);
        QCOMPARE(r.RecordedSound().bytes(), sound.size());
    }

    // Plays until the play button is off again; what the output took.
    QByteArray playOut(VoiceRecorder& r)
    {
        SimulatedDevice* out = sim().last(Direction::Out);
        QByteArray heard;
        // At most 100 buffers, so a playback that never ends fails the caller's checks instead of
        // looping forever.
        for (int i = 0; i < 100 && r.IsPlaying; ++i) {
            heard += out->play(BufferBytes);
            deliver();
        }
        return heard;
    }

    // 16 px right of the game's right edge and 302 px below its top.
    static QPoint besideTheGame(const QWidget& game) { return {game.x() + game.width() + 16, game.y() + 302}; }

    void namePlayers()
    {
        Shared& s = shared();
        s.PlayerOneName = "Ann";
        s.PlayerTwoName = "Bob";
        s.PlayerOneKey = 'A';
        s.PlayerTwoKey = 'L';
    }
    void loadTopic()
    {
        Shared& s = shared();
        s.TopicFolder = "Months";
        s.WordCount = 9;
        for (int k = 0; k < 9; ++k) {
            s.TopicWords[k] = QStringLiteral("word %1").arg(k);
            s.TopicWordsUpper[k] = s.TopicWords[k].toUpper();
            // A picture for each word, written into the fake program folder.
            app.write(QStringLiteral("Pictures/Months/Months%1.jpg").arg(k), pictureFile(250, 180, Qt::darkCyan));
        }
    }
    // As the menu opens a game, up to its ready state.
    template <class Game>
    Game& openGame(int button)
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        click(menu.SelectGame[button]);
        Game& w = Windows::get<Game>();
        // Half a second past the game's opening time, so it is ready.
        VirtualClock::advance(w.layout().openingMs + 500);
        return w;
    }
    Snap& openSnap()
    {
        namePlayers();
        loadTopic();
        return openGame<Snap>(0);
    }

    // Made anew in each init(); the fake program folder and the message list live as long as the
    // test object.
    std::unique_ptr<TestWorld> world;
    FakeAppFolder app;
    QStringList messages;
};

QTEST_MAIN(VoiceRecorderTest)
#include "tst_voice_recorder.moc"
