// The word-list maker as a teacher uses it: a list made from pictures of
// five formats and sizes, words with commas, quotes, accents and Polish
// letters, and recordings; saved, read back by the loader's rules, and
// passed by the program's own checker with status 0. A hand-made list shows
// its faults on their rows. Every control is reached by Tab and a list is
// made and saved by keys alone; recording allocates nothing per buffer.
#include "../recorder/alloc_counter.h"
#include "../support/testkit.h"
#include "core/own_file_rules.h"
#include "core/shared.h"
#include "core/ui/windows.h"
#include "platform/file_dialog.h"
#include "platform/picture.h"
#include "setup/word_list_maker.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QScopeGuard>
#include <QProcess>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace {
QString pictureFile(const QTemporaryDir& dir, const QString& name, QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QPainter(&image).fillRect(QRect(QPoint(0, 0), size / 2), Qt::yellow);
    const QString path = dir.filePath(name);
    if (QByteArray(format) == "GIF") {
        // Qt reads GIF but cannot write it.
        const QString png = path + QStringLiteral(".png");
        image.save(png, "PNG");
        if (QProcess::execute(QStringLiteral("convert"), {png, path}) != 0)
            return {};
        return path;
    }
    return image.save(path, format) ? path : QString();
}

// 16-bit stereo at 44100 frames a second: silence, a 440 Hz tone, silence.
QByteArray voice(int silentMs, int toneMs)
{
    const int rate = WordListMaker::Rate, silent = rate * silentMs / 1000, tone = rate * toneMs / 1000;
    QByteArray pcm(qsizetype(2 * silent + tone) * 4, '\0');
    for (int i = 0; i < tone; ++i) {
        const auto v = qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
        qToLittleEndian(v, pcm.data() + qsizetype(silent + i) * 4);
        qToLittleEndian(v, pcm.data() + qsizetype(silent + i) * 4 + 2);
    }
    return pcm;
}

void deliver() { QCoreApplication::sendPostedEvents(); }

// The device hears the sound a buffer at a time, as a microphone sends it.
void hear(SimulatedDevice* in, const QByteArray& sound)
{
    constexpr qsizetype chunk = 4096;
    for (qsizetype at = 0; at < sound.size(); at += chunk) {
        in->hear(sound.mid(at, chunk));
        deliver();
    }
}

QWidget* focused() { return QApplication::focusWidget(); }
// Keys as a user gives them: the program has its turn between two.
void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(focused(), k, m);
    QCoreApplication::processEvents();
}
void type(const QString& text)
{
    for (QChar c : text) {
        QTest::keyClick(focused(), c.toLatin1());
        QCoreApplication::processEvents();
    }
}
} // namespace

class WordListMakerTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        world = std::make_unique<TestWorld>();
        WordListMaker::useSystem(&world->soundDevices);
        messages.clear();
        world->respond([this](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                messages << box->text();
                box->button(box->buttons().contains(box->button(QMessageBox::Yes)) ? QMessageBox::Yes
                                                                                    : QMessageBox::Ok)
                    ->click();
            }
        });
    }
    void cleanup() { world.reset(); }

    void makesAListTheCheckerPasses()
    {
        QTemporaryDir media, target;
        struct Shape {
            const char* format;
            QSize size;
        };
        // A 6000 x 4000 photo among them: the window answers while it is converted.
        const Shape shapes[] = {{"JPEG", {6000, 4000}}, {"PNG", {100, 300}}, {"GIF", {250, 180}},
                                {"BMP", {40, 20}},      {"WEBP", {800, 600}}};
        QStringList pictures;
        for (const Shape& s : shapes) {
            const QString p = pictureFile(media, QStringLiteral("p%1.%2").arg(pictures.size()).arg(QString(s.format).toLower()),
                                          s.size, s.format);
            QVERIFY2(!p.isEmpty(), s.format);
            pictures << p;
        }
        const QStringList words = {"salt, pepper", "say \"cheese\"", "café", "Müller", "żółw",
                                   "jabłko",       "don’t",          "tree", "ice cream"};
        const QString wav = media.filePath("tone.wav");
        QFile f(wav);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tinyWav(300));
        f.close();

        WordListMaker& m = Windows::get<WordListMaker>();
        m.show();
        QCOMPARE(m.rows().wordsNeeded(), 9);
        QSignalSpy ready(&m, &WordListMaker::pictureReady);
        QElapsedTimer clock;
        clock.start();
        for (int r = 0; r < 9; ++r) {
            m.Table->item(r, 1)->setText(words[r]);
            m.choosePicture(r, pictures[r % pictures.size()]);
        }
        const qint64 handedOver = clock.elapsed();
        QVERIFY2(handedOver < 500, qPrintable(QString::number(handedOver))); // none decoded on the UI thread
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 9, 30000);
        QVERIFY(!m.converting());
        for (int r = 0; r < 9; ++r) {
            m.Table->setCurrentCell(r, 1);
            ui::setFileDialogResponder([&](const QString&, const QString&, const QString&) { return wav; });
            QTest::mouseClick(m.cmdSoundFile, Qt::LeftButton);
        }
        ui::setFileDialogResponder({});
        QCOMPARE(world->sound.played.size(), 9); // each heard as it was chosen
        QVERIFY(m.rows().canSave());
        QVERIFY(m.changed());

        QVERIFY(m.saveListAs(target.filePath("Lesson")));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY(!m.changed());
        QCOMPARE(m.Status->text(), QStringLiteral("9 words, all saved."));
        const QString list = target.filePath("Lesson.txt");
        QCOMPARE(m.listPath(), list);
        QCOMPARE(ownfile::readWordFile(list).entries, words);
        for (int n = 0; n < 9; ++n) {
            const QImage saved = picture::load(target.filePath(QStringLiteral("Lesson%1.jpg").arg(n)));
            QCOMPARE(saved.size(), QSize(250, 180));
        }
        // The PNG was three times as high as wide: fitted whole, white at the sides.
        const QImage tall = picture::load(target.filePath("Lesson1.jpg"));
        QVERIFY(qGray(tall.pixel(5, 90)) > 240 && qGray(tall.pixel(244, 90)) > 240);
        QVERIFY(qGray(tall.pixel(125, 150)) < 200);
        for (int n = 0; n < 9; ++n)
            QVERIFY(QFile::exists(target.filePath(QStringLiteral("Lesson%1.wav").arg(n))));

        QProcess check;
        check.start(qEnvironmentVariable("PW_APP_DIR") + QStringLiteral("/pindlewick"), {"--check", list});
        QVERIFY(check.waitForFinished(30000));
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput() + check.readAllStandardError());

        // Reopened, a word added and saved again.
        QVERIFY(m.openList(list));
        QCOMPARE(m.rows().size(), 9);
        QTest::mouseClick(m.cmdAdd, Qt::LeftButton);
        m.Table->item(9, 1)->setText("tenth");
        m.choosePicture(9, pictures[1]);
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 10, 30000);
        QVERIFY(m.saveList());
        QCOMPARE(ownfile::readWordFile(list).entries, QStringList(words) << "tenth");
        QVERIFY(QFile::exists(target.filePath("Lesson9.jpg")));
        m.hide();
    }

    void aHandMadeListShowsItsFaultsOnTheirRows()
    {
        QTemporaryDir dir;
        QFile text(dir.filePath("Hand.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("one\n\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\n");
        text.close();
        QImage image(250, 180, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int n : {0, 3, 4, 5, 6, 7, 8, 9})
            QVERIFY(image.save(dir.filePath(QStringLiteral("Hand%1.jpg").arg(n)), "JPEG"));
        QFile bad(dir.filePath("Hand3.wav"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("RIFF junk that no player plays");
        bad.close();

        WordListMaker& m = Windows::get<WordListMaker>();
        QVERIFY(m.openList(text.fileName()));
        QCOMPARE(m.rows().size(), 10);
        const auto noteOf = [&](int r) { return m.Table->item(r, 4)->text(); };
        QVERIFY(noteOf(1).contains("blank entry"));
        QCOMPARE(noteOf(2), QStringLiteral("The picture is missing."));
        QVERIFY(noteOf(3).contains("cannot be played"));
        QVERIFY(noteOf(0).isEmpty());
        QVERIFY(!m.saveList()); // the missing picture stops it, with a message on the row
        QCOMPARE(messages.size(), 1);
        QCOMPARE(m.currentRow(), 2);

        // Unsaved changes are asked about when leaving.
        QTest::mouseClick(m.cmdRemove, Qt::LeftButton);
        QVERIFY(m.changed());
        messages.clear();
        world->respond([this](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                messages << box->text();
                box->button(QMessageBox::Cancel)->click();
            }
        });
        m.show();
        QTest::keyClick(&m, Qt::Key_Escape);
        QCOMPARE(messages.size(), 1);
        QVERIFY(m.isVisible()); // cancelled: still there, changes kept
        QVERIFY(m.changed());
        m.hide();
    }

    // A list made, recorded and saved without the mouse; every control on the
    // way round by Tab, in the order they stand; Escape while typing a word
    // drops the typing, not the window; Enter on "Play list" hands it over.
    void madeAndSavedByKeysAlone()
    {
        world->soundDevices.inputs = {{"Sim Microphone", "sim-mic"}};
        QTemporaryDir dir;
        const QString picture = dir.filePath("p.bmp"), wav = dir.filePath("w.wav");
        QFile p(picture), w(wav);
        QVERIFY(p.open(QIODevice::WriteOnly) && w.open(QIODevice::WriteOnly));
        p.write(::pictureFile(320, 240, Qt::blue, "BMP"));
        w.write(tinyWav(300));
        p.close();
        w.close();
        // A home without Pictures, Music or Documents folders.
        QTemporaryDir home;
        const QByteArray realHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto restoreHome = qScopeGuard([&] { qputenv("HOME", realHome); });
        QStringList missingFolders; // a dialog would offer the missing folder's name as the file's
        ui::setFileDialogResponder([&](const QString& title, const QString& folder, const QString&) {
            if (!QFileInfo(folder).isDir())
                missingFolders << title + ": " + folder;
            if (title == "Picture")
                return picture;
            if (title == "Recording")
                return wav;
            return title == "Save as" ? dir.filePath("Keys") : QString();
        });
        const QStringList words = {"ant", "bee", "cat", "dog", "eel", "fox", "gnu", "hen", "ibis"};
        QStringList chain, backwards;
        QString handed;
        bool escapeKept = false;
        world->respond([&](QWidget* shown) {
            if (auto* box = qobject_cast<QMessageBox*>(shown)) {
                messages << box->text();
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            auto* m = qobject_cast<WordListMaker*>(shown);
            if (!m)
                return;
            shown->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(shown));
            QSignalSpy ready(m, &WordListMaker::pictureReady);
            QCOMPARE(focused(), m->Table);
            for (int r = 0; r < 9; ++r) {
                QCOMPARE(m->currentRow(), r);
                type(words[r]);
                key(Qt::Key_Return);
                QVERIFY(tabTo(m->cmdPicture));
                key(r % 2 ? Qt::Key_Space : Qt::Key_Return);
                if (r == 0) { // recorded, the rest from a file
                    QVERIFY(tabTo(m->cmdRecord));
                    key(Qt::Key_Space);
                    QVERIFY(m->recording());
                    hear(world->soundDevices.last(wave::Direction::In), voice(400, 500));
                    key(Qt::Key_Space);
                    QVERIFY(!m->recording());
                } else {
                    QVERIFY(tabTo(m->cmdSoundFile));
                    key(Qt::Key_Return);
                }
                QVERIFY(tabTo(m->Table));
                if (r < 8)
                    key(Qt::Key_Down);
            }
            QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 9, 10000);
            QVERIFY2(m->rows().canSave(), qPrintable(m->Status->text()));
            QVERIFY(tabTo(m->cmdSave));
            key(Qt::Key_Return);
            QVERIFY(!m->changed());

            // A middle row chosen, so that every button can be used.
            QVERIFY(tabTo(m->Table));
            key(Qt::Key_Up);
            do {
                chain << focused()->objectName();
                key(Qt::Key_Tab);
            } while (focused() != m->Table && chain.size() < 30);
            do {
                backwards.prepend(focused()->objectName());
                key(Qt::Key_Backtab, Qt::ShiftModifier);
            } while (focused() != m->Table && backwards.size() < 30);

            // F2 opens the word for typing; Escape drops what was typed there.
            key(Qt::Key_F2);
            type("zzz");
            key(Qt::Key_Escape);
            escapeKept = m->isVisible() && m->rows().at(7).word == "hen" && !m->changed();
            QVERIFY(tabTo(m->cmdPlayList));
            key(Qt::Key_Return);
        });
        handed = WordListMaker::make(true);

        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        const QStringList layoutOrder = {"Table",      "cmdAdd",        "cmdRemove",   "cmdUp",   "cmdDown",
                                         "cmdPicture", "cmdRecord",     "cmdPlay",     "cmdSoundFile",
                                         "cmdNoSound", "cboMicrophone", "cmdPlayList", "cmdClose", "cmdNew",
                                         "cmdOpen",    "cmdSave",       "cmdSaveAs"};
        QCOMPARE(chain, layoutOrder);
        QCOMPARE(backwards, QStringList(layoutOrder.mid(1)) << "Table");
        QVERIFY(escapeKept);
        QVERIFY2(missingFolders.isEmpty(), qPrintable(missingFolders.join('\n')));
        QCOMPARE(handed, dir.filePath("Keys.txt"));
        QCOMPARE(ownfile::readWordFile(handed).entries, words);
        for (int n = 0; n < 9; ++n)
            QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Keys%1.wav").arg(n))));
        ui::setFileDialogResponder({});
    }

    // Once the store has room (a second recording reuses the first one's
    // memory), a captured buffer costs no allocation: stored by copying into
    // the store, its loudest sample kept for the meter's next tick.
    void recordingAllocatesNothingPerBuffer()
    {
        world->soundDevices.inputs = {{"Sim Microphone", "sim-mic"}};
        WordListMaker& m = Windows::get<WordListMaker>();
        m.Table->setCurrentCell(0, 1);
        const QByteArray sound = voice(0, 3000);
        click(m.cmdRecord);
        SimulatedDevice* in = world->soundDevices.last(wave::Direction::In);
        hear(in, sound);
        click(m.cmdRecord);
        QVERIFY(!m.rows().at(0).recording.isEmpty());

        click(m.cmdRecord);
        in = world->soundDevices.last(wave::Direction::In);
        const QByteArray buffer = sound.left(4096);
        for (int i = 0; i < 20; ++i) { // warming up: Qt's event queue reaches its working size
            in->hear(buffer);
            deliver();
        }
        alloc_counter::watchThisThread();
        const long before = alloc_counter::mallocCalls();
        for (int i = 0; i < 60; ++i) { // 2.8 s, some 14 buffers
            in->hear(buffer);
            deliver();
        }
        QCOMPARE(alloc_counter::mallocCalls() - before, 0L);
        QVERIFY(m.recording());
        click(m.cmdRecord);
        QVERIFY(messages.isEmpty());
    }

private:
    std::unique_ptr<TestWorld> world;
    QStringList messages;
};

QTEST_MAIN(WordListMakerTest)
#include "tst_word_list_maker.moc"
