// The plain rules under the loaders: reading fields, decoding word files,
// the word forms, the catalogue and the own-file path rule.
#include "core/catalogue.h"
#include "core/fields.h"
#include "core/own_file_path.h"
#include "core/word_forms.h"

#include <QTest>

// Table-driven checks of the plain text rules: splitting fields, decoding word file bytes, the
// shown and capital word forms, the topic catalogue, and the own-file path rule. None of them
// needs an application object, hence QTEST_APPLESS_MAIN.
class TstWordText : public QObject {
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void fieldLines();
    void decoding_data();
    void decoding();
    void wordForms_data();
    void wordForms();
    void capitalKeepsEveryPlace();
    void catalogueKeys_data();
    void catalogueKeys();
    void catalogueOrderAndCounts();
    void ownFilePath_data();
    void ownFilePath();
};

// LF, CR LF and a lone CR each end a field, as a comma does. Quotes group text, keeping commas and
// spaces inside it. Unquoted fields lose leading and trailing whitespace. Text after a closing
// quote is dropped up to the next separator. An unclosed quote runs to the line end or the end of
// the text.
void TstWordText::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // L turns a list of Latin-1 literals into the expected QStringList.
    const auto L = [](std::initializer_list<const char*> l) {
        QStringList out;
        for (const char* s : l)
            out << QString::fromLatin1(s);
        return out;
    };
    // Empty text yields no field at all, while a single "\n" yields one empty field (last row). A
    // final line end after text adds no extra field, as the "cat\ndog\n" row shows.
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
    // CR LF counts as one line end, so each "\r\n\r\n" leaves exactly one empty field between its
    // neighbours.
    QTest::newRow("empty lines are empty fields") << "a\n\nb\r\n\r\nc\n" << L({"a", "", "b", "", "c"});
    // A comma just before a line end leaves an empty field after it: "a,\n" gives "a" and "".
    QTest::newRow("comma before the line end") << "a,\nb\n" << L({"a", "", "b"});
    QTest::newRow("text after the closing quote ignored") << "\"a\"xyz,b\n" << L({"a", "b"});
    QTest::newRow("unclosed quote ends at the line end") << "\"a,b\nc\n" << L({"a,b", "c"});
    QTest::newRow("unclosed quote ends at the end of the text") << "x\n\"a,b" << L({"x", "a,b"});
    QTest::newRow("single empty line") << "\n" << L({""});
}

// Fields are pulled with next() only while atEnd() is false, until the reader is exhausted.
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

// The line each field starts on, as the checker names a line split by commas.
void TstWordText::fieldLines()
{
    fields::Reader reader(QStringLiteral("a,b\r\n\r\n\"c,d\"\re\nf,"));
    QStringList got;
    QList<int> lines;
    while (!reader.atEnd()) {
        // line() is read before next(), so it reports the line on which the upcoming field starts.
        lines << reader.line();
        got << reader.next();
    }
    QCOMPARE(got, (QStringList{"a", "b", "", "c,d", "e", "f"}));
    QCOMPARE(lines, (QList<int>{1, 1, 2, 3, 4, 5}));
}

// A byte-order mark decides between UTF-8 and the two UTF-16 orders. Without a mark, bytes that
// form valid UTF-8 are read as UTF-8, and anything else, plain ASCII included, as Windows-1252.
// The encoding chosen comes back through decodeWordFile's out-parameter.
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
    // As in the little-endian row, the byte count is given explicitly because the data holds zero
    // bytes that would otherwise end the literal as a C string.
    QTest::newRow("UTF-16 big-endian") << QByteArray("\xFE\xFF\0c\0\xE9\0,\x01" "B\0\n", 12)
                                       << QStringLiteral("c\u00E9,\u0142\n") << int(E::Utf16BE);
}

// Both the decoded text and the reported encoding must match the row.
void TstWordText::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(int, readAs);
    fields::Encoding as;
    QCOMPARE(fields::decodeWordFile(bytes, &as), expected);
    QCOMPARE(int(as), readAs);
}

