// The data check: the word lists, pictures and recordings that the build lays
// beside the program are complete, readable and the right size, in both the
// British and the American variant; every picture recipe names a drawing that
// exists; and the voices were given the pronunciation overrides.
#include "content/audio/audio.h"
#include "core/catalogue.h"
#include "core/word_forms.h"
#include "paint.h"
#include "vocab.h"

#include <QtTest>
#include <QImageReader>

namespace {

struct Record {
    QString folder;
    QStringList words;
};

QString appDir() { return qEnvironmentVariable("PW_APP_DIR"); }

// Reads one word list into records by key; reports the first fault.
QMap<QString, Record> readList(const QByteArray& bytes, QString* fault)
{
    QMap<QString, Record> records;
    const QList<QByteArray> fields = vocab::readFields(bytes);
    qsizetype i = 0;
    while (i < fields.size()) {
        const QString key = vocab::decode1252(fields[i++]);
        if (i >= fields.size()) {
            *fault = QStringLiteral("\"%1\" has no folder").arg(key);
            return records;
        }
        Record r{vocab::decode1252(fields[i++]), {}};
        const int n = catalogue::wordCount(key);
        if (i + n > fields.size()) {
            *fault = QStringLiteral("\"%1\" runs out of words").arg(key);
            return records;
        }
        for (int k = 0; k < n; ++k)
            r.words << vocab::decode1252(fields[i++]);
        if (records.contains(key)) {
            *fault = QStringLiteral("\"%1\" twice").arg(key);
            return records;
        }
        records.insert(key, r);
    }
    return records;
}

// Checks a WAV file: RIFF/WAVE, 16-bit PCM, some samples; returns the fault or
// an empty string. *peak receives the largest sample.
QString checkWav(const QString& path, int* peak, double* seconds)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("missing");
    const QByteArray b = f.readAll();
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return QStringLiteral("not a RIFF WAVE file");
    auto u16 = [&](qsizetype o) { return quint16(quint8(b[o]) | quint8(b[o + 1]) << 8); };
    auto u32 = [&](qsizetype o) { return quint32(u16(o)) | quint32(u16(o + 2)) << 16; };
    qsizetype pos = 12;
    int channels = 0, bits = 0;
    quint32 rate = 0;
    while (pos + 8 <= b.size()) {
        const QByteArray id = b.mid(pos, 4);
        const quint32 len = u32(pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt ") {
            if (u16(body) != 1)
                return QStringLiteral("not PCM");
            channels = u16(body + 2);
            rate = u32(body + 4);
            bits = u16(body + 14);
        } else if (id == "data") {
            if (bits != 16 || channels < 1 || rate == 0)
                return QStringLiteral("data before a 16-bit PCM format");
            const qsizetype end = std::min<qsizetype>(b.size(), body + len);
            if (end - body < 2)
                return QStringLiteral("no samples");
            int top = 0;
            for (qsizetype o = body; o + 1 < end; o += 2)
                top = std::max(top, std::abs(int(qint16(u16(o)))));
            *peak = top;
            *seconds = double(end - body) / (2.0 * channels * rate);
            return {};
        }
        pos = body + len + (len & 1);
    }
    return QStringLiteral("no data chunk");
}

// A picture that decodes, has the size asked for and shows something: a
// failed drawing leaves a flat page.
QString checkPicture(const QString& path, QSize size, const QByteArray& format)
{
    QImageReader reader(path);
    if (reader.format() != format)
        return QStringLiteral("format %1").arg(QString::fromLatin1(reader.format()));
    const QImage img = reader.read();
    if (img.isNull())
        return QStringLiteral("does not decode: %1").arg(reader.errorString());
    if (img.size() != size)
        return QStringLiteral("%1 x %2").arg(img.width()).arg(img.height());
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 6)
        for (int x = 0; x < img.width(); x += 6)
            colours.insert(img.pixel(x, y) & 0xF0F0F0);
    if (colours.size() < 3)
        return QStringLiteral("nearly blank (%1 colours)").arg(colours.size());
    return {};
}

// How far apart two pictures look at a glance: both shrunk to a thumbnail,
// the mean difference of their colour channels (0 to 255). Unrelated pictures
// come out near 40; one scene with only a ring, a lit arrow or a small sign
// moved came out between 2.6 and 4.2, and two clocks showing different
// times at 5.
constexpr QSize kThumb(32, 24);
constexpr double kAlike = 4.5;

QImage thumbnail(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_RGB32).scaled(kThumb, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double glanceDistance(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < kThumb.height(); ++y)
        for (int x = 0; x < kThumb.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * kThumb.width() * kThumb.height());
}

} // namespace

