// The word-list maker's rules: the rows, the text the loader reads back word
// for word, and a save that replaces an old list whole or not at all.
#include "core/own_file_rules.h"
#include "setup/word_list_rules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace wordlist;

namespace {
QStringList readBack(const QByteArray& bytes)
{
    fields::Reader reader(fields::decodeWordFile(bytes));
    QStringList out;
    while (!reader.atEnd())
        out << reader.next();
    return out;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file below a folder with its bytes, hidden ones included.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        out.insert(QDir(folder).relativeFilePath(f), contents(f));
    }
    return out;
}

// Rows of numbered words whose pictures and recordings are small files of
// their own in `source`, each file's bytes naming the word.
Rows rowsOf(const QString& source, const QStringList& words, bool withRecordings = true)
{
    Rows rows;
    for (const QString& w : words) {
        rows.add();
        const int i = rows.size() - 1;
        rows.setWord(i, w);
        const QString picture = source + QStringLiteral("/p%1.jpg").arg(i);
        write(picture, "picture of " + w.toUtf8());
        rows.setPicture(i, picture);
        if (withRecordings) {
            const QString recording = source + QStringLiteral("/r%1.wav").arg(i);
            write(recording, "voice of " + w.toUtf8());
            rows.setRecording(i, recording);
        }
    }
    return rows;
}

QStringList nine(const QString& stem)
{
    QStringList out;
    for (int i = 0; i < 9; ++i)
        out << stem + QString::number(i);
    return out;
}
} // namespace