// shown turns the right single quote into an ASCII apostrophe and leaves everything else alone.
// capital maps each letter to its own Unicode capital. withoutCapital returns the small letters
// that have no one-character capital; only the German row expects any.
void TstWordText::wordForms_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<QString>("staysSmall"); // small letters with no capital of one letter
    QTest::newRow("plain") << "ice cream" << "ice cream" << "ICE CREAM"
        << QString();
    QTest::newRow("code 146 becomes an apostrophe") << QStringLiteral("o\u2019clock") << "o'clock" << "O'CLOCK"
        << QString();
    QTest::newRow("other quotes untouched") << QStringLiteral("\u2018a\u201C") << QStringLiteral("\u2018a\u201C")
                                            << QStringLiteral("\u2018A\u201C")
        << QString();
    QTest::newRow("accented small letters") << QStringLiteral("caf\u00E9 cr\u00E8me \u00E0 \u00FC")
                                            << QStringLiteral("caf\u00E9 cr\u00E8me \u00E0 \u00FC")
                                            << QStringLiteral("CAF\u00C9 CR\u00C8ME \u00C0 \u00DC")
        << QString();
    QTest::newRow("capitals, digits, signs stay") << "T-shirt 10 (B)" << "T-shirt 10 (B)" << "T-SHIRT 10 (B)"
        << QString();
    // Each letter takes its own Unicode capital, whatever the alphabet.
    QTest::newRow("Polish") << QStringLiteral("\u017Caba jab\u0142ko \u015Bliwka \u0107ma")
                            << QStringLiteral("\u017Caba jab\u0142ko \u015Bliwka \u0107ma")
                            << QStringLiteral("\u017BABA JAB\u0141KO \u015ALIWKA \u0106MA")
        << QString();
    // The sharp s has no single-character capital, so capital leaves it as it is, and it is the
    // one character withoutCapital reports in these rows.
    QTest::newRow("German, sharp s")
        << QStringLiteral("die Stra\u00DFe, \u00C4pfel") << QStringLiteral("die Stra\u00DFe, \u00C4pfel")
        << QStringLiteral("DIE STRA\u00DFE, \u00C4PFEL")
        << QStringLiteral("\u00DF");
    QTest::newRow("Czech") << QStringLiteral("ko\u0148 \u0159e\u0161\u00EDk \u017Eidle \u010Dty\u0159i d\u016Fm \u010F\u0165")
                           << QStringLiteral("ko\u0148 \u0159e\u0161\u00EDk \u017Eidle \u010Dty\u0159i d\u016Fm \u010F\u0165")
                           << QStringLiteral("KO\u0147 \u0158E\u0160\u00CDK \u017DIDLE \u010CTY\u0158I D\u016EM \u010E\u0164")
        << QString();
    // Codes 247 and 255 of the word lists: a sign stays a sign, and ÿ has
    // its capital outside the code page.
    QTest::newRow("division sign and y with diaeresis") << QStringLiteral("6 \u00F7 2, \u00FF") << QStringLiteral("6 \u00F7 2, \u00FF")
                                                        << QStringLiteral("6 \u00F7 2, \u0178")
        << QString();
    QTest::newRow("the other letters of code page 1252") << QStringLiteral("\u0161\u0153\u017E \u0192")
                                                         << QStringLiteral("\u0161\u0153\u017E \u0192")
                                                         << QStringLiteral("\u0160\u0152\u017D \u0191")
        << QString();
    // Both the medial and the final sigma become the same capital sigma, so the capital form
    // cannot be turned back into the word.
    QTest::newRow("Greek, final sigma") << QStringLiteral("\u03BA\u03CC\u03C3\u03BC\u03BF\u03C2")
                                        << QStringLiteral("\u03BA\u03CC\u03C3\u03BC\u03BF\u03C2")
                                        << QStringLiteral("\u039A\u038C\u03A3\u039C\u039F\u03A3")
        << QString();
    // A letter written as a base and a combining accent keeps its accent.
    QTest::newRow("combining accent") << QStringLiteral("z\u0307aba") << QStringLiteral("z\u0307aba")
                                      << QStringLiteral("Z\u0307ABA")
        << QString();
    // The letter and its capital each take a surrogate pair, so the capital stays the same length,
    // as capitalKeepsEveryPlace requires.
    QTest::newRow("letter outside the basic plane") << QStringLiteral("\U00010428a") << QStringLiteral("\U00010428a")
                                                    << QStringLiteral("\U00010400A")
        << QString();
    // Characters without case and an unpaired surrogate pass through unchanged; only the final "x"
    // changes.
    QTest::newRow("letters of no case, and a lone surrogate") << QStringLiteral("\u00AA\u4E2D") + QChar(0xD800) + QStringLiteral("x")
                                                              << QStringLiteral("\u00AA\u4E2D") + QChar(0xD800) + QStringLiteral("x")
                                                              << QStringLiteral("\u00AA\u4E2D") + QChar(0xD800) + QStringLiteral("X")
        << QString();
}

