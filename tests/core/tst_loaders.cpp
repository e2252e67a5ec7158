// The topic loader and the own-word-file loader against small fixtures, the
// menu's variant switch reloading the kept topic, and every built-in topic of
// the generated data (skipped when the data has not been generated).
#include "fixtures.h"

#include "../support/testkit.h"
#include "core/catalogue.h"
#include "core/ui/dummy.h"
#include "core/ui/own_file_loader.h"
#include "core/own_file_rules.h"
#include "core/shared.h"
#include "core/ui/topic_loader.h"
#include "core/ui/windows.h"
#include "menus/menu.h"
#include "platform/controls.h"
#include "platform/random.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>
#include <set>

using fixture::Topic;

namespace {
// Every message the loaders show ends with this suffix, so expected messages are built as the
// message constant plus Title.
const QString Title = QStringLiteral("|Pindlewick");

// A British list in which "Zoo (1)" stands after both longer topics.
QList<Topic> britishTopics()
{
    // The records differ in length (12, 10, 9, 9 words), so finding a later key means stepping
    // over whole records of other sizes. Two keys differ from their folder names.
    return {
        {"Months", "Months", fixture::words("month", 12)},
        {"Numbers 10-19", "Numbers2", fixture::words("number", 10)},
        {"Zoo (1)", "Zoo1", fixture::words("zoo", 9)},
        {"Birds", "Birds", fixture::words("bird", 9)},
    };
}

// Writes the word list and, under "Pictures", one picture per word for each topic's folder.
void writeBritish(FakeAppFolder& app)
{
    app.write("Words_UK.txt", fixture::wordList(britishTopics()));
    for (const Topic& t : britishTopics())
        fixture::pictures(app, "Pictures", t.folder, int(t.words.size()));
}

// n own entries "word0".."word<n-1>", one a line, with pictures "<name><k>.jpg".
void writeOwnFile(FakeAppFolder& app, const QString& relative, int entries, int pictures)
{
    QByteArray text;
    for (int k = 0; k < entries; ++k)
        text += "word" + QByteArray::number(k) + "\r\n";
    app.write(relative, text);
    // Removing ".txt" gives the stem the pictures are named after, e.g. "mine/Garden.txt" leads to
    // "mine/Garden0.jpg".
    const QString stem = relative.chopped(4);
    for (int k = 0; k < pictures; ++k)
        app.write(stem + QString::number(k) + ".jpg", fixture::jpeg());
}

// Rnd() values that make Random::below(n) return the given numbers.
std::vector<double> draws(std::initializer_list<int> numbers, int n)
{
    std::vector<double> out;
    for (int r : numbers)
        out.push_back((r + 0.5) / n);
    return out;
}
} // namespace

// Tests of the built-in topic loader, the own-word-file loader and the menu's variant switch. Each
// test sets only the Shared fields it relies on.
class TstLoaders : public QObject {
    Q_OBJECT
private slots:
    void wordCountsByKey_data();
    void wordCountsByKey();
    void wordFormsFromCodes();
    void americanPictureFolders_data();
    void americanPictureFolders();
    void slotsLeftFromLongerTopic();
    void topicFaults_data();
    void topicFaults();

    void ownFileNineEntries();
    void ownFileRedrawsRepeats();
    void ownFileSizes_data();
    void ownFileSizes();
    void ownFileCommaLine();
    void ownFileMissingPicture_data();
    void ownFileMissingPicture();
    void ownFileEncodings_data();
    void ownFileEncodings();
    void ownFileUtf16_data();
    void ownFileUtf16();
    void ownFileNeverDrawsABlankEntry_data();
    void ownFileNeverDrawsABlankEntry();
    void ownFileReadingStopsAtALimit_data();
    void ownFileReadingStopsAtALimit();

    void variantSwitchReloadsKeptTopic_data();
    void variantSwitchReloadsKeptTopic();

    void generatedData_data();
    void generatedData();
};

