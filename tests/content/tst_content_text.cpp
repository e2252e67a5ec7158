// The pieces of the word lists that are plain text: the Windows-1252 codec,
// the record writer and the field reader used by the data check.
#include "core/catalogue.h"
#include "vocab.h"

#include <QtTest>

// Tests for the plain-text side of the word lists: the field reader, the Windows-1252 codec, the
// writer of the generated lists, and the pipe-separated source table with its checks against the
// catalogue.
class TstContentText : public QObject {
    Q_OBJECT
private slots:
    void readFields_data();
    void readFields();
    void encode1252_data();
    void encode1252();
    void invalid1252();
    void writtenListReadsBack();
    void tableErrors_data();
    void tableErrors();
    void spokenText_data();
    void spokenText();
    void checkTableFollowsCatalogue();
};

// readFields returns every field of the text in file order, with no record boundaries, so both
// line ends and commas separate fields.
void TstContentText::readFields_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("fields");
    // Two three-field records come back as one flat list of six fields.
    QTest::newRow("one record per line") << QByteArray("Car,Car,a tyre\nFood,Food,bread\n")
                                         << QStringList{"Car", "Car", "a tyre", "Food", "Food", "bread"};
    QTest::newRow("one field per line, CRLF") << QByteArray("Car\r\nCar\r\na tyre\r\n")
                                              << QStringList{"Car", "Car", "a tyre"};
    // The quotes are removed, and the comma inside them stays part of the field.
    QTest::newRow("quotes keep a comma") << QByteArray("\"a, b\",c\n") << QStringList{"a, b", "c"};
    // Spaces before an unquoted field are dropped, but spaces inside quotes are kept.
    QTest::newRow("leading spaces dropped") << QByteArray("a,   b,\"  c\"\n") << QStringList{"a", "b", "  c"};
    QTest::newRow("empty field after a comma") << QByteArray("a,,b\n") << QStringList{"a", "", "b"};
    // An empty line gives no field at all, while an empty field between two commas does.
    QTest::newRow("blank lines hold nothing") << QByteArray("\n\na\n\n") << QStringList{"a"};
    // The last field counts even when no line end follows it.
    QTest::newRow("no final line end") << QByteArray("a,b") << QStringList{"a", "b"};
    QTest::newRow("apostrophes stay") << QByteArray("one o'clock\n") << QStringList{"one o'clock"};
}

void TstContentText::readFields()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, fields);
    QStringList got;
    // Latin-1 maps each byte to the code point of the same value, so the comparison stays byte for
    // byte and applies no code page.
    for (const QByteArray& f : vocab::readFields(text))
        got << QString::fromLatin1(f);
    QCOMPARE(got, fields);
}

// The last two rows use characters whose Windows-1252 byte differs from Latin-1, so a plain
// Latin-1 encoder would fail them.
void TstContentText::encode1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("a cow") << QByteArray("a cow");
    QTest::newRow("latin-1 letter") << QStringLiteral("caf\u00e9") << QByteArray("caf\xe9");
    // The literal is split so that the hex escape ends at its two digits; otherwise "c" would be
    // read as a third hex digit.
    QTest::newRow("right single quote is 146") << QStringLiteral("o\u2019clock") << QByteArray("o\x92" "clock");
    // The same split keeps "5", itself a hex digit, out of the escape.
    QTest::newRow("euro sign is 128") << QStringLiteral("\u20ac5") << QByteArray("\x80" "5");
}

void TstContentText::encode1252()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Each row checks three functions against one another: encoding gives the bytes, decoding
    // gives the text back, and the bytes count as valid.
    const auto encoded = vocab::encode1252(text);
    QVERIFY(encoded.has_value());
    QCOMPARE(*encoded, bytes);
    QCOMPARE(vocab::decode1252(bytes), text);
    QVERIFY(vocab::isValid1252(bytes));
}

