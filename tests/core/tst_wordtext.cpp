// The plain rules under the loaders: reading fields, decoding word files,
// the word forms, the catalogue and the own-file path rule.
#include "core/catalogue.h"
#include "core/fields.h"
#include "core/own_file_path.h"
#include "core/word_forms.h"

#include <QTest>

class TstWordText : public QObject {
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void decoding_data();
    void decoding();
    void wordForms_data();
    void wordForms();
    void catalogueKeys_data();
    void catalogueKeys();
    void catalogueOrderAndCounts();
    void ownFilePath_data();
    void ownFilePath();
};

void TstWordText::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    const auto L = [](std::initializer_list<const char*> l) {
        QStringList out;
        for (const char* s : l)
            out << QString::fromLatin1(s);
        return out;
    };
    QTest::newRow("empty text") << "" << QStringList{};
    QTest::newRow("one per line, LF") << "cat\ndog\n" << L({"cat", "dog"});
    QTest::newRow("CR LF") << "cat\r\ndog\r\n" << L({"cat", "dog"});
    QTest::newRow("lone CR") << "cat\rdog" << L({"cat", "dog"});
    QTest::newRow("no line end at the end") << "cat\ndog" << L({"cat", "dog"});
    QTest::newRow("commas") << "Birds,Birds,owl,duck\r\n" << L({"Birds", "Birds", "owl", "duck"});
    QTest::newRow("quotes removed, commas inside kept") << "\"one, two\",three\n" << L({"one, two", "three"});
    QTest::newRow("spaces before a field dropped") << "   cat,  dog\n\t bird\n" << L({"cat", "dog", "bird"});
    QTest::newRow("spaces at the end of a field dropped") << "cat  ,dog \r\n" << L({"cat", "dog"});
    QTest::newRow("spaces inside quotes kept") << "\" cat \",x\n" << L({" cat ", "x"});
    QTest::newRow("inner spaces kept") << "ice cream\n" << L({"ice cream"});
    QTest::newRow("empty lines are empty fields") << "a\n\nb\r\n\r\nc\n" << L({"a", "", "b", "", "c"});
    QTest::newRow("comma before the line end") << "a,\nb\n" << L({"a", "", "b"});
    QTest::newRow("text after the closing quote ignored") << "\"a\"xyz,b\n" << L({"a", "b"});
    QTest::newRow("unclosed quote ends at the line end") << "\"a,b\nc\n" << L({"a,b", "c"});
    QTest::newRow("unclosed quote ends at the end of the text") << "x\n\"a,b" << L({"x", "a,b"});
    QTest::newRow("single empty line") << "\n" << L({""});
}

void TstWordText::fields()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    fields::Reader reader(text);
    QStringList got;
    while (!reader.atEnd())
        got << reader.next();
    QCOMPARE(got, expected);
}

