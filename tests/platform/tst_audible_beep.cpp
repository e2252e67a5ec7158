// The program's beep is heard: a message box (or any refusal) plays the
// generated beep through the real sound player onto a real sound server's
// sink, in either English variant, whatever the effects option says.
#include "audio_probe.h"
#include "testkit.h"

#include "core/shared.h"
#include "core/variant.h"
#include "core/ui/sounds.h"
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

class AudibleBeepTest : public QObject {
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

    void aMessageBoxBeepIsHeardOnTheSink_data()
    {
        QTest::addColumn<bool>("american");
        QTest::addColumn<bool>("effectsOn");
        QTest::newRow("British, effects off") << false << false;
        QTest::newRow("American, effects on") << true << true;
    }

    void aMessageBoxBeepIsHeardOnTheSink()
    {
        QFETCH(bool, american);
        QFETCH(bool, effectsOn);
        TestWorld world;
        // The real player and the real beep, not the test's counters.
        SoundPlayer::install(nullptr);
        ui::setBeepHook(nullptr);
        FakeAppFolder app;
        // The beep the build made, in the sound folder of the variant in use only.
        const QString folder = american ? QStringLiteral("Sounds_US/") : QStringLiteral("Sounds/");
        QVERIFY2(app.copyFromBuild(folder + sounds::Beep), "the build wrote no beep");
        app.setAsProgramFolder();
        shared().UsEnglish = american;
        variant::applyFolders();
        shared().SoundEffectsOn = effectsOn;
        useBeepSound();

        bool shown = false;
        world.respond([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                shown = true;
                box->button(QMessageBox::Ok)->click();
            }
        });
        Hum hum(app.path());
        MonitorRecording rec;
        QVERIFY(rec.start());
        QTest::qWait(500);
        ui::messageBox(QStringLiteral(" A message "));
        QTest::qWait(800);
        const QString timeline = tones::timeline(rec.stop(), {880});

        QVERIFY(shown);
        // A short beep: 880 Hz for at least 100 ms, and not for a second.
        QVERIFY2(timeline.count('0') >= 2, qPrintable(timeline));
        QVERIFY2(timeline.count('0') <= 8, qPrintable(timeline));
    }
};

QTEST_MAIN(AudibleBeepTest)
#include "tst_audible_beep.moc"
