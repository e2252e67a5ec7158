// The checker of own word files against small fixture folders: what it
// reports for each, its verdict (the exit status), and the program's own
// loader giving the same verdict on the same folder.
#include "fixtures.h"

#include "../support/testkit.h"
#include "app/word_file_check.h"
#include "core/ui/own_file_loader.h"
#include "core/own_file_path.h"
#include "core/shared.h"
#include "platform/random.h"
#include "platform/sound_file.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QtEndian>

namespace {

// Nine entries, the fewest a word file may hold according to the "too few entries" row.
const QList<QByteArray> Animals = {"a cat", "a dog", "a cow", "a pig", "a hen", "a fox", "an owl", "a bee", "a rat"};

// A folder with the word file "animals.txt" (CR LF lines), a picture and a
// recording for every entry, changed as a row asks.
class Fixture {
public:
    // Entry n, counted from 0, gets animals<n>.jpg and animals<n>.wav, so entry 4 is "a hen" with
    // animals4.jpg.
    explicit Fixture(const QList<QByteArray>& words) : words_(words)
    {
        // Joined with CR LF and ended with one more, so the last entry also has a line end.
        write("animals.txt", words.join("\r\n") + "\r\n");
        for (int n = 0; n < words.size(); ++n) {
            write(QStringLiteral("animals%1.jpg").arg(n), fixture::jpeg());
            write(QStringLiteral("animals%1.wav").arg(n), tinyWav(200, 440 + 40 * n, 8000));
        }
    }
    // Used both to add files and to overwrite ones the constructor made, such as animals.txt in
    // the UTF-16 row.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void remove(const QString& name) { QVERIFY(QFile::remove(dir_.filePath(name))); }
    // A 16-bit WAV file of the given length, its samples a hole in the file
    // (silence that takes no disk).
    void writeLongWav(const QString& name, qint64 seconds)
    {
        // The first 44 bytes of a WAV file from tinyWav, used here as a canonical header: RIFF
        // size at 4, byte rate at 28, "data" at 36, data size at 40.
        QByteArray head = tinyWav(0).left(44);
        // Makes sure no other chunk comes before the samples, so the offsets written below are the
        // right ones.
        QCOMPARE(head.mid(36, 4), QByteArray("data"));
        // Seconds times bytes a second gives the length of the sample data; for the half-hour row
        // that is 1800 times the header's rate.
        const qint64 bytes = seconds * qFromLittleEndian<quint32>(head.constData() + 28);
        // The RIFF size counts everything after its own 8 bytes: the other 36 header bytes plus
        // the samples.
        qToLittleEndian<quint32>(quint32(36 + bytes), head.data() + 4);
        qToLittleEndian<quint32>(quint32(bytes), head.data() + 40);
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(head);
        // Growing the file past the header leaves the samples as zero bytes.
        QVERIFY(f.resize(44 + bytes));
    }
    // path("") gives the fixture folder itself, which the "a folder named .txt" row uses.
    QString path(const QString& name = QStringLiteral("animals.txt")) const { return dir_.filePath(name); }
    // The count given to the constructor; later rewrites of animals.txt do not change it.
    int entries() const { return int(words_.size()); }

private:
    QTemporaryDir dir_;
    QList<QByteArray> words_;
};

// Distinct words "word0", "word1", and so on, so no entry repeats another.
QList<QByteArray> numbered(int count)
{
    QList<QByteArray> out;
    for (int n = 0; n < count; ++n)
        out << "word" + QByteArray::number(n);
    return out;
}

// The start of a JPEG file whose frame header claims the given size: the
// decoder learns the size and refuses the picture before reading its data.
QByteArray hugeJpegHeader(int width, int height)
{
    QByteArray jpeg = fixture::jpeg();
    // The baseline frame marker; a picture without one yields an empty array.
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    if (frame < 0)
        return {};
    // After the marker come a 2-byte length and a 1-byte precision, so height sits at +5 and width
    // at +7, big-endian as JPEG stores them.
    qToBigEndian<quint16>(quint16(height), jpeg.data() + frame + 5);
    qToBigEndian<quint16>(quint16(width), jpeg.data() + frame + 7);
    return jpeg;
}

// A JPEG picture with enough detail that most of the file is picture data.
QByteArray busyJpeg()
{
    // Colours from unrelated formulas in x and y leave the encoder little to compress, so the
    // picture data outweighs the headers.
    QImage image(250, 180, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 90 keeps much of that detail in the file.
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// The fixture of a row, by its name.
void build(const QString& row, std::unique_ptr<Fixture>& f, QString* file)
{
    *file = QStringLiteral("animals.txt");
    // Rows not named in this chain get the nine animals; rows in the second group below then
    // change files beside them.
    if (row == "too few entries") {
        f = std::make_unique<Fixture>(Animals.mid(0, 8));
    } else if (row == "too many entries") {
        // 102 entries, one past the 101 the "too many entries" message allows.
        f = std::make_unique<Fixture>(numbered(102));
    } else if (row == "UTF-8 file with accents") {
        // Literals are split after a hex escape, as in "\xC3\xBC" "ber", so that the letters after
        // it are not read as more hex digits.
        f = std::make_unique<Fixture>(QList<QByteArray>{"un caf\xC3\xA9", "\xC3\xBC" "ber", "ni\xC3\xB1o", "gar\xC3\xA7on",
                                                        "cr\xC3\xA8me", "l\xE2\x80\x99\xC3\xA9t\xC3\xA9", "a\xC3\xAF", "\xC3\xA0", "\xC3\xA9l\xC3\xA8ve"});
    } else if (row == "UTF-8 file in Polish") {
        f = std::make_unique<Fixture>(QList<QByteArray>{"\xC5\xBC" "aba", "jab\xC5\x82" "ko", "\xC5\x9B" "liwka", "\xC4\x87ma", "ko\xC5\x84",
                                                        "\xC5\xBC\xC3\xB3\xC5\x82w", "g\xC4\x99\xC5\x9B", "\xC5\xBAreb\xC4\x99", "\xC5\x84" "a"});
    } else if (row == "a letter with no capital") {
        QList<QByteArray> words = Animals;
        // "\xDF" "e" is split for the same reason: "\xDFe" would be one escape.
        words[6] = "die Stra\xDF" "e";
        f = std::make_unique<Fixture>(words);
    } else if (row == "word too long for Hangman only") {
        QList<QByteArray> words = Animals;
        words[3] = "a hippopotamus calf";
        f = std::make_unique<Fixture>(words);
    } else if (row == "a line with a comma") {
        QList<QByteArray> words = Animals;
        // Entry 2 becomes two entries while the quoted comma in entry 4 stays inside one word, so
        // the file holds ten entries.
        words[2] = "a pear,a lemon";
        words[4] = "\"a hen, brown\"";
        f = std::make_unique<Fixture>(words);
        // The tenth entry, numbered 9, needs its own picture and recording.
        f->write("animals9.jpg", fixture::jpeg());
        f->write("animals9.wav", tinyWav(200, 900, 8000));
    } else if (row == "blank and repeated entries") {
        // Ten entries: entry 5 is blank, leaving nine words, and entry 7 repeats entry 0 in other
        // letter case.
        QList<QByteArray> words = Animals + QList<QByteArray>{"a yak"};
        words[5] = "";
        words[7] = "A Cat";
        f = std::make_unique<Fixture>(words);
    } else if (row == "blank entry leaves too few words") {
        QList<QByteArray> words = Animals;
        // Nine entries with one blank leave eight words, one short of nine.
        words[5] = "";
        f = std::make_unique<Fixture>(words);
    } else if (row == "UTF-16 file") {
        f = std::make_unique<Fixture>(Animals);
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        // Rewritten as little-endian UTF-16 with a byte order mark, with no line end after the
        // last entry, and "cat" changed to a word with a letter beyond A to Z.
        f->write("animals.txt", utf16(QString::fromLatin1(Animals.join("\r\n")).replace("cat", QStringLiteral("ch\u00E2t"))));
    } else {
        f = std::make_unique<Fixture>(Animals);
    }

    if (row == "missing picture")
        f->remove("animals4.jpg");
    if (row == "picture named in other letters") {
        f->remove("animals4.jpg");
        f->write("Animals4.JPG", fixture::jpeg());
    }
    if (row == "non-JPEG renamed .jpg")
        f->write("animals6.jpg", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< >>\nendobj\ntrailer\n<< >>\n%%EOF\n");
    if (row == "PNG renamed .jpg")
        f->write("animals6.jpg", pictureFile(25, 18, Qt::blue, "PNG"));
    if (row == "picture too large")
        f->write("animals4.jpg", hugeJpegHeader(6000, 6000));
    if (row == "picture cut short") {
        const QByteArray whole = busyJpeg();
        // Two thirds of the file cuts inside the picture data, since that is most of it.
        f->write("animals6.jpg", whole.left(whole.size() * 2 / 3));
    }
    if (row == "recording of half an hour")
        f->writeLongWav("animals2.wav", 30 * 60);
    if (row == "recording with no rate") {
        QByteArray wav = tinyWav(200);
        qToLittleEndian<quint32>(0, wav.data() + 24); // the rate
        qToLittleEndian<quint32>(0, wav.data() + 28); // bytes a second
        f->write("animals3.wav", wav);
    }
    if (row == "text file renamed .wav")
        f->write("animals2.wav", "This is where the recording of a cow should be.\n");
    if (row == "silent recording")
        f->write("animals1.wav", tinyWav(200, 440, 0));
    // All nine recordings go, which the report gives as one file-wide warning instead of nine.
    if (row == "no recordings")
        for (int n = 0; n < f->entries(); ++n)
            f->remove(QStringLiteral("animals%1.wav").arg(n));
    if (row == "name not ending in .txt") {
        // animals.txt stays in place, so the row differs only in the name handed to the check.
        f->write("animals.csv", Animals.join("\r\n"));
        *file = QStringLiteral("animals.csv");
    }
    if (row == "a folder named .txt") {
        // An empty folder beside the word file, handed to the check as if it were a file.
        QDir(f->path("")).mkdir("folder.txt");
        *file = QStringLiteral("folder.txt");
    }
}

// Turns the report into comparable text: "4: picture ..." for entry 4, "file: ..." for a problem
// of the whole file (entry below 0).
QStringList problems(const wordcheck::Report& r)
{
    QStringList out;
    for (const wordcheck::Problem& p : r.problems)
        out << (p.entry < 0 ? QStringLiteral("file") : QString::number(p.entry)) + QStringLiteral(": ") + p.text;
    return out;
}

// The suffix that closes the expected text of each picture problem the loader refuses the file
// over.
const QString WhenDrawn = QStringLiteral(" (the file is refused whenever this word is drawn)");
} // namespace

class WordFileCheckTest : public QObject {
    Q_OBJECT
private slots:
    // Status is the report's verdict as an int: 0 with no problem, 1 with warnings only, 2 when
    // the file is refused.
    void fixtures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("loaderMessage"); // empty: the loader takes the file
        // The loader's messages: `invalid` for faults of the whole file, `noPicture` for a picture
        // it cannot show.
        const QString invalid = ownfile::InvalidFile, noPicture = ownfile::PicturesNotFound;
        QTest::newRow("good file") << 0 << QStringList{} << "";
        QTest::newRow("too few entries") << 2 << QStringList{"file: only 8 entries: a word file needs at least 9"} << invalid;
        QTest::newRow("too many entries") << 2 << QStringList{"file: more than 101 entries: a word file may hold at most 101"} << invalid;
        QTest::newRow("blank entry leaves too few words")
            << 2
            << QStringList{"file: only 8 of the 9 entries are not blank: a word file needs at least 9 words",
                           "5: the entry is blank: a game would show an empty word"}
            << invalid;
        QTest::newRow("UTF-16 file") << 0 << QStringList{} << "";
        QTest::newRow("picture too large")
            << 2
            << QStringList{"4: picture \"animals4.jpg\" is too large (6000 x 6000 pixels): save it smaller; "
                           "the games show it at 250 x 180" + WhenDrawn}
            << noPicture;
        // The program shows it, grey where it was cut.
        QTest::newRow("picture cut short")
            << 1
            << QStringList{"6: picture \"animals6.jpg\" is cut short: the file ends before the picture does, "
                           "and a game shows the missing part grey"}
            << "";
        QTest::newRow("recording of half an hour")
            << 1
            << QStringList{"2: recording \"animals2.wav\" holds more than 60 seconds of sound: the program leaves it "
                           "silent; keep only the word"}
            << "";
        QTest::newRow("recording with no rate")
            << 1 << QStringList{"3: recording \"animals3.wav\" is damaged: its header gives 0 Hz and 1 channel; record the word again"}
            << "";
        QTest::newRow("missing picture") << 2 << QStringList{"4: picture \"animals4.jpg\" is missing" + WhenDrawn} << noPicture;
        QTest::newRow("picture named in other letters")
            << 2 << QStringList{"4: picture \"animals4.jpg\" is missing: there is \"Animals4.JPG\", but letter case counts" + WhenDrawn}
            << noPicture;
        QTest::newRow("non-JPEG renamed .jpg")
            << 2 << QStringList{"6: picture \"animals6.jpg\" is not a JPEG picture: it is a PDF document" + WhenDrawn} << noPicture;
        // The program shows it, so it is no problem.
        QTest::newRow("PNG renamed .jpg") << 0 << QStringList{} << "";
        QTest::newRow("text file renamed .wav")
            << 1 << QStringList{"2: recording \"animals2.wav\" is not a WAV file: it is a plain text document"} << "";
        QTest::newRow("silent recording") << 1 << QStringList{"1: recording \"animals1.wav\" is silent"} << "";
        QTest::newRow("no recordings") << 1 << QStringList{"file: no recordings beside it (\"animals0.wav\" to \"animals8.wav\"): every word is silent"} << "";
        QTest::newRow("UTF-8 file with accents") << 0 << QStringList{} << "";
        QTest::newRow("UTF-8 file in Polish") << 0 << QStringList{} << "";
        QTest::newRow("a letter with no capital")
            << 1 << QStringList{"6: with capital letters on, the games show \"DIE STRA\u00DFE\": \"\u00DF\" has no capital of its own"}
            << "";
        // Own words never reach Hangman or Jigsaw.
        QTest::newRow("word too long for Hangman only") << 0 << QStringList{} << "";
        // Every later entry, picture and recording number moves on by one;
        // a comma inside quotes is part of the word.
        QTest::newRow("a line with a comma")
            << 1 << QStringList{"2: line 3 holds a comma: it gives two entries, 'a pear' and 'a lemon'"} << "";
        QTest::newRow("blank and repeated entries")
            << 1
            << QStringList{"5: the entry is blank: a game would show an empty word", "7: the same word as entry 0"} << "";
        QTest::newRow("name not ending in .txt")
            << 2 << QStringList{"file: the name does not end in \".txt\": the program opens word files of that name only"} << invalid;
        QTest::newRow("a folder named .txt") << 2 << QStringList{"file: this is a folder, not a word file"} << invalid;
    }

    // Checks each fixture twice: once with the checker, then with the loader, whose acceptance
    // must agree with the expected loader message.
    void fixtures()
    {
        QFETCH(int, status);
        QFETCH(QStringList, expected);
        QFETCH(QString, loaderMessage);
        std::unique_ptr<Fixture> f;
        QString file;
        // The row's tag picks its fixture and the file name, which some rows change from
        // animals.txt.
        build(QString::fromLatin1(QTest::currentDataTag()), f, &file);

        const wordcheck::Report report = wordcheck::check(f->path(file));
        QCOMPARE(problems(report), expected);
        QCOMPARE(int(report.verdict()), status);

        // The program, as the topic chooser hands it the file: nine entries
        // drawn in file order, so a fault of any of them shows.
        TestWorld world;
        QStringList messages;
        fixture::noteMessages(world, &messages);
        std::vector<double> draws;
        // At least 1, so a report that counts no entries, as for a folder, does not divide by
        // zero.
        const int n = std::max(report.entries, 1);
        for (int k = 0; k < 9; ++k)
            draws.push_back((k + 0.5) / n);
        Random::setSequence(draws);
        // loadOwnFile takes no argument, so the file is named through shared() before it runs.
        shared().WordFilePath = ownfile::wordFilePath(f->path(file));
        // The loader reports success exactly when the row expects no message.
        QCOMPARE(ownfile::loadOwnFile(), loaderMessage.isEmpty());
        // A refusal must raise exactly one message, in the form noteMessages records, followed by
        // "|Pindlewick".
        QCOMPARE(messages, loaderMessage.isEmpty() ? QStringList{} : QStringList{loaderMessage + "|Pindlewick"});
        if (QTest::currentDataTag() == QByteArray("UTF-8 file with accents")) {
            QCOMPARE(report.encoding, fields::Encoding::Utf8);
            QCOMPARE(shared().TopicWords[0], QStringLiteral("un caf\u00E9"));
            QCOMPARE(shared().TopicWords[5], QStringLiteral("l'\u00E9t\u00E9"));
            QCOMPARE(shared().TopicWordsUpper[4], QStringLiteral("CR\u00C8ME"));
        }
        if (QTest::currentDataTag() == QByteArray("UTF-8 file in Polish")) {
            QCOMPARE(shared().TopicWordsUpper[0], QStringLiteral("\u017BABA"));
            QCOMPARE(shared().TopicWordsUpper[1], QStringLiteral("JAB\u0141KO"));
            QCOMPARE(shared().TopicWordsUpper[5], QStringLiteral("\u017B\u00D3\u0141W"));
        }
        if (QTest::currentDataTag() == QByteArray("UTF-16 file")) {
            QCOMPARE(report.entries, 9);
            QVERIFY(wordcheck::lines(report).first().endsWith(": 9 entries, saved as UTF-16 (little-endian): letters of every alphabet read as written"));
            QCOMPARE(shared().TopicWords[0], QStringLiteral("a ch\u00E2t"));
        }
    }

    // A wrong file chosen: the check stops reading where the loader does,
    // says so once, and looks at no entry past the 101st.
    void readingStopsAtTheFirstLimit()
    {
        Fixture f(Animals);
        // A million commas make a million blank entries; reading stops at 102, one past the most a
        // file may hold.
        f.write("animals.txt", QByteArray(1000000, ','));
        const wordcheck::Report r = wordcheck::check(f.path());
        QCOMPARE(r.entries, 102);
        QVERIFY(r.stopped);
        QCOMPARE(r.verdict(), wordcheck::Verdict::Refused);
        int fileRefusals = 0;
        for (const wordcheck::Problem& p : r.problems) {
            QVERIFY(p.entry < ownfile::MaxEntries);
            // Counts refusals of the whole file, so the entry limit is reported once however long
            // the file runs.
            fileRefusals += p.entry < 0 && p.refuses;
        }
        QCOMPARE(fileRefusals, 1);
        QCOMPARE(wordcheck::lines(r).first(), f.path() + ": 102 entries (reading stopped there)");

        // 3 << 20 bytes is 3 MiB; the report then holds only the size problem, with no entry
        // looked at.
        f.write("animals.txt", QByteArray(3 << 20, 'x'));
        QCOMPARE(problems(wordcheck::check(f.path())), QStringList{"file: larger than 1 MB: a list of 101 words is a few kilobytes"});
    }

    // Characters no font here can draw, and codes that draw nothing.
    void charactersThatCannotBeShown()
    {
        QList<QByteArray> words = Animals;
        words[1] = "a d\x81g";                    // a code Windows-1252 leaves undefined
        words[2] = "\"a\tcow\"";                  // a tab kept inside quotes
        Fixture f(words);
        const wordcheck::Report r = wordcheck::check(f.path());
        QCOMPARE(r.encoding, fields::Encoding::Windows1252);
        // Entries count from 0, so "a d\x81g" is entry 1 and the quoted tab is entry 2; both only
        // warn.
        QCOMPARE(problems(r), (QStringList{"1: U+0081 cannot be shown", "2: U+0009 cannot be shown"}));
        QCOMPARE(r.verdict(), wordcheck::Verdict::Warnings);

        QList<QByteArray> utf8 = Animals;
        utf8[4] = "a h\xCD\xB8n";         // U+0378, no character at all
        utf8[5] = "a f\xF3\xB0\x80\x80x"; // private use
        utf8[6] = "a \xF0\x9F\xA6\x89";   // an owl emoji: the emoji font draws it
        Fixture g(utf8);
        // Entry 6, the emoji, raises nothing; only the unassigned code and the private-use one are
        // reported.
        QCOMPARE(problems(wordcheck::check(g.path())), (QStringList{"4: U+0378 cannot be shown", "5: U+F0000 cannot be shown"}));
    }

    // A recording the output cannot take, and one that holds no samples.
    void recordingsThatCannotBePlayed()
    {
        Fixture f(Animals);
        QByteArray header = tinyWav(200).left(44);
        // A data size of 0 leaves a header with no samples behind it.
        qToLittleEndian<quint32>(0, header.data() + 40);
        f.write("animals3.wav", header);
        // 22050 Hz, 9 channels, 16-bit samples: 9 × 2 × 100 bytes are 100 frames of sound.
        const soundfile::Pcm tone{22050, 9, soundfile::Sample::Int16, QByteArray(9 * 2 * 100, '\x10')};
        f.write("animals5.wav", soundfile::encode(tone));
        QCOMPARE(problems(wordcheck::check(f.path())),
                 (QStringList{"3: recording \"animals3.wav\" holds no sound",
                              "5: recording \"animals5.wav\" (22050 Hz, 9 channels) cannot be played: "
                              "save it again as mono or stereo at 22050 Hz"}));
    }

    void reportAsText()
    {
        Fixture f(Animals);
        f.remove("animals4.jpg");
        f.write("animals2.wav", "not a sound");
        const QString path = f.path();
        // A head line with the count, one indented line per problem naming its entry and word,
        // then a summary: the missing picture is the problem to mend, the text in place of a
        // recording the warning.
        QCOMPARE(wordcheck::lines(wordcheck::check(path)),
                 (QStringList{path + ": 9 entries",
                              "  entry 2 \"a cow\": recording \"animals2.wav\" is not a WAV file: it is a plain text document",
                              "  entry 4 \"a hen\": picture \"animals4.jpg\" is missing" + WhenDrawn,
                              path + ": refused, 1 problem to mend and 1 warning"}));
        // A line's message stands on its own, named by the line.
        QList<QByteArray> words = Animals.mid(0, 8);
        words[7] = "a bee,a rat";
        Fixture comma(words);
        QCOMPARE(wordcheck::lines(wordcheck::check(comma.path())).at(1),
                 QStringLiteral("  line 8 holds a comma: it gives two entries, 'a bee' and 'a rat'"));
        // A file that does not exist gets a bare head line, one problem and a refusal.
        QCOMPARE(wordcheck::lines(wordcheck::check(f.path("none.txt"))),
                 (QStringList{f.path("none.txt") + ":", "  there is no such file", f.path("none.txt") + ": refused, 1 problem to mend"}));
    }

    // The head line says what the file's text format means for its letters:
    // a Polish "ż" saved from a Central European Windows comes out as "¿".
    void headLineOnTheTextFormat_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QString>("head");
        QTest::newRow("letters A to Z only") << QByteArray("a cat") << QString();
        QTest::newRow("Western European")
            << QByteArray("un caf\xE9, \xBF" "aba")
            << QStringLiteral(", saved as Western European text (\"ANSI\"); its letters beyond A to Z read as \"\u00E9\", "
                              "\"\u00BF\": if one is not the letter typed, save the file as UTF-8");
        QTest::newRow("UTF-8") << QByteArray("\xC5\xBC" "aba") << QStringLiteral(", saved as UTF-8: letters of every alphabet read as written");
    }
    void headLineOnTheTextFormat()
    {
        QFETCH(QByteArray, word);
        QFETCH(QString, head);
        QList<QByteArray> words = Animals;
        // Quoted, so the comma in the Western European word stays inside one entry.
        words[0] = '"' + word + '"';
        Fixture f(words);
        QCOMPARE(wordcheck::lines(wordcheck::check(f.path())).first(), f.path() + ": 9 entries" + head);
    }

    // Several files: a report each, and the worst verdict as the status.
    void theStatusIsTheWorstVerdict()
    {
        Fixture good(Animals), warned(Animals);
        warned.remove("animals8.wav");
        QString text;
        QTextStream out(&text);
        // One good file and one with a warning: the worst verdict, warnings, gives status 1.
        QCOMPARE(wordcheck::run({good.path(), warned.path()}, out), 1);
        QVERIFY(text.contains(good.path() + ": loads and plays in Fastfinger, Three in a Row, Matchmaker and Guess what!\n\n"));
        QVERIFY(text.endsWith(warned.path() + ": loads, with 1 warning\n"));
        // The stream writes into `text`; clearing it keeps the next run's output apart.
        text.clear();
        // A missing file is refused, so the status is 2 even with a milder file after it.
        QCOMPARE(wordcheck::run({good.path(), good.path("missing.txt"), warned.path()}, out), 2);
        QCOMPARE(wordcheck::run({good.path()}, out), 0);
    }
};

QTEST_MAIN(WordFileCheckTest)
#include "tst_word_file_check.moc"