void TstLoaders::wordCountsByKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("stem");
    // The rows reach a record at the start, one after a longer record, one after both longer
    // records, and the last.
    QTest::newRow("Months") << "Months" << 12 << "Months" << "month";
    QTest::newRow("Numbers 10-19") << "Numbers 10-19" << 10 << "Numbers2" << "number";
    QTest::newRow("after both") << "Zoo (1)" << 9 << "Zoo1" << "zoo";
    QTest::newRow("last record") << "Birds" << 9 << "Birds" << "bird";
}

void TstLoaders::wordCountsByKey()
{
    QFETCH(QString, key);
    QFETCH(int, count);
    QFETCH(QString, folder);
    QFETCH(QString, stem);
    TestWorld world;
    FakeAppFolder app;
    writeBritish(app);
    Shared& s = shared();
    s.AppFolder = app.path();
    s.CurrentTopic = key;
    // Both flags start true so the test can show that loading a built-in topic clears them.
    s.OwnFileInUse = true;
    s.SetupCancelled = true;

    QVERIFY(topics::loadTopic());
    QCOMPARE(world.beeps, 0);
    QCOMPARE(s.WordCount, count);
    QCOMPARE(s.TopicFolder, folder);
    QCOMPARE(s.WordFilePath, app.path() + "Words_UK.txt");
    QCOMPARE(s.PicturesFolder, app.path() + "Pictures/");
    for (int k = 0; k < count; ++k)
        QCOMPARE(s.TopicWords[k], stem + QString::number(k));
    // The scratch path is left at the last picture tried, e.g. for Months:
    // "Pictures/Months/Months11.jpg".
    QCOMPARE(s.ScratchPath, app.path() + "Pictures/" + folder + "/" + folder + QString::number(count - 1) + ".jpg");
    QVERIFY(!s.OwnFileInUse);
    QVERIFY(!s.SetupCancelled);
    QVERIFY(Windows::get<Dummy>().Picture1->picture().isNull()); // tested, then cleared
}

void TstLoaders::wordFormsFromCodes()
{
    TestWorld world;
    FakeAppFolder app;
    // A record in code-page bytes. The right quote (146) must be read as a plain apostrophe, and
    // the spaces around " Night " are trimmed. The key and folder differ here.
    app.write("Words_UK.txt", "Times of Day,Day,\"ten o\x92" "clock\",cr\xE8me,\xE0 la carte, Night ,e,f,g,h,i\r\n");
    fixture::pictures(app, "Pictures", "Day", 9);
    Shared& s = shared();
    s.AppFolder = app.path();
    s.CurrentTopic = "Times of Day";
    QVERIFY(topics::loadTopic());
    QCOMPARE(s.TopicWords[0], QStringLiteral("ten o'clock"));
    QCOMPARE(s.TopicWordsUpper[0], QStringLiteral("TEN O'CLOCK"));
    QCOMPARE(s.TopicWords[1], QStringLiteral("cr\u00E8me"));
    QCOMPARE(s.TopicWordsUpper[1], QStringLiteral("CR\u00C8ME"));
    QCOMPARE(s.TopicWordsUpper[2], QStringLiteral("\u00C0 LA CARTE"));
    QCOMPARE(s.TopicWords[3], QStringLiteral("Night"));
}

void TstLoaders::americanPictureFolders_data()
{
    QTest::addColumn<bool>("american");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("picturesDir");
    // Transport and Vehicles take their American pictures from "Pictures_US", Travel does not, and
    // British English always uses "Pictures".
    QTest::newRow("US Transport") << true << "Transport" << "Pictures_US";
    QTest::newRow("US Travel") << true << "Travel" << "Pictures";
    QTest::newRow("US Vehicles") << true << "Vehicles" << "Pictures_US";
    QTest::newRow("UK Transport") << false << "Transport" << "Pictures";
}

