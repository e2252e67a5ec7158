// The voice recorder window on a real PulseAudio server (see loopback.h): a
// tone and a spoken word played on the sink are found in what it recorded
// from the loopback input; its playback is found on the sink's monitor after
// the lead-in silence, to the end; without a capture device the games offer
// no recorder and nothing hangs; an input unplugged while recording stops the
// recording with a message, and the next recording takes another input.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "fixtures.h"
#include "audio_probe.h"
#include "loopback.h"
#include "platform/sound_player.h"
#include "platform/sound_file.h"
#include "recorder/voice_recorder.h"
#include "recorder/zarvo_sound.h"
#include "testkit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

using namespace loopback;
using wave::Direction;

namespace {

QByteArray stored(const VoiceRecorder& r) { return QByteArray(r.RecordedSound().data(), r.RecordedSound().bytes()); }

// Loudness every 10 ms of one channel of 16-bit PCM.
std::vector<double> envelope(const QByteArray& pcm, int channels, int rate)
{
    const qsizetype block = rate / 100, frames = pcm.size() / (2 * channels);
    std::vector<double> out;
    for (qsizetype at = 0; at + block <= frames; at += block) {
        double sum = 0;
        for (qsizetype i = at; i < at + block; ++i) {
            const double v = qFromLittleEndian<qint16>(pcm.constData() + i * channels * 2);
            sum += v * v;
        }
        out.push_back(std::sqrt(sum / double(block)));
    }
    return out;
}

// How well the word's loudness contour matches the recording's at the best
// place (normalised correlation, 1 for the same shape), and that place.
double bestMatch(const std::vector<double>& word, const std::vector<double>& recording, qsizetype* at)
{
    double best = -1;
    for (std::size_t lag = 0; lag + word.size() <= recording.size(); ++lag) {
        double sw = 0, sr = 0, sww = 0, srr = 0, swr = 0;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const double w = word[i], r = recording[lag + i];
            sw += w;
            sr += r;
            sww += w * w;
            srr += r * r;
            swr += w * r;
        }
        const double n = double(word.size());
        const double cov = swr - sw * sr / n, var = std::sqrt((sww - sw * sw / n) * (srr - sr * sr / n));
        const double c = var > 0 ? cov / var : 0;
        if (c > best) {
            best = c;
            *at = qsizetype(lag);
        }
    }
    return best;
}
} // namespace

class VoiceRecorderAudioTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!serverRunning())
            PW_REQUIRE_OR_SKIP("no audio server");
        if (listed(Direction::In, "loop") < 0)
            PW_REQUIRE_OR_SKIP(qPrintable(QStringLiteral("no input named loop; load it with: %1").arg(LoopLine)));
    }

    void init()
    {
        world = std::make_unique<TestWorld>();
        VoiceRecorder::useSystem(nullptr); // the system's own devices
        messages.clear();
        fixture::noteMessages(*world, &messages);
    }
    void cleanup() { world.reset(); }

    void recordsAToneFromTheLoop()
    {
        VoiceRecorder& r = loopRecorder();
        recordTone(r);
        QVERIFY(messages.isEmpty());
        QCOMPARE(r.RecordedSound().bytes() % 4, 0);
        const QString line = timeline(stored(r), 2, Rate, 1000);
        QVERIFY2(line.count('T') >= 24 && line.count('T') <= 32, qPrintable(line)); // 1.5 s, 30 blocks
        QVERIFY2(!line.startsWith('T'), qPrintable(line));
        // The end of the recording is kept, not only whole 0.3 s buffers.
        QVERIFY(r.RecordedFrames % 13228 != 0);
    }

    // The recording comes back on the sink after the lead-in of four silent
    // buffers (1.2 s), from its beginning and to its end.
    void playsTheRecordingBackAfterTheLeadIn()
    {
        VoiceRecorder& r = loopRecorder();
        recordTone(r);
        const QString recorded = timeline(stored(r), 2, Rate, 1000);
        const qsizetype toneAt = recorded.indexOf('T');

        loopback::MonitorRecording monitor;
        QVERIFY(monitor.start());
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(500);
        const qint64 clickedAt = clock.elapsed();
        click(r.cmdPlayback);
        QVERIFY(r.IsPlaying);
        QTRY_VERIFY_WITH_TIMEOUT(!r.IsPlaying, 15000);
        const qint64 endedAt = clock.elapsed();
        QVERIFY(!r.cmdPlayback->isChecked() && r.cmdRecording->isEnabled());
        QTest::qWait(300);
        const QString heard = timeline(monitor.stop(), 1, Rate, 1000);

        const qsizetype heardAt = heard.indexOf('T');
        QVERIFY2(heardAt >= 0, qPrintable(heard));
        const qint64 leadIn = heardAt * 50 - clickedAt - toneAt * 50;
        QVERIFY2(leadIn >= 1000 && leadIn <= 1800,
                 qPrintable(QStringLiteral("lead-in %1 ms\n%2\n%3").arg(leadIn).arg(recorded, heard)));
        QVERIFY2(std::abs(heard.count('T') - recorded.count('T')) <= 2, qPrintable(recorded + "\n" + heard));
        // Switched off once all of it was heard, not long after.
        const qint64 lastHeard = (heard.lastIndexOf('T') + 1) * 50;
        QVERIFY2(endedAt >= lastHeard - 100, qPrintable(QStringLiteral("%1 %2").arg(endedAt).arg(lastHeard)));
    }

    void recordsAWordPlayedMeanwhile()
    {
        QFile file(qEnvironmentVariable("PW_APP_DIR") + QStringLiteral("/Sounds/Fruit1/Fruit10.wav"));
        if (!file.open(QIODevice::ReadOnly))
            QSKIP("the generated recordings are not built");
        const std::optional<soundfile::Pcm> word = soundfile::decode(file.readAll());
        QVERIFY(word && word->sample == soundfile::Sample::Int16);

        SoundPlayer::install(nullptr); // the program's own player, heard on the sink
        VoiceRecorder& r = loopRecorder();
        click(r.cmdRecording);
        QTest::qWait(400);
        SoundPlayer::current().play(file.fileName());
        QTest::qWait(int(word->frames() * 1000 / word->sampleRate) + 800);
        click(r.cmdRecording);
        QVERIFY(messages.isEmpty());

        qsizetype at = -1;
        const double match = bestMatch(envelope(word->data, word->channels, word->sampleRate),
                                       envelope(stored(r), 2, Rate), &at);
        QVERIFY2(match > 0.9, qPrintable(QStringLiteral("match %1 at %2 ms").arg(match).arg(at * 10)));
        QVERIFY2(at >= 30, qPrintable(QString::number(at))); // after the silence before it was played
    }

    void noCaptureDeviceNoRecorder_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("available");
        QTest::newRow("the test server, with inputs") << "shared" << 1;
        QTest::newRow("a server with only a sink") << "sink only" << 0;
        QTest::newRow("no server") << "none" << 0;
    }
    void noCaptureDeviceNoRecorder()
    {
        QFETCH(QString, server);
        QFETCH(int, available);
        PrivateSoundRuntime runtime;
        QString why;
        if (server == "sink only")
            QVERIFY2(runtime.startSinkOnly(&why), qPrintable(why));
        const QProcessEnvironment env = server == "shared" ? QProcessEnvironment::systemEnvironment() : runtime.env();
        bool ok = false;
        const QString said = run(QStringLiteral(PW_RECORDER_WINDOW_PROBE), {}, &ok, env);
        QVERIFY2(ok, "the probe hung or crashed");
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("available=(\\d) button=(\\d) recorder=(\\d) ms=(\\d+)")).match(said);
        QVERIFY2(m.hasMatch(), qPrintable(said));
        QCOMPARE(m.captured(1).toInt(), available);
        QCOMPARE(m.captured(2).toInt(), available); // the button only where there is something to record from
        QCOMPARE(m.captured(3).toInt(), 0);         // not open before: shown only by the button
        QVERIFY2(m.captured(4).toInt() < 5000, qPrintable(said));
    }

    // The input goes while recording: the message, the recording stopped with
    // what came before, nothing stored after, no hang.
    void anInputUnpluggedWhileRecording()
    {
        const QString id = QString::number(QCoreApplication::applicationPid());
        const QString name = QStringLiteral("pw_rec_unplug_") + id, description = QStringLiteral("PwRecUnplug") + id;
        OwnSource source;
        QVERIFY2(source.load(name, description), "could not load a remapped source");
        QTRY_VERIFY_WITH_TIMEOUT(listed(Direction::In, name.toUtf8()) >= 0, 5000);

        VoiceRecorder& r = Windows::get<VoiceRecorder>();
        const int index = r.cboCaptureDevices->findText(description);
        QVERIFY(index >= 0);
        r.cboCaptureDevices->setCurrentIndex(index);
        click(r.cmdRecording);
        QVERIFY(r.IsRecording);
        QTRY_VERIFY_WITH_TIMEOUT(r.RecordedFrames > 0, 3000);

        QVERIFY(source.unload());
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 6000);
        QCOMPARE(messages, QStringList{QStringLiteral("The microphone was disconnected.|Pindlewick")});
        QVERIFY(!r.IsRecording && !r.tSound->IsUnavailable());
        QVERIFY(!r.cmdRecording->isChecked() && r.cmdPlayback->isEnabled());
        const qint64 frames = r.RecordedFrames;
        QTest::qWait(600);
        QCOMPARE(r.RecordedFrames, frames);

        // Recording again takes the first microphone still there, at once.
        QElapsedTimer clock;
        clock.start();
        click(r.cmdRecording);
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(r.IsRecording);
        QCOMPARE(r.cboCaptureDevices->findText(description), -1);
        click(r.cmdRecording);
        QCOMPARE(messages.size(), 1);
    }

private:
    VoiceRecorder& loopRecorder()
    {
        VoiceRecorder& r = Windows::get<VoiceRecorder>();
        r.cboCaptureDevices->setCurrentIndex(listed(Direction::In, "loop")); // listed, as the test began
        return r;
    }

    // Records 1.5 s of a 1000 Hz tone played on the sink, with silence around it.
    void recordTone(VoiceRecorder& r)
    {
        click(r.cmdRecording);
        QVERIFY(r.IsRecording);
        QTest::qWait(300);
        QTemporaryDir dir;
        QFile wavFile(dir.filePath(QStringLiteral("tone.wav")));
        QVERIFY(wavFile.open(QIODevice::WriteOnly));
        wavFile.write(tinyWav(1500, 1000));
        wavFile.close();
        QProcess paplay;
        paplay.start(QStringLiteral("paplay"), {QStringLiteral("-d"), QStringLiteral("spk"), wavFile.fileName()});
        QVERIFY(paplay.waitForStarted(3000));
        QTRY_VERIFY_WITH_TIMEOUT(paplay.state() == QProcess::NotRunning, 10000);
        QTest::qWait(400);
        click(r.cmdRecording);
        QVERIFY(!r.IsRecording);
    }

    std::unique_ptr<TestWorld> world;
    QStringList messages;
};

QTEST_MAIN(VoiceRecorderAudioTest)
#include "tst_voice_recorder_audio.moc"