class TstContentData : public QObject {
    Q_OBJECT
    QList<vocab::Topic> table;
    QMap<QString, Record> lists[2];

private slots:
    void initTestCase();
    void wordLists_data();
    void wordLists();
    void listsFollowTable();
    void capitalsAsTheyWere();
    void topicPictures_data();
    void topicPictures();
    void picturesOfATopicDiffer_data() { topicPictures_data(); }
    void picturesOfATopicDiffer();
    void fixedPictures_data();
    void fixedPictures();
    void recordings_data();
    void recordings();
    void recipes_data();
    void recipes();
    void pronunciationOverridesUsed_data();
    void pronunciationOverridesUsed();
};

void TstContentData::initTestCase()
{
    QVERIFY2(QFileInfo(appDir()).isDir(), "PW_APP_DIR is not set to the built program's folder");
    QString error;
    const auto t = vocab::readTable(qEnvironmentVariable("PW_SOURCE_DIR") + "/content/vocabulary.txt", &error);
    QVERIFY2(t.has_value(), qPrintable(error));
    table = *t;
    paint::registerAllDrawings();
    const QStringList problems = vocab::checkTable(table);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    for (int v = 0; v < 2; ++v) {
        QFile f(appDir() + (v ? "/Words_US.txt" : "/Words_UK.txt"));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        QString fault;
        lists[v] = readList(f.readAll(), &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(f.fileName() + ": " + fault));
    }
}

void TstContentData::wordLists_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("variant");
    QTest::newRow("British") << QStringLiteral("Words_UK.txt") << 0;
    QTest::newRow("American") << QStringLiteral("Words_US.txt") << 1;
}

void TstContentData::wordLists()
{
    QFETCH(QString, file);
    QFETCH(int, variant);
    QFile f(appDir() + "/" + file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY2(vocab::isValid1252(f.readAll()), "a byte that Windows-1252 does not define");
    const auto& records = lists[variant];
    // Every key of the catalogue exactly once (readList refuses doubles), and no other.
    QCOMPARE(int(records.size()), catalogue::TopicCount);
    for (int i = 0; i < catalogue::TopicCount; ++i) {
        const QString key = catalogue::key(i);
        QVERIFY2(records.contains(key), qPrintable("missing \"" + key + "\""));
        const Record& r = records[key];
        QVERIFY2(QRegularExpression("^[A-Za-z0-9_]+$").match(r.folder).hasMatch(), qPrintable(r.folder));
        for (const QString& w : r.words) {
            QVERIFY2(!w.isEmpty() && w == w.trimmed(), qPrintable(key + ": \"" + w + "\""));
            // Longer words do not fit the games' word boxes.
            QVERIFY2(w.size() <= 16, qPrintable(key + ": \"" + w + "\" is too long"));
            // Hangman hides the letters A to Z: a word without one leaves nothing to guess.
            QVERIFY2(w.contains(QRegularExpression("[A-Za-z]")), qPrintable(key + ": \"" + w + "\" has no letter"));
        }
    }
}

void TstContentData::listsFollowTable()
{
    int differences = 0;
    for (const vocab::Topic& t : table) {
        const Record& uk = lists[0][t.key];
        const Record& us = lists[1][t.key];
        QCOMPARE(uk.folder, t.folder);
        QCOMPARE(us.folder, t.folder);
        for (int k = 0; k < t.words.size(); ++k) {
            const vocab::Word& w = t.words[k];
            QCOMPARE(uk.words[k], w.british);
            QCOMPARE(us.words[k], w.american);
            // The lists differ exactly where the table gives an American word.
            QVERIFY2((uk.words[k] != us.words[k]) == (w.british != w.american),
                     qPrintable(QStringLiteral("line %1").arg(w.line)));
            differences += w.british != w.american;
        }
    }
    // The American list is really American (colour/color, lorry/truck ...).
    QVERIFY2(differences >= 40, qPrintable(QString::number(differences)));
}

// The capital form follows Unicode now, for own words in any alphabet; on the
// built-in words it must give what the code-page rule always gave: a to z and
// codes 224 to 255 lowered by 32.
void TstContentData::capitalsAsTheyWere()
{
    const auto codePageRule = [](QString word) {
        for (QChar& c : word)
            if ((c >= u'a' && c <= u'z') || (c.unicode() >= 224 && c.unicode() <= 255))
                c = QChar(char16_t(c.unicode() - 32));
        return word;
    };
    int words = 0;
    for (const auto& list : lists)
        for (const Record& r : list)
            for (const QString& w : r.words) {
                const QString shown = wordforms::shown(w);
                QCOMPARE(wordforms::capital(shown), codePageRule(shown));
                ++words;
            }
    int expected = 0;
    for (int i = 0; i < catalogue::TopicCount; ++i)
        expected += 2 * catalogue::wordCount(catalogue::key(i));
    QCOMPARE(words, expected); // every word of both lists was compared
}

void TstContentData::topicPictures_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("count");
    for (const vocab::Topic& t : table) {
        QTest::addRow("Pictures/%s", qPrintable(t.folder)) << "Pictures" << t.folder << int(t.words.size());
        if (catalogue::usesAmericanPictures(t.key))
            QTest::addRow("Pictures_US/%s", qPrintable(t.folder)) << "Pictures_US" << t.folder << int(t.words.size());
    }
}