void TstLoaders::americanPictureFolders()
{
    QFETCH(bool, american);
    QFETCH(QString, key);
    QFETCH(QString, picturesDir);
    TestWorld world;
    FakeAppFolder app;
    const QList<Topic> list = {
        {"Transport", "Transport", fixture::words("t", 9)},
        {"Travel", "Travel", fixture::words("v", 9)},
        {"Vehicles", "Vehicles", fixture::words("c", 9)},
    };
    // Only the list of the chosen variant exists, so loading from the wrong list would fail.
    app.write(american ? "Words_US.txt" : "Words_UK.txt", fixture::wordList(list));
    // Each topic's pictures lie only in the folder it must take them from.
    for (const Topic& t : list)
        if (t.key == key)
            fixture::pictures(app, picturesDir, t.folder, 9);
    QStringList messages;
    fixture::noteMessages(world, &messages);
    Shared& s = shared();
    s.AppFolder = app.path();
    s.UsEnglish = american;
    s.CurrentTopic = key;
    // Any messages shown are joined into the failure text.
    QVERIFY2(topics::loadTopic(), qPrintable(messages.join(';')));
    QCOMPARE(s.PicturesFolder, app.path() + picturesDir + "/");
    QCOMPARE(s.WordFilePath, app.path() + (american ? "Words_US.txt" : "Words_UK.txt"));
}

void TstLoaders::slotsLeftFromLongerTopic()
{
    TestWorld world;
    FakeAppFolder app;
    writeBritish(app);
    Shared& s = shared();
    s.AppFolder = app.path();
    s.CurrentTopic = "Months";
    // The 12-word topic is loaded first so that the 9-word topic loaded after it leaves slots
    // behind.
    QVERIFY(topics::loadTopic());
    s.CurrentTopic = "Birds";
    QVERIFY(topics::loadTopic());
    QCOMPARE(s.WordCount, 9);
    QCOMPARE(s.TopicWords[8], QStringLiteral("bird8"));
    // The loader writes only the first WordCount slots, and slots 9 to 11 still hold the earlier
    // topic's words, so readers must stop at WordCount.
    QCOMPARE(s.TopicWords[9], QStringLiteral("month9"));
    QCOMPARE(s.TopicWords[11], QStringLiteral("month11"));
    QCOMPARE(s.TopicWordsUpper[10], QStringLiteral("MONTH10"));
}

void TstLoaders::topicFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("no word list") << "no list" << topics::WordListNotFound;
    QTest::newRow("key not in the list") << "no key" << topics::TopicNotFound;
    // A record with fewer words than a topic needs counts as not found rather than as a partial
    // topic.
    QTest::newRow("record cut short at the end") << "short" << topics::TopicNotFound;
    QTest::newRow("picture missing") << "no picture" << topics::PicturesNotFound;
    QTest::newRow("picture broken") << "broken picture" << topics::PicturesNotFound;
}

void TstLoaders::topicFaults()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    TestWorld world;
    FakeAppFolder app;
    writeBritish(app);
    QStringList messages;
    fixture::noteMessages(world, &messages);
    Shared& s = shared();
    s.AppFolder = app.path();
    s.CurrentTopic = "Birds";
    // A good topic is loaded first, so the failure that follows must be seen to clear its words
    // and picture.
    QVERIFY(topics::loadTopic()); // a topic was loaded before
    QCOMPARE(s.TopicWords[0], QStringLiteral("bird0"));

    if (fault == "no list")
        QVERIFY(QFile::remove(app.path() + "Words_UK.txt"));
    else if (fault == "no key")
        s.CurrentTopic = "Zoo (2)";
    else if (fault == "short") {
        // The cut-short record is appended after the good ones, so it is the last thing in the
        // file.
        app.write("Words_UK.txt", fixture::wordList(britishTopics()) + "Zoo (2),Zoo2,a,b,c\r\n");
        s.CurrentTopic = "Zoo (2)";
    }
    else if (fault == "no picture")
        QVERIFY(QFile::remove(app.path() + "Pictures/Birds/Birds4.jpg"));
    else
        app.write("Pictures/Birds/Birds4.jpg", "not a picture at all");

    QVERIFY(!topics::loadTopic());
    QCOMPARE(messages, QStringList{message + Title});
    // Each failure shows exactly one message and beeps once.
    QCOMPARE(world.beeps, 1);
    QVERIFY(s.TopicWords[0].isEmpty());
    QVERIFY(Windows::get<Dummy>().Picture1->picture().isNull());
}

