// The word-list maker as a teacher uses it: a list made from pictures of
// five formats and sizes, words with commas, quotes, accents and Polish
// letters, and recordings; saved, read back by the loader's rules, and
// passed by the program's own checker with status 0. A hand-made list shows
// its faults on their rows.
#include "../support/testkit.h"
#include "core/own_file_rules.h"
#include "core/shared.h"
#include "core/ui/windows.h"
#include "platform/file_dialog.h"
#include "platform/picture.h"
#include "setup/word_list_maker.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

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

private:
    std::unique_ptr<TestWorld> world;
    QStringList messages;
};

QTEST_MAIN(WordListMakerTest)
#include "tst_word_list_maker.moc"