void TstContentData::topicPictures()
{
    QFETCH(QString, dir);
    QFETCH(QString, folder);
    QFETCH(int, count);
    for (int k = 0; k < count; ++k) {
        const QString stem = QStringLiteral("%1/%2/%3/%3%4").arg(appDir(), dir, folder).arg(k);
        const QString big = checkPicture(stem + ".jpg", QSize(250, 180), "jpeg");
        QVERIFY2(big.isEmpty(), qPrintable(stem + ".jpg: " + big));
        const QString grid = checkPicture(stem + "a.jpg", QSize(186, 140), "jpeg");
        QVERIFY2(grid.isEmpty(), qPrintable(stem + "a.jpg: " + grid));
    }
}

void TstContentData::picturesOfATopicDiffer()
{
    QFETCH(QString, dir);
    QFETCH(QString, folder);
    QFETCH(int, count);
    // A learner picks the picture for a word among the others of its topic,
    // at the grid's size: two that look alike there are a guess.
    QList<QImage> thumbs;
    for (int k = 0; k < count; ++k) {
        const QImage img(QStringLiteral("%1/%2/%3/%3%4a.jpg").arg(appDir(), dir, folder).arg(k));
        QVERIFY(!img.isNull());
        thumbs << thumbnail(img);
    }
    double closest = 1e9;
    int first = 0, second = 0;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (const double d = glanceDistance(thumbs[i], thumbs[j]); d < closest) {
                closest = d;
                first = i;
                second = j;
            }
    QVERIFY2(closest >= kAlike,
             qPrintable(QStringLiteral("pictures %1 and %2 differ by only %3").arg(first).arg(second).arg(closest, 0, 'f', 1)));
}

void TstContentData::fixedPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    // Loaded by name from whichever picture folder is in use, so both have them.
    for (const char* dir : {"Pictures", "Pictures_US"}) {
        auto row = [&](const char* name, QSize size, const char* format) {
            QTest::addRow("%s/%s", dir, name) << QStringLiteral("%1/%2").arg(dir, name) << size << QByteArray(format);
        };
        row("Front_UK.bmp", QSize(929, 687), "bmp");
        row("Front_US.bmp", QSize(929, 687), "bmp");
        row("santa fe stucco.bmp", QSize(256, 256), "bmp");
        row("blue.jpg", QSize(186, 140), "jpeg");
        row("red.jpg", QSize(186, 140), "jpeg");
        row("question_mark.jpg", QSize(250, 180), "jpeg");
        // The notes' Polish pages and Polish "Next".
        for (const char* page : {"Polish0.gif", "Polish1.gif", "Polish2.gif", "Polish3.gif", "Polish4.gif",
                                 "Polish5.gif", "Polish6.gif", "Polish7.gif"})
            row(page, QSize(493, 260), "gif");
        row("Polish12.gif", QSize(85, 24), "gif");
    }
}

void TstContentData::fixedPictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    const QString full = appDir() + "/" + path;
    QImageReader reader(full);
    QCOMPARE(reader.format(), format);
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(img.size(), size);
    if (path.endsWith("blue.jpg") || path.endsWith("red.jpg")) {
        // Player one's square is blue, player two's red.
        const QColor c = img.pixelColor(size.width() / 2, size.height() / 2);
        if (path.endsWith("blue.jpg"))
            QVERIFY(c.blue() > 2 * c.red());
        else
            QVERIFY(c.red() > 2 * c.blue());
    }
}

void TstContentData::recordings_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("words");
    for (const char* dir : {"Sounds", "Sounds_US"}) {
        QTest::addRow("%s/effects", dir)
            << dir
            << QStringList{"Music.wav", "dingdong.wav", "error.wav", "success.wav", "laugh.wav", "uhu.wav",
                           "complete.wav", "click.wav", "beep.wav"}
            << false;
        QStringList letters;
        for (int c = 65; c <= 90; ++c)
            letters << QStringLiteral("Alphabet/Alphabet%1.wav").arg(c);
        QTest::addRow("%s/Alphabet", dir) << dir << letters << true;
        for (const vocab::Topic& t : table) {
            QStringList names;
            for (int k = 0; k < t.words.size(); ++k)
                names << QStringLiteral("%1/%1%2.wav").arg(t.folder).arg(k);
            QTest::addRow("%s/%s", dir, qPrintable(t.folder)) << dir << names << true;
        }
    }
}