void TstLoaders::ownFileNineEntries()
{
    TestWorld world;
    FakeAppFolder app;
    writeOwnFile(app, "mine/Garden.txt", 9, 9);
    // The draws form a permutation of 0 to 8, so no redraw is needed and the order is taken as
    // drawn.
    Random::setSequence(draws({4, 0, 8, 1, 7, 2, 6, 3, 5}, 9));
    Shared& s = shared();
    s.WordFilePath = app.path() + "mine/Garden.txt";
    QVERIFY(ownfile::loadOwnFile());
    QCOMPARE(world.beeps, 0);
    QCOMPARE(s.OwnFileEntryCount, 9);
    const int expected[9] = {4, 0, 8, 1, 7, 2, 6, 3, 5};
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(s.PictureNumbers[k], expected[k]);
        // The picture and sound numbers of a slot are the same number, and the word in that slot
        // is that entry.
        QCOMPARE(s.SoundNumbers[k], expected[k]);
        QCOMPARE(s.TopicWords[k], "word" + QString::number(expected[k]));
        QCOMPARE(s.TopicWordsUpper[k], "WORD" + QString::number(expected[k]));
    }
    QVERIFY(s.OwnFileInUse);
    QCOMPARE(s.WordCount, 9);
    QCOMPARE(s.OwnFileFolder, app.path() + "mine/");
    QCOMPARE(s.TopicFolder, QStringLiteral("Garden"));
    // The scratch path names the picture of the last drawn number: expected[8] is 5, giving
    // "Garden5.jpg".
    QCOMPARE(s.ScratchPath, app.path() + "mine/Garden5.jpg");
    QVERIFY(Windows::get<Dummy>().Picture1->picture().isNull());
}

void TstLoaders::ownFileRedrawsRepeats()
{
    TestWorld world;
    FakeAppFolder app;
    writeOwnFile(app, "w.txt", 20, 20);
    // Repeats of earlier numbers are drawn again for the same word.
    Random::setSequence(draws({3, 3, 3, 5, 3, 5, 7, 1, 2, 19, 19, 0, 4, 4, 11}, 20));
    Shared& s = shared();
    s.WordFilePath = app.path() + "w.txt";
    QVERIFY(ownfile::loadOwnFile());
    const int expected[9] = {3, 5, 7, 1, 2, 19, 0, 4, 11};
    for (int k = 0; k < 9; ++k)
        QCOMPARE(s.PictureNumbers[k], expected[k]);
}

void TstLoaders::ownFileSizes_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("loads");
    // Nine to 101 entries are accepted, and 0, 8 and 102 are refused.
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("8") << 8 << false;
    QTest::newRow("9") << 9 << true;
    QTest::newRow("101") << 101 << true;
    QTest::newRow("102") << 102 << false;
}

void TstLoaders::ownFileSizes()
{
    QFETCH(int, entries);
    QFETCH(bool, loads);
    TestWorld world;
    FakeAppFolder app;
    writeOwnFile(app, "list.txt", entries, entries);
    QStringList messages;
    fixture::noteMessages(world, &messages);
    Shared& s = shared();
    // A word set beforehand shows that a refusal clears the first word.
    s.TopicWords[0] = "old";
    s.WordFilePath = app.path() + "list.txt";
    QCOMPARE(ownfile::loadOwnFile(), loads);
    if (loads) {
        QVERIFY(messages.isEmpty());
        QCOMPARE(s.OwnFileEntryCount, entries);
        QCOMPARE(s.OwnFileLines[entries - 1], "word" + QString::number(entries - 1));
        // Nine different numbers are drawn, and all of them are below the entry count.
        std::set<int> drawn(s.PictureNumbers.begin(), s.PictureNumbers.end());
        QCOMPARE(int(drawn.size()), 9);
        QVERIFY(*drawn.rbegin() < entries);
    } else {
        QCOMPARE(messages, QStringList{ownfile::InvalidFile + Title});
        QCOMPARE(world.beeps, 1);
        QVERIFY(s.TopicWords[0].isEmpty());
        QVERIFY(!s.OwnFileInUse);
    }
}

