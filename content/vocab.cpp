#include "vocab.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace vocab {

const QStringList& catalogueKeys()
{
    static const QStringList keys = {
        "Adjectives (1)", "Adjectives (2)", "Adjectives (3)", "Baby animals",
        "Bathroom", "Birds", "Body", "Car", "Clothes (1)", "Clothes (2)",
        "Clothes (3)", "Clothes plus", "Colours", "Computer", "Containers",
        "Countries", "Directions", "Drinks", "Family", "Farm", "Flowers",
        "Food", "Fruit (1)", "Fruit (2)", "Furniture", "Garden", "Head",
        "Horror", "House (inside)", "House (outside)", "House (utensils 1)",
        "House (utensils 2)", "Illness", "Kitchen", "Landscapes",
        "Leisure (1)", "Leisure (2)", "Months", "Music (band)",
        "Music (orchestra)", "Numbers 1-9", "Numbers 10-19", "Numbers 20-100",
        "Nursery", "Occupations (1)", "Occupations (2)", "Occupations (3)",
        "Occupations (4)", "Occupations (5)", "Office", "Pets", "Places",
        "Positions", "Possessions", "School", "School subjects", "Shapes",
        "Shops", "Snacks", "Sports (1)", "Sports (2)", "Table", "Times of Day",
        "Times of year", "Tools", "Transport", "Travel", "Vegetables (1)",
        "Vegetables (2)", "Vehicles", "Verbs (1)", "Verbs (2)", "Verbs (3)",
        "Verbs (Home)", "Verbs (Play)", "Weather", "Zoo (1)", "Zoo (2)",
    };
    return keys;
}

int wordCountFor(const QString& key)
{
    if (key == QLatin1String("Months"))
        return 12;
    if (key == QLatin1String("Numbers 10-19"))
        return 10;
    return 9;
}

bool hasAmericanPictures(const QString& key)
{
    static const QSet<QString> five = {"Occupations (2)", "Occupations (3)",
                                       "Verbs (3)", "Transport", "Vehicles"};
    return five.contains(key);
}

std::optional<QList<Topic>> readTable(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: cannot open").arg(path);
        return std::nullopt;
    }
    QList<Topic> topics;
    int lineNo = 0;
    while (!file.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList cols = line.split(u'|');
        for (QString& c : cols)
            c = c.trimmed();
        if (cols.size() < 5 || cols.size() > 6 || cols[0].isEmpty() || cols[1].isEmpty()
            || cols[2].isEmpty() || cols[3].isEmpty() || cols[4].isEmpty()) {
            *error = QStringLiteral("%1:%2: expected key | folder | British | American | picture"
                                    " [| American picture]").arg(path).arg(lineNo);
            return std::nullopt;
        }
        if (topics.isEmpty() || topics.last().key != cols[0]) {
            for (const Topic& t : topics) {
                if (t.key == cols[0]) {
                    *error = QStringLiteral("%1:%2: the lines of topic \"%3\" are not together")
                                 .arg(path).arg(lineNo).arg(cols[0]);
                    return std::nullopt;
                }
            }
            topics.append(Topic{cols[0], cols[1], {}});
        } else if (topics.last().folder != cols[1]) {
            *error = QStringLiteral("%1:%2: topic \"%3\" changes its folder")
                         .arg(path).arg(lineNo).arg(cols[0]);
            return std::nullopt;
        }
        Word w;
        w.british = cols[2];
        w.american = cols[3] == QLatin1String("=") ? cols[2] : cols[3];
        w.picture = cols[4];
        w.americanPicture = cols.size() == 6 ? cols[5] : QString();
        w.line = lineNo;
        topics.last().words.append(w);
    }
    return topics;
}