void TstContentText::invalid1252()
{
    // A character with no byte in the code page yields an empty optional rather than a substitute
    // byte.
    QVERIFY(!vocab::encode1252(QStringLiteral("\u0411")).has_value()); // Cyrillic
    QVERIFY(!vocab::encode1252(QStringLiteral("🐘")).has_value());
    for (char c : {'\x81', '\x8d', '\x8f', '\x90', '\x9d'})
        QVERIFY2(!vocab::isValid1252(QByteArray("ab") + c), "an undefined code passed");
}

// Builds one topic with two words and writes it once per variant. A record is the caption, the
// folder, then one word per slot in the chosen variant.
void TstContentText::writtenListReadsBack()
{
    vocab::Topic t{QStringLiteral("Numbers 1-9"), QStringLiteral("Numbers1"), {}};
    vocab::Word a, b;
    // The comma inside the word must come back as one field, so the writer must quote it.
    a.british = a.american = QStringLiteral("one, two");
    b.british = QStringLiteral("caf\u00e9");
    b.american = QStringLiteral("diner");
    t.words << a << b;
    const QByteArray uk = vocab::wordListText({t}, false);
    const QByteArray us = vocab::wordListText({t}, true);
    // The British list writes the accented letter as its single code-page byte.
    QCOMPARE(vocab::readFields(uk), (QList<QByteArray>{"Numbers 1-9", "Numbers1", "one, two", "caf\xe9"}));
    QCOMPARE(vocab::readFields(us), (QList<QByteArray>{"Numbers 1-9", "Numbers1", "one, two", "diner"}));
}

// Each row pairs a faulty table with a fragment the error message must contain. The rows whose
// fault lies on the first line expect ":1:".
void TstContentText::tableErrors_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("expected");
    // Only four columns, while a good line has five: caption, folder, British word, American word
    // and picture.
    QTest::newRow("too few columns") << QByteArray("Car | Car | a tyre | a tire\n") << QStringLiteral(":1:");
    // The same caption turns up again after another topic has come between.
    QTest::newRow("topic split in two") << QByteArray("Car | Car | a | = | 🚗\nFood | Food | b | = | 🍞\n"
                                                     "Car | Car | c | = | 🚗\n")
                                        << QStringLiteral("not together");
    QTest::newRow("folder changes") << QByteArray("Car | Car | a | = | 🚗\nCar | Cars | b | = | 🚗\n")
                                    << QStringLiteral("changes its folder");
    QTest::newRow("say for an unknown variant") << QByteArray("Car | Car | a | = | 🚗 | say fr: ah\n")
                                                << QStringLiteral(":1:");
    QTest::newRow("say with nothing to say") << QByteArray("Car | Car | a | = | 🚗 | say us:\n")
                                             << QStringLiteral(":1:");
    QTest::newRow("say twice") << QByteArray("Car | Car | a | = | 🚗 | say us: x | say us: y\n")
                               << QStringLiteral(":1:");
    // Only one American picture may follow the main picture.
    QTest::newRow("a second American picture") << QByteArray("Car | Car | a | = | 🚗 | 🚙 | 🚕\n")
                                                << QStringLiteral(":1:");
}

void TstContentText::tableErrors()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, expected);
    // readTable takes a path, so the table goes into a temporary file, which is closed before
    // reading so the bytes are on disk.
    QTemporaryFile f;
    QVERIFY(f.open());
    f.write(table);
    f.close();
    QString error;
    QVERIFY(!vocab::readTable(f.fileName(), &error).has_value());
    // The message is printed on failure, so a wrong wording shows what was reported instead.
    QVERIFY2(error.contains(expected), qPrintable(error));
}

