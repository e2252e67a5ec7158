// An own word file whose recordings come in every WAV encoding a recorder
// writes, made with sox: each is heard on a real sound server's sink when
// its word is shown in the word viewer and again when the word is clicked.
#include "audio_probe.h"
#include "core/ui/own_file_loader.h"
#include "core/shared.h"
#include "core/ui/windows.h"
#include "fixtures.h"
#include "games/topic/snap.h"
#include "menus/menu.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "testkit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class ViewerAudioTest : public QObject {
    Q_OBJECT
private:
    AudioTestServer server;

private slots:
    void initTestCase()
    {
        QString why;
        if (!server.start(&why))
            PW_REQUIRE_OR_SKIP(qPrintable("no sound server: " + why));
    }

    void everyWavEncodingIsHeardFromTheViewer()
    {
        TestWorld world;
        FakeAppFolder app;
        app.setAsProgramFolder();
        const std::vector<WavEncoding>& encodings = everyWavEncoding();
        QCOMPARE(int(encodings.size()), 9); // one word each
        constexpr int ToneMs = 400;
        std::vector<double> frequencies;
        QByteArray words;
        for (int n = 0; n < 9; ++n) {
            frequencies.push_back(500 + 140 * n);
            words += QByteArray(encodings[n].name) + "\r\n";
            app.write(QStringLiteral("mine/codecs%1.jpg").arg(n), fixture::jpeg());
            QString why;
            QVERIFY2(soxTone(app.path() + QStringLiteral("mine/codecs%1.wav").arg(n), encodings[n].soxArgs, ToneMs,
                             frequencies.back(), 22050, &why),
                     qPrintable(why));
        }
        app.write("mine/codecs.txt", words);

        // The words in file order, as the topic chooser loads them.
        Shared& s = shared();
        std::vector<double> draws;
        for (int n = 0; n < 9; ++n)
            draws.push_back((n + 0.5) / 9);
        Random::setSequence(draws);
        s.WordFilePath = app.path() + "mine/codecs.txt";
        QVERIFY(ownfile::loadOwnFile());
        s.PlayerOneName = "Ann";
        s.PlayerTwoName = "Bob";
        s.PlayerOneKey = 'A';
        s.PlayerTwoKey = 'L';
        Windows::get<Menu>().show();
        click(Windows::get<Menu>().SelectGame[0]);
        Snap& w = Windows::get<Snap>();
        VirtualClock::advance(w.layout().openingMs + 500);
        QVERIFY(w.Command6->isVisible());

        SoundPlayer::install(nullptr); // the program's own player, heard on the sink
        Hum hum(app.path());
        MonitorRecording rec;
        QVERIFY(rec.start());
        QTest::qWait(500);
        for (int n = 0; n < 9; ++n) {
            click(n == 0 ? w.Command6 : w.Command9); // the viewer shows the word and plays it
            QCOMPARE(w.ViewerWord->text(), QString::fromUtf8(encodings[n].name));
            QTest::qWait(ToneMs + 300);
            QTest::mouseClick(w.ViewerWord, Qt::LeftButton); // and plays it again
            QTest::qWait(ToneMs + 300);
        }
        const QString timeline = tones::timeline(rec.stop(), frequencies);

        static const char marks[] = "012345678";
        qsizetype at = 0;
        for (int n = 0; n < 9; ++n) {
            const QChar mark = QChar::fromLatin1(marks[n]);
            const qsizetype first = timeline.indexOf(mark, at);
            QVERIFY2(first >= 0, qPrintable(QStringLiteral("%1 not heard: %2").arg(encodings[n].name, timeline)));
            // Twice 400 ms are sixteen blocks of 50 ms: more than one playing's worth.
            const qsizetype heard = timeline.count(mark);
            QVERIFY2(heard >= 12, qPrintable(QStringLiteral("%1 heard for %2 blocks: %3")
                                                 .arg(encodings[n].name).arg(heard).arg(timeline)));
            at = first;
        }
    }
};

QTEST_MAIN(ViewerAudioTest)
#include "tst_viewer_audio.moc"