void TstLoaders::ownFileCommaLine()
{
    TestWorld world;
    FakeAppFolder app;
    // The unquoted comma splits its line into two entries, and the quoted one stays whole, so
    // eight lines give nine entries: apple, pear, "lemon, sour" and b to g.
    app.write("f.txt", "apple, pear\r\n\"lemon, sour\"\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n");
    for (int k = 0; k < 9; ++k)
        app.write("f" + QString::number(k) + ".jpg", fixture::jpeg());
    Random::setSequence(draws({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9));
    Shared& s = shared();
    s.WordFilePath = app.path() + "f.txt";
    QVERIFY(ownfile::loadOwnFile());
    QCOMPARE(s.OwnFileEntryCount, 9);
    QCOMPARE(s.TopicWords[0], QStringLiteral("apple"));
    QCOMPARE(s.TopicWords[1], QStringLiteral("pear"));
    QCOMPARE(s.TopicWords[2], QStringLiteral("lemon, sour"));
}

void TstLoaders::ownFileMissingPicture_data()
{
    QTest::addColumn<int>("missing");
    QTest::addColumn<bool>("loads");
    // Picture 6 belongs to a drawn word (0 to 8 are drawn) and is needed; picture 9 does not, so
    // its absence goes unnoticed.
    QTest::newRow("of a word drawn") << 6 << false;
    QTest::newRow("of a word not drawn") << 9 << true;
}

void TstLoaders::ownFileMissingPicture()
{
    QFETCH(int, missing);
    QFETCH(bool, loads);
    TestWorld world;
    FakeAppFolder app;
    writeOwnFile(app, "w.txt", 12, 12);
    QVERIFY(QFile::remove(app.path() + "w" + QString::number(missing) + ".jpg"));
    QStringList messages;
    fixture::noteMessages(world, &messages);
    Random::setSequence(draws({0, 1, 2, 3, 4, 5, 6, 7, 8}, 12));
    Shared& s = shared();
    s.WordFilePath = app.path() + "w.txt";
    QCOMPARE(ownfile::loadOwnFile(), loads);
    if (loads) {
        QVERIFY(messages.isEmpty());
        QCOMPARE(s.TopicWords[0], QStringLiteral("word0"));
    } else {
        QCOMPARE(messages, QStringList{ownfile::PicturesNotFound + Title});
        QVERIFY(s.TopicWords[0].isEmpty());
        QVERIFY(s.OwnFileInUse); // set before the pictures; the empty first word is what counts
        // The scratch path is left naming the missing picture.
        QCOMPARE(s.ScratchPath, app.path() + "w6.jpg");
    }
    QVERIFY(Windows::get<Dummy>().Picture1->picture().isNull());
}

void TstLoaders::ownFileEncodings_data()
{
    QTest::addColumn<QByteArray>("bom");
    QTest::addColumn<QByteArray>("cafe");
    QTest::addColumn<QByteArray>("uber");
    // All three rows must give the same words, so the loader has to tell Windows-1252 from UTF-8
    // by the bytes, with or without the UTF-8 mark.
    QTest::newRow("Windows-1252") << QByteArray() << QByteArray("caf\xE9") << QByteArray("\xFC" "ber");
    QTest::newRow("UTF-8") << QByteArray() << QByteArray("caf\xC3\xA9") << QByteArray("\xC3\xBC" "ber");
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") << QByteArray("caf\xC3\xA9") << QByteArray("\xC3\xBC" "ber");
}

void TstLoaders::ownFileEncodings()
{
    QFETCH(QByteArray, bom);
    QFETCH(QByteArray, cafe);
    QFETCH(QByteArray, uber);
    TestWorld world;
    FakeAppFolder app;
    app.write("acc.txt", bom + cafe + "\r\n" + uber + "\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\n");
    for (int k = 0; k < 9; ++k)
        app.write("acc" + QString::number(k) + ".jpg", fixture::jpeg());
    Random::setSequence(draws({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9));
    Shared& s = shared();
    s.WordFilePath = app.path() + "acc.txt";
    QVERIFY(ownfile::loadOwnFile());
    QCOMPARE(s.TopicWords[0], QStringLiteral("caf\u00E9"));
    QCOMPARE(s.TopicWordsUpper[0], QStringLiteral("CAF\u00C9"));
    QCOMPARE(s.TopicWords[1], QStringLiteral("\u00FCber"));
    QCOMPARE(s.TopicWordsUpper[1], QStringLiteral("\u00DCBER"));
}

void TstLoaders::ownFileUtf16_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("lineEnd");
    QTest::newRow("little-endian, CR LF") << int(QStringConverter::Utf16LE) << "\r\n";
    QTest::newRow("little-endian, LF") << int(QStringConverter::Utf16LE) << "\n";
    QTest::newRow("big-endian, CR LF") << int(QStringConverter::Utf16BE) << "\r\n";
    QTest::newRow("big-endian, LF") << int(QStringConverter::Utf16BE) << "\n";
}

// Saved as "Unicode" by a Windows editor: read as UTF-16 by its mark, so the
// words, their capitals and their pictures' numbers come out right.
void TstLoaders::ownFileUtf16()
{
    QFETCH(int, encoding);
    QFETCH(QString, lineEnd);
    TestWorld world;
    FakeAppFolder app;
    const QStringList words = {QStringLiteral("caf\u00E9"), QStringLiteral("\u00FCber"), "it\u2019s", "d", "e", "f", "g", "h", "i"};
    // WriteBom puts the byte-order mark at the front of the file, and that mark is what the loader
    // reads the file as UTF-16 by.
    QStringEncoder encoder(QStringConverter::Encoding(encoding), QStringConverter::Flag::WriteBom);
    app.write("uni.txt", encoder(words.join(lineEnd) + lineEnd));
    for (int k = 0; k < 9; ++k)
        app.write("uni" + QString::number(k) + ".jpg", fixture::jpeg());
    QStringList messages;
    fixture::noteMessages(world, &messages);
    Random::setSequence(draws({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9));
    Shared& s = shared();
    s.WordFilePath = app.path() + "uni.txt";
    QVERIFY(ownfile::loadOwnFile());
    QVERIFY(messages.isEmpty());
    QCOMPARE(s.OwnFileEntryCount, 9);
    QCOMPARE(s.TopicWords[0], QStringLiteral("caf\u00E9"));
    QCOMPARE(s.TopicWordsUpper[0], QStringLiteral("CAF\u00C9"));
    QCOMPARE(s.TopicWords[1], QStringLiteral("\u00FCber"));
    // A curly apostrophe read from UTF-16 also becomes a plain apostrophe.
    QCOMPARE(s.TopicWords[2], QStringLiteral("it's"));
    QCOMPARE(s.TopicWords[8], QStringLiteral("i"));
}

void TstLoaders::ownFileNeverDrawsABlankEntry_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("drawn"); // empty: refused
    const QByteArray nine = "b\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\n";
    // Draws 0 to 9 come in order; the blank entry 0 is passed over, so the nine slots take entries
    // 1 to 9.
    QTest::newRow("empty line drawn first") << "\r\n" + nine << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("spaces in quotes drawn first") << "\"   \"\r\n" + nine << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Each "x\r\n" is three bytes, so the first 12 bytes hold entries 0 to 3. The blank becomes
    // entry 4 and is skipped in the draws.
    QTest::newRow("blank drawn in the middle") << nine.left(12) + "\r\n" + nine.mid(12) << QList<int>{0, 1, 2, 3, 5, 6, 7, 8, 9};
    // Nine entries but eight words: nine different words cannot be drawn.
    QTest::newRow("nine entries, one blank") << QByteArray("b\r\nc\r\n,\r\ne\r\nf\r\ng\r\nh\r\ni\r\n") << QList<int>{};
}

void TstLoaders::ownFileNeverDrawsABlankEntry()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, drawn);
    TestWorld world;
    FakeAppFolder app;
    app.write("b.txt", text);
    // Ten pictures exist, so no refusal here can come from a missing picture.
    for (int k = 0; k < 10; ++k)
        app.write("b" + QString::number(k) + ".jpg", fixture::jpeg());
    QStringList messages;
    fixture::noteMessages(world, &messages);
    // Every entry in file order, the blank one too.
    Random::setSequence(draws({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10));
    Shared& s = shared();
    s.WordFilePath = app.path() + "b.txt";
    QCOMPARE(ownfile::loadOwnFile(), !drawn.isEmpty());
    if (drawn.isEmpty()) {
        QCOMPARE(messages, QStringList{ownfile::InvalidFile + Title});
        QVERIFY(s.TopicWords[0].isEmpty());
        return;
    }
    QVERIFY(messages.isEmpty());
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(s.PictureNumbers[k], drawn[k]);
        QVERIFY(!s.TopicWords[k].trimmed().isEmpty());
    }
}