void TstContentText::spokenText_data()
{
    // Columns after the picture: the American picture, then the overrides.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("british");
    QTest::addColumn<QString>("american");
    QTest::addColumn<QString>("americanPicture");
    // "=" in the American column means the American word is the British one.
    QTest::newRow("no override") << QByteArray("Verbs | Verbs | run | = | 🏃")
                                 << "run" << "run" << "";
    // With no override, the British spoken form of "PE" still comes out with its initials spelt
    // out, and the American uses its own word "gym".
    QTest::newRow("initials spelt out") << QByteArray("School | School | PE | gym | 🤸")
                                        << "P.E." << "gym" << "";
    QTest::newRow("American override") << QByteArray("Verbs | Verbs | read | = | 📖 | say us: reed")
                                       << "read" << "reed" << "";
    // The column after the picture is the American picture. The British override is returned
    // exactly as written.
    QTest::newRow("British phonemes, American picture")
        << QByteArray("Numbers | Numbers | thirteen | = | number(13) | number(13,us) | say uk: [[T3:t'i:n]]")
        << "[[T3:t'i:n]]" << "thirteen" << "number(13,us)";
    QTest::newRow("both, in either order")
        << QByteArray("Clothes | Clothes | pants | underpants | 🩲 | say us: underpance | say uk: [[p'ants]]")
        << "[[p'ants]]" << "underpance" << "";
}

void TstContentText::spokenText()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, british);
    QFETCH(QString, american);
    QFETCH(QString, americanPicture);
    QTemporaryFile f;
    QVERIFY(f.open());
    // The line end is added so the single line is a complete record.
    f.write(line + '\n');
    f.close();
    QString error;
    const auto table = vocab::readTable(f.fileName(), &error);
    QVERIFY2(table.has_value(), qPrintable(error));
    // One line makes one topic holding one word.
    const vocab::Word& w = table->first().words.first();
    QCOMPARE(vocab::spokenText(w, false), british);
    QCOMPARE(vocab::spokenText(w, true), american);
    QCOMPARE(w.americanPicture, americanPicture);
}

void TstContentText::checkTableFollowsCatalogue()
{
    // A table built from the program's catalogue passes ...
    QList<vocab::Topic> topics;
    for (int i = 0; i < catalogue::TopicCount; ++i) {
        // The folder names are made up and the table still passes, so the check does not hold
        // folders to fixed names.
        vocab::Topic t{catalogue::key(i), QStringLiteral("T%1").arg(i), {}};
        for (int k = 0; k < catalogue::wordCount(t.key); ++k) {
            vocab::Word w;
            w.british = w.american = QStringLiteral("w%1").arg(k);
            w.picture = QStringLiteral("🐘");
            // American pictures are given exactly to the topics the catalogue marks, which is what
            // the check requires.
            if (catalogue::usesAmericanPictures(t.key))
                w.americanPicture = QStringLiteral("🐘");
            t.words << w;
        }
        topics << t;
    }
    QCOMPARE(vocab::checkTable(topics), QStringList());
    // ... and each departure from it is reported.
    auto problems = [&](auto change) {
        // Each change works on its own copy, so every case starts from the table that passed.
        QList<vocab::Topic> copy = topics;
        change(copy);
        return vocab::checkTable(copy).join('\n');
    };
    // Removing one word from topic 37 must be reported under the name "Months" with its counts, 11
    // against 12.
    QVERIFY(problems([](auto& t) { t[37].words.removeLast(); }).contains("\"Months\" has 11 words instead of 12"));
    // Swapping the first two topics breaks the catalogue order, and the report names the topic
    // expected in that place.
    QVERIFY(problems([](auto& t) { t.swapItemsAt(0, 1); }).contains("expected \"Adjectives (1)\""));
    // Giving the first word of topic 7 a different American picture must be reported.
    QVERIFY(problems([](auto& t) { t[7].words[0].americanPicture = "🚗"; }).contains("an American picture"));
    // Dropping the last topic gives 77 topics, and the report states the expected 78.
    QVERIFY(problems([](auto& t) { t.removeLast(); }).contains("77 topics instead of 78"));
}

QTEST_GUILESS_MAIN(TstContentText)
#include "tst_content_text.moc"