void TstWordText::decoding_data()
{
    using E = fields::Encoding;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("readAs");
    QTest::newRow("plain ASCII") << QByteArray("cat") << QStringLiteral("cat") << int(E::Windows1252);
    QTest::newRow("1252 accent") << QByteArray("caf\xE9") << QStringLiteral("caf\u00E9") << int(E::Windows1252);
    QTest::newRow("1252 code 146") << QByteArray("o\x92" "clock") << QStringLiteral("o\u2019clock") << int(E::Windows1252);
    QTest::newRow("1252 euro and dashes") << QByteArray("\x80\x96\x97") << QStringLiteral("\u20AC\u2013\u2014") << int(E::Windows1252);
    QTest::newRow("1252 undefined code kept as control") << QByteArray("a\x81") << QStringLiteral("a\u0081") << int(E::Windows1252);
    QTest::newRow("UTF-8 without mark") << QByteArray("caf\xC3\xA9,\xC5\x82\xC3\xB3\xC5\xBCko") << QStringLiteral("caf\u00E9,\u0142\u00F3\u017Cko") << int(E::Utf8);
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9") << QStringLiteral("caf\u00E9") << int(E::Utf8);
    QTest::newRow("mark on ASCII text") << QByteArray("\xEF\xBB\xBF" "cat") << QStringLiteral("cat") << int(E::Utf8);
    // "Ã©" written in 1252 is also a valid UTF-8 "é"; but a lone high byte is not.
    QTest::newRow("mixed, not UTF-8") << QByteArray("\xC3\xA9 caf\xE9") << QStringLiteral("\u00C3\u00A9 caf\u00E9") << int(E::Windows1252);
    // By the byte-order mark alone; "é" and "ł" have no byte above 127 in UTF-16.
    QTest::newRow("UTF-16 little-endian") << QByteArray("\xFF\xFE" "c\0\xE9\0,\0B\x01\r\0\n\0", 14)
                                          << QStringLiteral("c\u00E9,\u0142\r\n") << int(E::Utf16LE);
    QTest::newRow("UTF-16 big-endian") << QByteArray("\xFE\xFF\0c\0\xE9\0,\x01" "B\0\n", 12)
                                       << QStringLiteral("c\u00E9,\u0142\n") << int(E::Utf16BE);
}

void TstWordText::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(int, readAs);
    fields::Encoding as;
    QCOMPARE(fields::decodeWordFile(bytes, &as), expected);
    QCOMPARE(int(as), readAs);
}

void TstWordText::wordForms_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("capital");
    QTest::newRow("plain") << "ice cream" << "ice cream" << "ICE CREAM";
    QTest::newRow("code 146 becomes an apostrophe") << QStringLiteral("o\u2019clock") << "o'clock" << "O'CLOCK";
    QTest::newRow("other quotes untouched") << QStringLiteral("\u2018a\u201C") << QStringLiteral("\u2018a\u201C")
                                            << QStringLiteral("\u2018A\u201C");
    QTest::newRow("accented small letters") << QStringLiteral("caf\u00E9 cr\u00E8me \u00E0 \u00FC")
                                            << QStringLiteral("caf\u00E9 cr\u00E8me \u00E0 \u00FC")
                                            << QStringLiteral("CAF\u00C9 CR\u00C8ME \u00C0 \u00DC");
    QTest::newRow("capitals, digits, signs stay") << "T-shirt 10 (B)" << "T-shirt 10 (B)" << "T-SHIRT 10 (B)";
    QTest::newRow("codes below 224 stay") << QStringLiteral("\u00DF\u00B5") << QStringLiteral("\u00DF\u00B5")
                                          << QStringLiteral("\u00DF\u00B5");
    QTest::newRow("letters outside the code page stay") << QStringLiteral("\u0142\u0105ka") << QStringLiteral("\u0142\u0105ka")
                                                        << QStringLiteral("\u0142\u0105KA");
}

void TstWordText::wordForms()
{
    QFETCH(QString, word);
    QFETCH(QString, shown);
    QFETCH(QString, capital);
    QCOMPARE(wordforms::shown(word), shown);
    QCOMPARE(wordforms::capital(wordforms::shown(word)), capital);
}

void TstWordText::catalogueKeys_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("american");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    QTest::newRow("0") << 0 << false << "Adjectives (1)" << "Adjectives (1)";
    QTest::newRow("12 British") << 12 << false << "Colours" << "Colours";
    QTest::newRow("12 American") << 12 << true << "Colors" << "Colours";
    QTest::newRow("25 British") << 25 << false << "Garden" << "Garden";
    QTest::newRow("25 American") << 25 << true << "Garden / Yard" << "Garden";
    QTest::newRow("35") << 35 << false << "Hobbies (1)" << "Leisure (1)";
    QTest::newRow("36") << 36 << true << "Hobbies (2)" << "Leisure (2)";
    QTest::newRow("44") << 44 << false << "Jobs (1)" << "Occupations (1)";
    QTest::newRow("48") << 48 << true << "Jobs (5)" << "Occupations (5)";
    QTest::newRow("57 British") << 57 << false << "Shops" << "Shops";
    QTest::newRow("57 American") << 57 << true << "Stores" << "Shops";
    QTest::newRow("62") << 62 << false << "Times of Day" << "Times of Day";
    QTest::newRow("77") << 77 << true << "Zoo (2)" << "Zoo (2)";
}

