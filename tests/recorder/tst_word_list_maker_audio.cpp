// The word-list maker records a word through the real sound server (see
// loopback.h): a tone played on the sink, with silence before and after it,
// is found in the WAV file of the saved list with the silence trimmed away.
#include "audio_probe.h"
#include "core/ui/windows.h"
#include "loopback.h"
#include "platform/sound_file.h"
#include "setup/word_list_maker.h"
#include "testkit.h"

#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace loopback;

class WordListMakerAudioTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!serverRunning())
            PW_REQUIRE_OR_SKIP("no audio server");
        if (listed(wave::Direction::In, "loop") < 0)
            PW_REQUIRE_OR_SKIP(qPrintable(QStringLiteral("no input named loop; load it with: %1").arg(LoopLine)));
    }

    void init()
    {
        world = std::make_unique<TestWorld>();
        WordListMaker::useSystem(nullptr); // the system's own devices
        messages.clear();
        // Notes every box; a question is answered Yes.
        world->respond([this](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                messages << box->text();
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                (yes ? yes : box->button(QMessageBox::Ok))->click();
            }
        });
    }
    void cleanup() { world.reset(); }

    void aToneRecordedIsSavedTrimmed()
    {
        QTemporaryDir dir;
        WordListMaker& m = Windows::get<WordListMaker>();
        m.show();
        const int loop = listed(wave::Direction::In, "loop");
        QVERIFY(loop >= 0 && loop < m.cboMicrophone->count());
        m.cboMicrophone->setCurrentIndex(loop);

        const QString picture = dir.filePath(QStringLiteral("p.png"));
        QFile pic(picture);
        QVERIFY(pic.open(QIODevice::WriteOnly));
        pic.write(pictureFile(300, 200, Qt::red, "PNG"));
        pic.close();
        QSignalSpy ready(&m, &WordListMaker::pictureReady);
        for (int r = 0; r < 9; ++r) {
            m.Table->item(r, 1)->setText(QStringLiteral("word%1").arg(r));
            m.choosePicture(r, picture);
        }
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 9, 20000);

        // 300 ms of silence, 1.5 s of a 1000 Hz tone, 600 ms of silence.
        const QString tone = dir.filePath(QStringLiteral("tone.wav"));
        QFile wav(tone);
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write(tinyWav(1500, 1000));
        wav.close();
        m.Table->setCurrentCell(4, 1);
        QSignalSpy stored(&m, &WordListMaker::recordingStored);
        click(m.cmdRecord);
        QVERIFY(m.recording());
        QTest::qWait(300);
        QProcess paplay;
        paplay.start(QStringLiteral("paplay"), {QStringLiteral("-d"), QStringLiteral("spk"), tone});
        QVERIFY(paplay.waitForStarted(3000));
        QTRY_VERIFY_WITH_TIMEOUT(paplay.state() == QProcess::NotRunning, 10000);
        QTest::qWait(600);
        click(m.cmdRecord);
        QVERIFY(!m.recording());
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().first().toInt(), 4);
        // Heard back at once.
        QCOMPARE(world->sound.played.last(), m.rows().at(4).recording);

        QVERIFY(m.saveListAs(dir.filePath(QStringLiteral("Tone"))));
        QCOMPARE(messages, QStringList{QStringLiteral(
                               "8 words have no recording: they will be silent in the games. Save all the same?")});
        QFile saved(dir.filePath(QStringLiteral("Tone4.wav")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const std::optional<soundfile::Pcm> pcm = soundfile::decode(saved.readAll());
        QVERIFY(pcm && pcm->sample == soundfile::Sample::Int16);
        QCOMPARE(pcm->sampleRate, WordListMaker::Rate);
        QCOMPARE(pcm->channels, WordListMaker::Channels);
        const QString line = timeline(pcm->data, pcm->channels, pcm->sampleRate, 1000);
        // One character per 50 ms: the tone whole (30 blocks), 100 ms kept
        // before it and 200 ms after it, where 300 ms and more were recorded.
        QVERIFY2(line.count('T') >= 27 && line.count('T') <= 32, qPrintable(line));
        const qsizetype first = line.indexOf('T'), after = line.size() - 1 - line.lastIndexOf('T');
        QVERIFY2(first >= 1 && first <= 3, qPrintable(line));
        QVERIFY2(after >= 2 && after <= 5, qPrintable(line));
        QVERIFY2(line.mid(first, line.lastIndexOf('T') - first + 1).count('.') <= 1, qPrintable(line));
        // The other words have no recording.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Tone0.wav"))));
        m.hide();
    }

private:
    std::unique_ptr<TestWorld> world;
    QStringList messages;
};

QTEST_MAIN(WordListMakerAudioTest)
#include "tst_word_list_maker_audio.moc"