void TstLoaders::ownFileReadingStopsAtALimit_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("entriesRead");
    QTest::addColumn<int>("refusal");
    // Reading stops at entry 102, one past the 101 allowed, without splitting the rest of the
    // commas.
    QTest::newRow("a million commas") << QByteArray(1000000, ',') << 102 << int(ownfile::Refusal::TooMany);
    QTest::newRow("two megabytes in three lines")
        << QByteArray(700000, 'a') + "\n" + QByteArray(700000, 'b') + "\n" + QByteArray(700000, 'c') << 2
        << int(ownfile::Refusal::TooLarge);
    // The 20 spaces removed and the 19 characters added leave the file one byte under
    // MaxFileBytes. The leading spaces drop from the first field, so all ten words are read.
    QTest::newRow("a megabyte and ten words") << QByteArray(ownfile::MaxFileBytes - 20, ' ') + "a,b,c,d,e,f,g,h,i,j" << 10
                                             << int(ownfile::Refusal::None);
}

// A wrong file chosen (a log, a huge list) is refused from its first part:
// reading stops at the 102nd entry or at the bound of a word file's size.
void TstLoaders::ownFileReadingStopsAtALimit()
{
    QFETCH(QByteArray, text);
    QFETCH(int, entriesRead);
    QFETCH(int, refusal);
    TestWorld world;
    FakeAppFolder app;
    app.write("big.txt", text);
    const ownfile::WordFile file = ownfile::readWordFile(app.path() + "big.txt");
    // The file stays readable even when it is refused, so reading and refusing are separate steps.
    QVERIFY(file.readable);
    QCOMPARE(int(file.entries.size()), entriesRead);
    QCOMPARE(int(ownfile::refusal(file)), refusal);
    // A file that is not refused is not loaded here, since its pictures were never written.
    if (refusal == int(ownfile::Refusal::None))
        return;
    QStringList messages;
    fixture::noteMessages(world, &messages);
    shared().WordFilePath = app.path() + "big.txt";
    QVERIFY(!ownfile::loadOwnFile());
    QCOMPARE(messages, QStringList{ownfile::InvalidFile + Title});
}