class WordListRulesTest : public QObject {
    Q_OBJECT
private slots:
    // What the loader's own reader makes of the text is exactly the words, in
    // the encoding the words allow.
    void theLoaderReadsBackEveryWord_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("encoding");
        const int w1252 = int(fields::Encoding::Windows1252), utf8 = int(fields::Encoding::Utf8);
        QTest::newRow("plain") << QStringList{"cat", "ice cream"} << w1252;
        QTest::newRow("commas") << QStringList{"salt, pepper", ",", "a,b,c", "x"} << w1252;
        QTest::newRow("quotes inside") << QStringList{"say \"cheese\"", "5\" nail", "it's"} << w1252;
        QTest::newRow("accents and curly quotes") << QStringList{"café", "Müller", "naïve", "don\u2019t", "€5"}
                                                  << w1252;
        QTest::newRow("Polish") << QStringList{"żółw", "jabłko", "café"} << utf8;
        // These bytes of 1252 happen to be valid UTF-8 and would read as "é".
        QTest::newRow("1252 that looks like UTF-8") << QStringList{"Ã©"} << utf8;
        QTest::newRow("Greek and emoji") << QStringList{"αβγ", "🍎"} << utf8;
    }
    void theLoaderReadsBackEveryWord()
    {
        QFETCH(QStringList, words);
        QFETCH(int, encoding);
        fields::Encoding as;
        const QByteArray text = listText(words, &as);
        QCOMPARE(int(as), encoding);
        QCOMPARE(readBack(text), words);
        fields::Encoding readAs;
        fields::decodeWordFile(text, &readAs);
        QCOMPARE(int(readAs), encoding);
    }

    void whatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("ok");
        QTest::newRow("comma") << "a, b" << true;
        QTest::newRow("quote inside") << "a \"b\"" << true;
        QTest::newRow("quote first") << "\"b\" a" << false;
        QTest::newRow("quote and comma") << "a, \"b\"" << false;
        QTest::newRow("line break") << "a\nb" << false;
    }
    void whatCannotBeWritten()
    {
        QFETCH(QString, word);
        QFETCH(bool, ok);
        QCOMPARE(writable(word), ok);
        if (ok)
            QCOMPARE(readBack(listText({word, "x"})), QStringList({word, "x"}));
        Rows rows;
        rows.add();
        rows.setWord(0, word);
        rows.setPicture(0, "p.jpg");
        QCOMPARE(blocker(rows.at(0)).isEmpty(), ok);
    }

    void rowsCountMoveAndBlock()
    {
        Rows rows;
        QCOMPARE(rows.wordsNeeded(), 9);
        for (int i = 0; i < MaxWords; ++i)
            QVERIFY(rows.add());
        QVERIFY(!rows.add()); // 101 at most
        QCOMPARE(rows.wordsNeeded(), 9); // empty rows are no words
        while (rows.size() > 10)
            rows.remove(rows.size() - 1);
        for (int i = 0; i < 8; ++i) {
            rows.setWord(i, QStringLiteral("  w%1 ").arg(i));
            rows.setPicture(i, QStringLiteral("p%1").arg(i));
        }
        QCOMPARE(rows.at(0).word, QStringLiteral("w0")); // blanks at the ends go
        QCOMPARE(rows.wordsNeeded(), 1);
        QVERIFY(!rows.canSave());
        rows.setWord(9, "last"); // a word without a picture blocks
        QCOMPARE(rows.wordsNeeded(), 0);
        QCOMPARE(rows.firstBlocked(), 9);
        rows.setPicture(9, "p9");
        QVERIFY(rows.canSave());
        QCOMPARE(rows.saved().size(), 9); // the empty row 8 is left out
        rows.setRecording(3, "r3");
        QCOMPARE(rows.silent(), 8); // the empty row is not counted

        QVERIFY(rows.move(9, 0));
        QCOMPARE(rows.at(0).word, QStringLiteral("last"));
        QCOMPARE(rows.at(1).word, QStringLiteral("w0"));
        QVERIFY(!rows.move(0, 10));
        rows.setPicture(0, QString()); // a word without a picture
        QCOMPARE(rows.firstBlocked(), 0);
        rows.setWord(0, QString());
        QCOMPARE(rows.firstBlocked(), -1); // now empty: left out
        QCOMPARE(rows.wordsNeeded(), 1);
    }

    // A list saved from nothing: the text and every numbered file, read back
    // by the loader's rules, and no working folder left behind.
    void savesANewList()
    {
        QTemporaryDir source, target;
        QStringList words = nine("w");
        words[2] = QStringLiteral("salt, pepper");
        words[5] = QStringLiteral("żółw");
        Rows rows = rowsOf(source.path(), words);
        rows.setRecording(4, QString()); // a silent word
        const SaveResult r = save(rows, target.path(), "Lesson");
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.path, target.filePath("Lesson.txt"));
        const ownfile::WordFile file = ownfile::readWordFile(r.path);
        QCOMPARE(file.entries, words);
        QCOMPARE(ownfile::refusal(file), ownfile::Refusal::None);
        for (int n = 0; n < 9; ++n) {
            QCOMPARE(contents(target.filePath(pictureName("Lesson", n))), "picture of " + words[n].toUtf8());
            if (n != 4)
                QCOMPARE(contents(target.filePath(recordingName("Lesson", n))), "voice of " + words[n].toUtf8());
        }
        QVERIFY(!QFile::exists(target.filePath("Lesson4.wav")));
        QCOMPARE(snapshot(target.path()).size(), 1 + 9 + 8);
    }

    // Saving over the list being edited, shorter and reordered: the old
    // list's pictures and recordings past the new end, and a recording whose
    // word has none now, are gone; a list whose name begins the same is untouched.
    void savesOverTheListBeingEdited()
    {
        QTemporaryDir source, target;
        QStringList twelve = nine("old");
        twelve << "old9" << "old10" << "old11";
        QVERIFY(save(rowsOf(source.path(), twelve), target.path(), "Fruit").ok);
        QVERIFY(save(rowsOf(source.path(), nine("other")), target.path(), "Fruit1").ok);
        const auto fruit1 = [&] {
            auto all = snapshot(target.path());
            for (auto it = all.begin(); it != all.end();)
                it = QRegularExpression("^Fruit1\\d\\.").match(it.key()).hasMatch() || it.key() == "Fruit1.txt"
                         ? std::next(it)
                         : all.erase(it);
            return all;
        };
        const auto before = fruit1();
        QCOMPARE(before.size(), 19);

        // The window edits from the saved list's own files.
        const Opened opened = open(target.filePath("Fruit.txt"), [](const QString&) { return QString(); },
                                   [](const QString&) { return QString(); });
        QVERIFY(opened.ok);
        Rows rows = opened.rows;
        QCOMPARE(rows.size(), 12);
        while (rows.size() > 10)
            rows.remove(rows.size() - 1);
        QVERIFY(rows.move(0, 9));
        rows.setRecording(3, QString());
        QVERIFY(foreignFiles(target.path(), "Fruit", rows.size(), target.filePath("Fruit.txt")).isEmpty());
        const SaveResult r = save(rows, target.path(), "Fruit");
        QVERIFY2(r.ok, qPrintable(r.message));

        QStringList expected = nine("old").mid(1);
        expected << "old9" << "old0";
        QCOMPARE(ownfile::readWordFile(r.path).entries, expected);
        QCOMPARE(contents(target.filePath("Fruit9.jpg")), QByteArray("picture of old0"));
        QCOMPARE(contents(target.filePath("Fruit0.wav")), QByteArray("voice of old1"));
        QVERIFY(!QFile::exists(target.filePath("Fruit3.wav")));
        // Fruit10 and Fruit11 were this list's once, and are Fruit1's 0 and 1 now: kept.
        QCOMPARE(fruit1(), before);
    }

    // A new list whose files would land on another list's: those are named,
    // so the window can ask.
    void namesAnotherListsFiles()
    {
        QTemporaryDir source, target;
        QVERIFY(save(rowsOf(source.path(), nine("a")), target.path(), "Fruit2").ok);
        QVERIFY(save(rowsOf(source.path(), nine("b")), target.path(), "Veg").ok);
        // Fruit with 21 rows writes Fruit20.jpg, which is Fruit2's picture 0.
        const QStringList clash = foreignFiles(target.path(), "Fruit", 21, QString());
        QCOMPARE(clash, QStringList({target.filePath("Fruit20.jpg"), target.filePath("Fruit20.wav")}));
        QCOMPARE(foreignFiles(target.path(), "Veg", 9, QString()).size(), 19);
        QVERIFY(foreignFiles(target.path(), "Veg", 9, target.filePath("Veg.txt")).isEmpty());
        QVERIFY(foreignFiles(target.path(), "New", 9, QString()).isEmpty());
    }

    // A rename that fails at any step, moving the old files aside or the new
    // ones in, leaves the folder exactly as it was.
    void aFailedSaveLeavesTheOldListWhole_data()
    {
        QTest::addColumn<int>("failAt");
        for (int n : {1, 5, 19, 20, 30, 38})
            QTest::newRow(qPrintable(QStringLiteral("rename %1").arg(n))) << n;
    }
    void aFailedSaveLeavesTheOldListWhole()
    {
        QFETCH(int, failAt);
        QTemporaryDir source, target;
        QVERIFY(save(rowsOf(source.path(), nine("old")), target.path(), "List").ok);
        const auto before = snapshot(target.path());
        int calls = 0;
        const Rename failing = [&](const QString& from, const QString& to) {
            return ++calls != failAt && QFile::rename(from, to);
        };
        const SaveResult r = save(rowsOf(source.path(), nine("new")), target.path(), "List", failing);
        QVERIFY(!r.ok);
        QVERIFY(r.message.contains("Nothing was changed"));
        QVERIFY(calls >= failAt); // the failure came where it was meant to
        QCOMPARE(snapshot(target.path()), before);
    }

    void aFolderThatIsNotThere()
    {
        QTemporaryDir source;
        const SaveResult r = save(rowsOf(source.path(), nine("w")), source.filePath("gone"), "List");
        QVERIFY(!r.ok);
        QVERIFY(!r.message.isEmpty());
    }

    // A list made by hand: blank entries, a missing picture, a recording the
    // checks refuse. Each shows on its row; the save drops the blank entries
    // and the refused recording, and numbers the rest from 0 without gaps.
    void opensAHandMadeListAndMendsItsNumbering()
    {
        QTemporaryDir dir;
        write(dir.filePath("Hand.txt"), "one\n\ntwo,three\n,\nfour\nfive\nsix\nseven\neight\nnine\n");
        // Entries: 0 one, 1 blank, 2 two, 3 three, 4 blank, 5 blank, 6 four ... 11 nine.
        for (int n : {0, 2, 3, 6, 7, 8, 9, 10, 11})
            write(dir.filePath(pictureName("Hand", n)), "jpg" + QByteArray::number(n));
        QFile::remove(dir.filePath("Hand7.jpg"));
        write(dir.filePath("Hand2.wav"), "bad");
        write(dir.filePath("Hand3.wav"), "good");
        const Opened o = open(
            dir.filePath("Hand.txt"),
            [](const QString& p) { return QFile::exists(p) ? QString() : QStringLiteral("The picture is missing."); },
            [](const QString& p) { return contents(p) == "bad" ? QStringLiteral("Cannot be played.") : QString(); });
        QVERIFY(o.ok);
        Rows rows = o.rows;
        QCOMPARE(rows.size(), 12);
        QVERIFY(rows.at(1).empty() && !note(rows.at(1)).isEmpty());
        QCOMPARE(blocker(rows.at(7)), QStringLiteral("The picture is missing."));
        QCOMPARE(note(rows.at(2)), QStringLiteral("Cannot be played."));
        QVERIFY(rows.at(2).recording.isEmpty());
        QCOMPARE(rows.at(3).recording, dir.filePath("Hand3.wav"));
        QCOMPARE(rows.firstBlocked(), 7);

        write(dir.filePath("new.jpg"), "new picture");
        rows.setPicture(7, dir.filePath("new.jpg"));
        const SaveResult r = save(rows, dir.path(), "Hand");
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(ownfile::readWordFile(r.path).entries,
                 QStringList({"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}));
        QCOMPARE(contents(dir.filePath("Hand1.jpg")), QByteArray("jpg2"));
        QCOMPARE(contents(dir.filePath("Hand4.jpg")), QByteArray("new picture"));
        QCOMPARE(contents(dir.filePath("Hand8.jpg")), QByteArray("jpg11"));
        QCOMPARE(contents(dir.filePath("Hand2.wav")), QByteArray("good"));
        QVERIFY(!QFile::exists(dir.filePath("Hand1.wav")) && !QFile::exists(dir.filePath("Hand3.wav")));
        for (int n : {9, 10, 11})
            QVERIFY(!QFile::exists(dir.filePath(pictureName("Hand", n))));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 1 + 9 + 1 + 1); // the text, nine pictures, one recording, new.jpg
    }
};

QTEST_GUILESS_MAIN(WordListRulesTest)
#include "tst_word_list_rules.moc"
