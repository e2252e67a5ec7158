// The start routine, the preferences store and the first-run question.
#include "core/preferences.h"
#include "core/shared.h"
#include "app/startup.h"
#include "core/ui/windows.h"
#include "menus/language_box.h"
#include "menus/menu.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "testkit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
void writePreferences(const QByteArray& text)
{
    const QString path = preferences::path();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray storedPreferences()
{
    QFile f(preferences::path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small file system of its own, mounted for the test and gone with it:
// the only honest way to meet a full disk or a read-only folder as root.
class SmallDisk {
public:
    explicit SmallDisk(unsigned long flags = 0)
    {
        ok_ = dir_.isValid()
              && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", flags, "size=64k") == 0;
        if (!ok_)
            why_ = QStringLiteral("cannot mount a small tmpfs here (%1): it needs root with CAP_SYS_ADMIN")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SmallDisk()
    {
        if (ok_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool ok() const { return ok_; }
    QString why() const { return why_; }
    QString path() const { return dir_.path(); }
    // Takes every byte left.
    void fill() const
    {
        QFile filler(dir_.filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
    QString why_;
};

// Answers the first-run question with British English and every message box
// with OK, noting what each said.
struct Answers {
    int asked = 0;
    QStringList messages;
    void install(TestWorld& world)
    {
        world.respond([this](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                messages << box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (auto* question = qobject_cast<LanguageBox*>(w)) {
                ++asked;
                click(question->Command1);
            }
        });
    }
};
} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init() { world = std::make_unique<TestWorld>(); }
    void cleanup() { world.reset(); }

    void firstRunAsksBeforeTheMenuAndTheNextStartAsksNothing()
    {
        int asked = 0;
        world->respond([&](QWidget* w) {
            ++asked;
            auto* box = qobject_cast<LanguageBox*>(w);
            QVERIFY(box);
            QVERIFY(box->windowTitle().isEmpty());
            QVERIFY(!(box->windowFlags() & Qt::WindowCloseButtonHint));
            // The menu is not on screen while the question is open.
            QVERIFY(!Windows::get<Menu>().isVisible());
            // Neither flag keeps the focus once the 20 ms timer has run.
            QVERIFY(box->Timer1->isEnabled());
            VirtualClock::advance(20);
            QVERIFY(!box->Timer1->isEnabled());
            QCOMPARE(QApplication::focusWidget() == box->Command1 || QApplication::focusWidget() == box->Command2, false);
            click(box->Command2); // American
        });
        StartRoutine(QStringLiteral("/opt/pindlewick"));
        QCOMPARE(asked, 1);
        QCOMPARE(storedPreferences(), QByteArray("UsEnglish=1\nRecorderOpen=0\n"));
        const Shared& s = shared();
        QVERIFY(s.UsEnglish);
        QVERIFY(Windows::get<Menu>().isVisible());
        QVERIFY(Windows::get<Menu>().Timer1->isEnabled());

        // The next start.
        Windows::destroyAll();
        shared() = Shared{};
        StartRoutine(QStringLiteral("/opt/pindlewick"));
        QCOMPARE(asked, 1);
        QVERIFY(shared().UsEnglish);
    }

    void storedAmericanEnglishStartsWithAmericanSoundsButBritishPictures()
    {
        writePreferences("UsEnglish=1\nRecorderOpen=1\n");
        StartRoutine(QStringLiteral("/opt/pindlewick/"));
        const Shared& s = shared();
        QCOMPARE(s.AppFolder, QStringLiteral("/opt/pindlewick/"));
        QCOMPARE(s.SoundsFolder, QStringLiteral("/opt/pindlewick/Sounds_US/"));
        QCOMPARE(s.PicturesFolder, QStringLiteral("/opt/pindlewick/Pictures/"));
        QVERIFY(s.RecorderOpen);
        // Starting values.
        QCOMPARE(s.TopicIndex, 0 - 1);
        QCOMPARE(s.InterfaceLanguage, 0);
        QVERIFY(s.TopicWords[0].isEmpty());
        QCOMPARE(s.GameSpeed, 1500);
        QCOMPARE(s.Difficulty, 2);
        QVERIFY(s.TwoPlayers && s.HideUsedWords && s.SoundEffectsOn);
        QVERIFY(!s.CapitalLetters && !s.ShowKeyboard && !s.MusicOn);
        for (PictureBox* q : Windows::get<Menu>().Quarter)
            QCOMPARE(QSize(tw::width(q), tw::height(q)), QSize(Menu::QuarterWidth, Menu::QuarterHeight));
    }

    void programFolderGetsExactlyOneSlash_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("appFolder");
        QTest::newRow("plain") << "/opt/pindlewick" << "/opt/pindlewick/";
        QTest::newRow("already ends in a slash") << "/opt/pindlewick/" << "/opt/pindlewick/";
        QTest::newRow("the root") << "/" << "/";
    }
    void programFolderGetsExactlyOneSlash()
    {
        QFETCH(QString, folder);
        QFETCH(QString, appFolder);
        QCOMPARE(withTrailingSlash(folder), appFolder);
    }

    void damagedValuesKeepTheirStartingValues_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("usEnglish");
        QTest::addColumn<bool>("recorderOpen");
        using R = preferences::ReadResult;
        QTest::newRow("both read") << QByteArray("UsEnglish=1\nRecorderOpen=1\n") << int(R::Read) << true << true;
        QTest::newRow("second damaged") << QByteArray("UsEnglish=1\nRecorderOpen=maybe\n") << int(R::ValueUnreadable) << true << false;
        QTest::newRow("first damaged, second read") << QByteArray("UsEnglish=?\nRecorderOpen=1\n") << int(R::ValueUnreadable) << false << true;
        QTest::newRow("second missing") << QByteArray("UsEnglish=1\n") << int(R::ValueUnreadable) << true << false;
        QTest::newRow("empty store") << QByteArray() << int(R::ValueUnreadable) << false << false;
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe", 3) << int(R::ValueUnreadable) << false << false;
        // Only the start of a huge file is read: the two lines are there.
        QTest::newRow("a megabyte of junk after the values")
            << QByteArray("UsEnglish=1\nRecorderOpen=1\n") + QByteArray(1 << 20, 'j') << int(R::Read) << true << true;
    }
    void damagedValuesKeepTheirStartingValues()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, result);
        QFETCH(bool, usEnglish);
        QFETCH(bool, recorderOpen);
        writePreferences(stored);
        QCOMPARE(int(preferences::read()), result);
        QCOMPARE(shared().UsEnglish, usEnglish);
        QCOMPARE(shared().RecorderOpen, recorderOpen);
    }

    // Large windows are a third line, there only while on: a store of an
    // earlier version reads as before, and reads ours the same.
    void largeWindowsAreAnOptionalThirdLine_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("large");
        QTest::addColumn<QByteArray>("writtenBack");
        const QByteArray two = "UsEnglish=1\nRecorderOpen=0\n";
        QTest::newRow("an earlier store") << two << false << two;
        QTest::newRow("on") << two + "LargeWindows=1\n" << true << two + "LargeWindows=1\n";
        QTest::newRow("off") << two + "LargeWindows=0\n" << false << two;
        QTest::newRow("damaged") << two + "LargeWindows=huge\n" << false << two;
        QTest::newRow("on, after a damaged value")
            << QByteArray("UsEnglish=1\nRecorderOpen=?\nLargeWindows=1\n") << true << two + "LargeWindows=1\n";
    }
    void largeWindowsAreAnOptionalThirdLine()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, large);
        QFETCH(QByteArray, writtenBack);
        preferences::setLargeWindows(!large);
        writePreferences(stored);
        const preferences::ReadResult result = preferences::read();
        QCOMPARE(preferences::largeWindows(), large);
        QCOMPARE(result == preferences::ReadResult::Read, !stored.contains('?'));
        QVERIFY(shared().UsEnglish);
        QVERIFY(preferences::write());
        QCOMPARE(storedPreferences(), writtenBack);
    }

    // The menu's "Large windows" is kept at once, for the next start.
    void theMenuKeepsLargeWindows()
    {
        writePreferences("UsEnglish=1\nRecorderOpen=1\n");
        QCOMPARE(preferences::read(), preferences::ReadResult::Read);
        Menu& menu = Windows::get<Menu>();
        menu.setLargeWindows(true);
        QCOMPARE(storedPreferences(), QByteArray("UsEnglish=1\nRecorderOpen=1\nLargeWindows=1\n"));
        menu.setLargeWindows(false);
        QCOMPARE(storedPreferences(), QByteArray("UsEnglish=1\nRecorderOpen=1\n"));
        QVERIFY(!preferences::largeWindows());
    }

    // From the keyboard: the Menu key opens it with "Large windows" already
    // chosen, so Enter takes it.
    void theMenuKeyThenEnterTakesLargeWindows()
    {
        writePreferences("UsEnglish=1\nRecorderOpen=1\n");
        QCOMPARE(preferences::read(), preferences::ReadResult::Read);
        Menu& menu = Windows::get<Menu>();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QString offered;
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            offered = popup->activeAction() ? popup->activeAction()->text() : QString();
            QTest::keyClick(popup, Qt::Key_Return);
            if (popup->isVisible())
                popup->close(); // Enter took nothing
        });
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(10, 10), menu.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&menu, &key);
        QCOMPARE(offered, QStringLiteral("Large windows"));
        QVERIFY(preferences::largeWindows());
        QCOMPARE(storedPreferences(), QByteArray("UsEnglish=1\nRecorderOpen=1\nLargeWindows=1\n"));
    }

    void aDamagedStoreAsksNothing()
    {
        writePreferences("garbage");
        int asked = 0;
        world->respond([&](QWidget* w) {
            ++asked;
            w->hide();
        });
        StartRoutine(QStringLiteral("/opt/pindlewick"));
        QCOMPARE(asked, 0);
        QVERIFY(!shared().UsEnglish);
    }

    // A folder that cannot take the store: the answer to the first-run
    // question could not be kept, so instead of asking it at every start
    // the program says once why it forgets, and starts in British English.
    void aStoreThatCannotBeWrittenIsToldInsteadOfTheQuestion_data()
    {
        QTest::addColumn<bool>("readOnlyMount");
        QTest::newRow("the folder's place taken by a file") << false;
        QTest::newRow("a read-only file system") << true;
    }
    void aStoreThatCannotBeWrittenIsToldInsteadOfTheQuestion()
    {
        QFETCH(bool, readOnlyMount);
        QTemporaryDir dir;
        std::unique_ptr<SmallDisk> disk;
        QString config = dir.filePath("config");
        if (readOnlyMount) {
            disk = std::make_unique<SmallDisk>(MS_RDONLY);
            if (!disk->ok())
                QSKIP(qPrintable(disk->why()));
            config = disk->path();
        } else {
            QFile blocker(config);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        QCOMPARE(preferences::read(), preferences::ReadResult::CannotOpen);
        QVERIFY(!preferences::writable());

        Answers answers;
        answers.install(*world);
        for (int start = 1; start <= 2; ++start) {
            Windows::destroyAll();
            shared() = Shared{};
            StartRoutine(QStringLiteral("/opt/pindlewick"));
            QCOMPARE(answers.asked, 0);
            QCOMPARE(answers.messages.size(), start); // once in each run
            QVERIFY2(answers.messages.last().startsWith("  Settings cannot be saved in " + QFileInfo(preferences::path()).absolutePath() + " ("),
                     qPrintable(answers.messages.last()));
            QVERIFY(Windows::get<Menu>().isVisible());
            QVERIFY(!shared().UsEnglish);
        }
        QCOMPARE(world->beeps, 2);
    }

    // A full disk: switching the variant cannot be stored. The old store
    // stays whole (Qt's QSaveFile alone put an empty file in its place), and
    // the user is told once, not at every click.
    void aFullDiskKeepsTheStoreWholeAndIsToldOnce()
    {
        SmallDisk disk;
        if (!disk.ok())
            QSKIP(qPrintable(disk.why()));
        qputenv("XDG_CONFIG_HOME", disk.path().toUtf8());
        writePreferences("UsEnglish=1\nRecorderOpen=0\n");
        Answers answers;
        answers.install(*world);
        StartRoutine(QStringLiteral("/opt/pindlewick"));
        QVERIFY(shared().UsEnglish);
        QVERIFY(answers.messages.isEmpty());

        disk.fill();
        // The flags clicked, British, American, British.
        for (const bool us : {false, true, false}) {
            shared().UsEnglish = us;
            QVERIFY(!preferences::write());
        }
        QCOMPARE(storedPreferences(), QByteArray("UsEnglish=1\nRecorderOpen=0\n"));
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages[0].contains("No space left on device"), qPrintable(answers.messages[0]));
        QCOMPARE(answers.asked, 0);
        QVERIFY(!shared().UsEnglish); // the choice holds for this run
        // No half-written file is left beside the store.
        QCOMPARE(QDir(QFileInfo(preferences::path()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"preferences"});
    }

    // A pipe where the store belongs: reading it would wait for a writer
    // before any window is up. It counts as no store: the question is asked
    // and the answer replaces the pipe.
    void aPipeInPlaceOfTheStoreIsNotRead()
    {
        const QString path = preferences::path();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Should the program wait on the pipe after all, this releases it.
        std::thread release([path] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
        QElapsedTimer t;
        t.start();
        int asked = 0;
        world->respond([&](QWidget* w) {
            ++asked;
            click(qobject_cast<LanguageBox*>(w)->Command2);
        });
        StartRoutine(QStringLiteral("/opt/pindlewick"));
        const qint64 took = t.elapsed();
        release.join();
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("start took %1 ms").arg(took)));
        QCOMPARE(asked, 1);
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(storedPreferences(), QByteArray("UsEnglish=1\nRecorderOpen=0\n"));
    }

    void theQuestionCannotBeLeftWithoutAFlag()
    {
        LanguageBox& box = Windows::get<LanguageBox>();
        box.show();
        QVERIFY(!box.close());
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(box.isVisible());
        click(box.Command1);
        QVERIFY(box.isHidden());
        QVERIFY(!shared().UsEnglish);
    }

private:
    std::unique_ptr<TestWorld> world;
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