void TstLoaders::variantSwitchReloadsKeptTopic_data()
{
    QTest::addColumn<int>("previousGame");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("ownFile");
    QTest::addColumn<bool>("reloads");
    // The topic kept from the games named in the first two rows is reloaded in the new variant.
    // After the third game named, or with no topic kept, the words stay as they were.
    QTest::newRow("after Three in a Row") << 3 << "Transport" << false << true;
    QTest::newRow("after Guess what!") << 4 << "Travel" << false << true;
    QTest::newRow("after Millionaire") << 5 << "Transport" << false << false;
    QTest::newRow("no topic kept") << 1 << "" << false << false;
    // The own words are the same in both variants: they must not give way to
    // the built-in topic chosen before them.
    QTest::newRow("own word file in play") << 2 << "Travel" << true << false;
}

void TstLoaders::variantSwitchReloadsKeptTopic()
{
    QFETCH(int, previousGame);
    QFETCH(QString, topic);
    QFETCH(bool, ownFile);
    QFETCH(bool, reloads);
    TestWorld world;
    FakeAppFolder app;
    const QList<Topic> uk = {{"Transport", "Transport", fixture::words("lorry", 9)}, {"Travel", "Travel", fixture::words("holiday", 9)}};
    const QList<Topic> us = {{"Transport", "Transport", fixture::words("truck", 9)}, {"Travel", "Travel", fixture::words("vacation", 9)}};
    app.write("Words_UK.txt", fixture::wordList(uk));
    app.write("Words_US.txt", fixture::wordList(us));
    for (const char* dir : {"Pictures", "Pictures_US"})
        for (const char* folder : {"Transport", "Travel"})
            fixture::pictures(app, dir, folder, 9);
    Shared& s = shared();
    s.AppFolder = app.path();
    // The pictures folder starts at "Pictures", as it would after a British load.
    s.PicturesFolder = app.path() + "Pictures/";
    // "kept" marks words that must survive whenever no reload happens.
    s.TopicWords[0] = "kept";
    s.OwnFileInUse = ownFile;
    s.CurrentTopic = topic;
    s.PreviousGame = std::int16_t(previousGame);
    Menu& menu = Windows::get<Menu>();

    menu.Command2->click(); // to American English
    QVERIFY(s.UsEnglish);
    // The bool index picks the record: Transport gives 0 and Travel gives 1.
    QCOMPARE(s.TopicWords[0], reloads ? us[topic == "Travel"].words[0] : QStringLiteral("kept"));
    if (reloads)
        QCOMPARE(s.PicturesFolder, app.path() + (topic == "Transport" ? "Pictures_US/" : "Pictures/"));

    menu.Command3->click(); // back to British English
    QVERIFY(!s.UsEnglish);
    QCOMPARE(s.TopicWords[0], reloads ? uk[topic == "Travel"].words[0] : QStringLiteral("kept"));
    QCOMPARE(s.PicturesFolder, app.path() + "Pictures/");
    QCOMPARE(s.OwnFileInUse, ownFile);
    QCOMPARE(world.beeps, 0);
}