void TstWordText::catalogueKeys()
{
    QFETCH(int, index);
    QFETCH(bool, american);
    QFETCH(QString, caption);
    QFETCH(QString, key);
    QCOMPARE(catalogue::caption(index, american), caption);
    QCOMPARE(catalogue::keyFor(index, caption), key);
    QCOMPARE(catalogue::key(index), key);
}

void TstWordText::catalogueOrderAndCounts()
{
    // The index order is the order of the keys' character codes.
    for (int i = 1; i < catalogue::TopicCount; ++i)
        QVERIFY2(catalogue::key(i - 1) < catalogue::key(i), qPrintable(catalogue::key(i)));
    QCOMPARE(catalogue::caption(catalogue::OtherEntry, true), QStringLiteral("Other"));
    QCOMPARE(catalogue::key(37), QStringLiteral("Months"));
    QCOMPARE(catalogue::wordCount(QStringLiteral("Months")), 12);
    QCOMPARE(catalogue::key(41), QStringLiteral("Numbers 10-19"));
    QCOMPARE(catalogue::wordCount(QStringLiteral("Numbers 10-19")), 10);
    int nines = 0;
    for (int i = 0; i < catalogue::TopicCount; ++i)
        nines += catalogue::wordCount(catalogue::key(i)) == 9;
    QCOMPARE(nines, 76);
    QStringList american;
    for (int i = 0; i < catalogue::TopicCount; ++i)
        if (catalogue::usesAmericanPictures(catalogue::key(i)))
            american << catalogue::key(i);
    QCOMPARE(american, (QStringList{"Occupations (2)", "Occupations (3)", "Transport", "Vehicles", "Verbs (3)"}));
}

void TstWordText::ownFilePath_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "/home/ann/words/Fruit.txt" << "/home/ann/words/Fruit.txt" << "/home/ann/words/" << "Fruit";
    QTest::newRow(".txt inside a folder name") << "/home/ann/lists.txt/Fruit.txt" << "/home/ann/lists.txt/Fruit.txt"
                                               << "/home/ann/lists.txt/" << "Fruit";
    QTest::newRow("name holding .txt") << "/w/a.txt.b.txt" << "/w/a.txt.b.txt" << "/w/" << "a.txt.b";
    QTest::newRow("root folder") << "/Fruit.txt" << "/Fruit.txt" << "/" << "Fruit";
    QTest::newRow("case kept") << "/w/MyWords.txt" << "/w/MyWords.txt" << "/w/" << "MyWords";
    QTest::newRow("ending in capitals") << "/w/UPPER.TXT" << "/w/UPPER.TXT" << "/w/" << "UPPER";
    QTest::newRow("ending in mixed case") << "/w/Fruit.Txt" << "/w/Fruit.Txt" << "/w/" << "Fruit";
    QTest::newRow("other ending, cut after .txt") << "/w/a.txt/b.csv" << "/w/a.txt" << "/w/" << "a";
    QTest::newRow("no .txt: first three characters") << "/home/ann/words.csv" << "/ho" << "" << "";
}

void TstWordText::ownFilePath()
{
    QFETCH(QString, chosen);
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QCOMPARE(ownfile::wordFilePath(chosen), path);
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        const ownfile::Place place = ownfile::split(path);
        QCOMPARE(place.folder, folder);
        QCOMPARE(place.name, name);
    }
}

QTEST_APPLESS_MAIN(TstWordText)
#include "tst_wordtext.moc"