QStringList checkTable(const QList<Topic>& topics)
{
    QStringList problems;
    const QStringList& keys = catalogueKeys();
    if (topics.size() != keys.size())
        problems << QStringLiteral("%1 topics instead of %2").arg(topics.size()).arg(keys.size());
    static const QRegularExpression plainFolder(QStringLiteral("^[A-Za-z0-9_]+$"));
    QSet<QString> folders;
    for (int i = 0; i < topics.size(); ++i) {
        const Topic& t = topics[i];
        if (i < keys.size() && t.key != keys[i])
            problems << QStringLiteral("topic %1 is \"%2\", expected \"%3\"").arg(i).arg(t.key, keys[i]);
        if (!plainFolder.match(t.folder).hasMatch())
            problems << QStringLiteral("folder \"%1\" is not a plain name").arg(t.folder);
        if (folders.contains(t.folder))
            problems << QStringLiteral("folder \"%1\" used twice").arg(t.folder);
        folders.insert(t.folder);
        if (t.words.size() != wordCountFor(t.key))
            problems << QStringLiteral("\"%1\" has %2 words instead of %3")
                            .arg(t.key).arg(t.words.size()).arg(wordCountFor(t.key));
        for (bool american : {false, true}) {
            QSet<QString> seen;
            for (const Word& w : t.words) {
                const QString& s = american ? w.american : w.british;
                if (!encode1252(s))
                    problems << QStringLiteral("line %1: \"%2\" is not Windows-1252").arg(w.line).arg(s);
                if (s.contains(u'"') || s.startsWith(u' ') || s.endsWith(u' '))
                    problems << QStringLiteral("line %1: \"%2\" has a quote or outer space").arg(w.line).arg(s);
                if (seen.contains(s))
                    problems << QStringLiteral("line %1: \"%2\" twice in \"%3\"").arg(w.line).arg(s, t.key);
                seen.insert(s);
            }
        }
        if (!hasAmericanPictures(t.key)) {
            for (const Word& w : t.words)
                if (!w.americanPicture.isEmpty())
                    problems << QStringLiteral("line %1: an American picture in a topic that has none")
                                    .arg(w.line);
        }
    }
    return problems;
}

// Codes 0x80..0x9F of Windows-1252; 0 marks the five undefined codes.
static const char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

std::optional<QByteArray> encode1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        int code = -1;
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u && u != 0)
                code = 0x80 + i;
        if (code < 0)
            return std::nullopt;
        out.append(char(code));
    }
    return out;
}

QString decode1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0)
            out.append(QChar(kHigh[b - 0x80] ? kHigh[b - 0x80] : 0xFFFD));
        else
            out.append(QChar(b));
    }
    return out;
}

bool isValid1252(const QByteArray& bytes)
{
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] == 0)
            return false;
    }
    return true;
}

static QByteArray field(const QString& s)
{
    QByteArray b = encode1252(s).value_or(QByteArray());
    if (b.contains(',') || b.startsWith(' '))
        return '"' + b + '"';
    return b;
}

QByteArray wordListText(const QList<Topic>& topics, bool american)
{
    QByteArray out;
    for (const Topic& t : topics) {
        out += field(t.key) + ',' + field(t.folder);
        for (const Word& w : t.words)
            out += ',' + field(american ? w.american : w.british);
        out += '\n';
    }
    return out;
}

QList<QByteArray> readFields(const QByteArray& text)
{
    QList<QByteArray> fields;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto atLineEnd = [&](qsizetype k) { return k < n && (text[k] == '\n' || text[k] == '\r'); };
    bool lineStart = true;
    while (i < n) {
        // Blank lines hold no field; an empty field after a comma does.
        if (lineStart) {
            while (atLineEnd(i))
                ++i;
            if (i >= n)
                break;
        }
        while (i < n && text[i] == ' ')
            ++i;
        QByteArray f;
        if (i < n && text[i] == '"') {
            const qsizetype close = text.indexOf('"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            f = text.mid(i + 1, end - i - 1);
            i = close < 0 ? n : close + 1;
            // Whatever follows the closing quote up to the separator is dropped.
            while (i < n && text[i] != ',' && !atLineEnd(i))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != ',' && !atLineEnd(i))
                ++i;
            f = text.mid(start, i - start);
        }
        fields.append(f);
        lineStart = !(i < n && text[i] == ',');
        if (i < n && text[i] == ',')
            ++i;
        else if (i < n && text[i] == '\r' && i + 1 < n && text[i + 1] == '\n')
            i += 2;
        else if (atLineEnd(i))
            ++i;
    }
    return fields;
}

} // namespace vocab