// capital is applied to the shown form, not the raw word, and withoutCapital is also given the
// shown form.
void TstWordText::wordForms()
{
    QFETCH(QString, word);
    QFETCH(QString, shown);
    QFETCH(QString, capital);
    QFETCH(QString, staysSmall);
    QCOMPARE(wordforms::shown(word), shown);
    QCOMPARE(wordforms::capital(wordforms::shown(word)), capital);
    QCOMPARE(wordforms::withoutCapital(shown), staysSmall);
}

// The games move one cursor over both forms of a word: every character's
// capital takes as many code units as the character itself.
void TstWordText::capitalKeepsEveryPlace()
{
    // Every code point up to U+10FFFF is tried except surrogates, which cannot stand alone. A
    // capital that changes length would make the cursor in the games land on the wrong character,
    // so the first such code point fails the test, named in hexadecimal.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const QString one = QString::fromUcs4(&c, 1);
        if (wordforms::capital(one).size() != one.size())
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(uint(c), 4, 16)));
    }
}

// caption depends on the index and the variant. keyFor maps a caption back to its key, and key
// gives it from the index alone. A key can differ from both captions: index 35 shows "Hobbies (1)"
// but is keyed "Leisure (1)", and index 12 in American is captioned "Colors" but keyed "Colours".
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

// All three lookups must agree: the caption for the variant, the key found from that caption, and
// the key from the index alone.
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
    // In the American variant, the OtherEntry index is captioned "Other".
    QCOMPARE(catalogue::caption(catalogue::OtherEntry, true), QStringLiteral("Other"));
    QCOMPARE(catalogue::key(37), QStringLiteral("Months"));
    QCOMPARE(catalogue::wordCount(QStringLiteral("Months")), 12);
    QCOMPARE(catalogue::key(41), QStringLiteral("Numbers 10-19"));
    QCOMPARE(catalogue::wordCount(QStringLiteral("Numbers 10-19")), 10);
    // "Months" with 12 words and "Numbers 10-19" with 10 are among the topics that do not hold
    // nine words; exactly 76 topics hold nine.
    int nines = 0;
    for (int i = 0; i < catalogue::TopicCount; ++i)
        nines += catalogue::wordCount(catalogue::key(i)) == 9;
    QCOMPARE(nines, 76);
    // Exactly five keys have American pictures, listed here in index order.
    QStringList american;
    for (int i = 0; i < catalogue::TopicCount; ++i)
        if (catalogue::usesAmericanPictures(catalogue::key(i)))
            american << catalogue::key(i);
    QCOMPARE(american, (QStringList{"Occupations (2)", "Occupations (3)", "Transport", "Vehicles", "Verbs (3)"}));
}

// wordFilePath keeps the chosen path up to and including its last ".txt", in any case. With no
// ".txt" at all, it keeps only the first three characters, as the last row shows. split puts
// everything up to the last slash into folder and the text between that slash and the ending into
// name, keeping case.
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
    // This row leaves folder and name empty because the result does not end in ".txt", so split is
    // never checked for it.
    QTest::newRow("no .txt: first three characters") << "/home/ann/words.csv" << "/ho" << "" << "";
}

void TstWordText::ownFilePath()
{
    QFETCH(QString, chosen);
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QCOMPARE(ownfile::wordFilePath(chosen), path);
    // split is only checked for results ending in ".txt", compared without regard to case.
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        const ownfile::Place place = ownfile::split(path);
        QCOMPARE(place.folder, folder);
        QCOMPARE(place.name, name);
    }
}

QTEST_APPLESS_MAIN(TstWordText)
#include "tst_wordtext.moc"
