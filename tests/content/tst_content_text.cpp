// The pieces of the word lists that are plain text: the Windows-1252 codec,
// the record writer and the field reader used by the data check.
#include "vocab.h"

#include <QtTest>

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
};

void TstContentText::readFields_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("one record per line") << QByteArray("Car,Car,a tyre\nFood,Food,bread\n")
                                         << QStringList{"Car", "Car", "a tyre", "Food", "Food", "bread"};
    QTest::newRow("one field per line, CRLF") << QByteArray("Car\r\nCar\r\na tyre\r\n")
                                              << QStringList{"Car", "Car", "a tyre"};
    QTest::newRow("quotes keep a comma") << QByteArray("\"a, b\",c\n") << QStringList{"a, b", "c"};
    QTest::newRow("leading spaces dropped") << QByteArray("a,   b,\"  c\"\n") << QStringList{"a", "b", "  c"};
    QTest::newRow("empty field after a comma") << QByteArray("a,,b\n") << QStringList{"a", "", "b"};
    QTest::newRow("blank lines hold nothing") << QByteArray("\n\na\n\n") << QStringList{"a"};
    QTest::newRow("no final line end") << QByteArray("a,b") << QStringList{"a", "b"};
    QTest::newRow("apostrophes stay") << QByteArray("one o'clock\n") << QStringList{"one o'clock"};
}

void TstContentText::readFields()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, fields);
    QStringList got;
    for (const QByteArray& f : vocab::readFields(text))
        got << QString::fromLatin1(f);
    QCOMPARE(got, fields);
}

void TstContentText::encode1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("a cow") << QByteArray("a cow");
    QTest::newRow("latin-1 letter") << QStringLiteral("caf\u00e9") << QByteArray("caf\xe9");
    QTest::newRow("right single quote is 146") << QStringLiteral("o\u2019clock") << QByteArray("o\x92" "clock");
    QTest::newRow("euro sign is 128") << QStringLiteral("\u20ac5") << QByteArray("\x80" "5");
}

void TstContentText::encode1252()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const auto encoded = vocab::encode1252(text);
    QVERIFY(encoded.has_value());
    QCOMPARE(*encoded, bytes);
    QCOMPARE(vocab::decode1252(bytes), text);
    QVERIFY(vocab::isValid1252(bytes));
}

void TstContentText::invalid1252()
{
    QVERIFY(!vocab::encode1252(QStringLiteral("\u0411")).has_value()); // Cyrillic
    QVERIFY(!vocab::encode1252(QStringLiteral("🐘")).has_value());
    for (char c : {'\x81', '\x8d', '\x8f', '\x90', '\x9d'})
        QVERIFY2(!vocab::isValid1252(QByteArray("ab") + c), "an undefined code passed");
}

void TstContentText::writtenListReadsBack()
{
    vocab::Topic t{QStringLiteral("Numbers 1-9"), QStringLiteral("Numbers1"), {}};
    t.words.append({QStringLiteral("one, two"), QStringLiteral("one, two"), {}, {}, 1});
    t.words.append({QStringLiteral("caf\u00e9"), QStringLiteral("diner"), {}, {}, 2});
    const QByteArray uk = vocab::wordListText({t}, false);
    const QByteArray us = vocab::wordListText({t}, true);
    QCOMPARE(vocab::readFields(uk), (QList<QByteArray>{"Numbers 1-9", "Numbers1", "one, two", "caf\xe9"}));
    QCOMPARE(vocab::readFields(us), (QList<QByteArray>{"Numbers 1-9", "Numbers1", "one, two", "diner"}));
}

void TstContentText::tableErrors_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("expected");
    QTest::newRow("too few columns") << QByteArray("Car | Car | a tyre | a tire\n") << QStringLiteral(":1:");
    QTest::newRow("topic split in two") << QByteArray("Car | Car | a | = | 🚗\nFood | Food | b | = | 🍞\n"
                                                     "Car | Car | c | = | 🚗\n")
                                        << QStringLiteral("not together");
    QTest::newRow("folder changes") << QByteArray("Car | Car | a | = | 🚗\nCar | Cars | b | = | 🚗\n")
                                    << QStringLiteral("changes its folder");
}

void TstContentText::tableErrors()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, expected);
    QTemporaryFile f;
    QVERIFY(f.open());
    f.write(table);
    f.close();
    QString error;
    QVERIFY(!vocab::readTable(f.fileName(), &error).has_value());
    QVERIFY2(error.contains(expected), qPrintable(error));
}

QTEST_GUILESS_MAIN(TstContentText)
#include "tst_content_text.moc"