void TstLoaders::generatedData_data()
{
    QTest::addColumn<bool>("american");
    QTest::newRow("British") << false;
    QTest::newRow("American") << true;
}

void TstLoaders::generatedData()
{
    QFETCH(bool, american);
    const QString dir = qEnvironmentVariable("PW_APP_DIR") + "/";
    if (!QFileInfo::exists(dir + (american ? "Words_US.txt" : "Words_UK.txt")))
        QSKIP("the word lists have not been generated");
    TestWorld world;
    QStringList messages;
    fixture::noteMessages(world, &messages);
    Shared& s = shared();
    s.AppFolder = dir;
    s.UsEnglish = american;
    for (int i = 0; i < catalogue::TopicCount; ++i) {
        // Each built-in key is made from the topic index and its caption in this variant.
        s.CurrentTopic = catalogue::keyFor(i, catalogue::caption(i, american));
        // The failure text names the topic, the messages shown and the last picture path tried.
        QVERIFY2(topics::loadTopic(), qPrintable(s.CurrentTopic + ": " + messages.join(';') + " " + s.ScratchPath));
        // The word count of each loaded topic must match the catalogue's.
        QCOMPARE(int(s.WordCount), catalogue::wordCount(s.CurrentTopic));
        for (int k = 0; k < s.WordCount; ++k)
            QVERIFY2(!s.TopicWords[k].trimmed().isEmpty(), qPrintable(s.CurrentTopic));
    }
}

QTEST_MAIN(TstLoaders)
#include "tst_loaders.moc"