void TstContentData::recordings()
{
    QFETCH(QString, dir);
    QFETCH(QStringList, names);
    QFETCH(bool, words);
    for (const QString& name : names) {
        const QString path = appDir() + "/" + dir + "/" + name;
        int peak = 0;
        double seconds = 0;
        const QString fault = checkWav(path, &peak, &seconds);
        QVERIFY2(fault.isEmpty(), qPrintable(path + ": " + fault));
        QVERIFY2(peak > 3000, qPrintable(path + QStringLiteral(": silent (peak %1)").arg(peak)));
        if (words)
            QVERIFY2(seconds > 0.15 && seconds < 4.0, qPrintable(path + QStringLiteral(": %1 s").arg(seconds)));
    }
    // The silence that stops a sound exists beside the others.
    int peak = 0;
    double seconds = 0;
    if (names.contains("Music.wav"))
        QVERIFY(checkWav(appDir() + "/" + dir + "/Blank.wav", &peak, &seconds).isEmpty());
}

void TstContentData::recipes_data()
{
    QTest::addColumn<QStringList>("recipes");
    QTest::addColumn<QString>("problem");
    for (const vocab::Topic& t : table) {
        QStringList recipes;
        for (const vocab::Word& w : t.words)
            recipes << w.picture << w.americanPicture;
        recipes.removeAll(QString());
        QTest::addRow("%s", qPrintable(t.folder)) << recipes << QString();
    }
    // A misspelt recipe must be caught here, not drawn as an empty picture.
    QTest::newRow("misspelt drawing") << QStringList{"hoovr()"} << "no drawing \"hoovr\"";
    QTest::newRow("misspelt kind") << QStringList{"🌳 house(windw)"} << "drawing \"house\" has no kind \"windw\"";
    QTest::newRow("drawing without its kind") << QStringList{"worker()"} << "drawing \"worker\" has no kind \"\"";
}

void TstContentData::recipes()
{
    QFETCH(QStringList, recipes);
    QFETCH(QString, problem);
    QStringList found;
    for (const QString& r : recipes)
        if (const QString e = paint::checkRecipe(r); !e.isEmpty())
            found << e;
    QCOMPARE(found.join('\n'), problem);
}

void TstContentData::pronunciationOverridesUsed_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("british");
    QTest::addColumn<bool>("american");
    // Every respelling in the table, in the voice it was written for.
    for (const vocab::Topic& t : table)
        for (const vocab::Word& w : t.words) {
            if (!w.sayBritish.isEmpty())
                QTest::addRow("%s, British", qPrintable(w.british)) << t.key << w.british << false;
            if (!w.sayAmerican.isEmpty())
                QTest::addRow("%s, American", qPrintable(w.american)) << t.key << w.british << true;
        }
}

void TstContentData::pronunciationOverridesUsed()
{
    QFETCH(QString, key);
    QFETCH(QString, british);
    QFETCH(bool, american);
    const vocab::Topic* topic = nullptr;
    for (const vocab::Topic& t : table)
        if (t.key == key)
            topic = &t;
    QVERIFY(topic);
    int k = 0;
    while (k < topic->words.size() && topic->words[k].british != british)
        ++k;
    QVERIFY2(k < topic->words.size(), qPrintable(british));
    const vocab::Word& w = topic->words[k];
    const QString spelling = american ? w.american : w.british;
    QVERIFY2(vocab::spokenText(w, american) != spelling, "no override in the table");
    auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray recorded =
        bytes(QStringLiteral("%1/%2/%3/%3%4.wav").arg(appDir(), american ? "Sounds_US" : "Sounds", topic->folder).arg(k));
    QVERIFY(!recorded.isEmpty());
    // The voices are deterministic: the recording is the override's speech,
    // and not what the plain spelling would have given.
    QTemporaryDir tmp;
    QVERIFY(audio::speak(vocab::spokenText(w, american), american, tmp.filePath("override.wav")));
    QVERIFY(audio::speak(spelling, american, tmp.filePath("spelling.wav")));
    QCOMPARE(recorded, bytes(tmp.filePath("override.wav")));
    QVERIFY(recorded != bytes(tmp.filePath("spelling.wav")));
}

QTEST_MAIN(TstContentData)
#include "tst_content_data.moc"
