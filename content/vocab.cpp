/*
 * Reads a pipe-separated vocabulary table into topics of words, checks the result against the
 * catalogue's expected topics and word counts, and works out the text to speak for a word. It also
 * converts text to and from Windows-1252 bytes and writes and reads comma-separated word lists.
 * readTable stops at the first malformed line, while checkTable collects every rule break it
 * finds. encode1252, decode1252 and isValid1252 share the kHigh table for bytes 0x80..0x9F.
 * wordListText writes one line per topic, and readFields reads such text back as one flat list of
 * fields with no line boundaries.
 */
#include "vocab.h"

#include "core/catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace vocab {

// On the first problem, sets *error (so error must not be null) and returns nullopt. lineNo also
// counts blank and comment lines, so messages name the real file line.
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
        if (cols.size() < 5 || cols[0].isEmpty() || cols[1].isEmpty() || cols[2].isEmpty()
            || cols[3].isEmpty() || cols[4].isEmpty()) {
            *error = QStringLiteral("%1:%2: expected key | folder | British | American | picture"
                                    " [| American picture] [| say uk: ...] [| say us: ...]").arg(path).arg(lineNo);
            return std::nullopt;
        }
        Word w;
        w.british = cols[2];
        // An "=" in the American column copies the British word, so "cat | =" gives "cat" for
        // both.
        w.american = cols[3] == QLatin1String("=") ? cols[2] : cols[3];
        w.picture = cols[4];
        w.line = lineNo;
        // After the picture: the American picture (unnamed, first), then the
        // pronunciation overrides, named.
        static const QRegularExpression say(QStringLiteral("^say (uk|us):(.*)$"));
        for (int i = 5; i < cols.size(); ++i) {
            const auto m = say.match(cols[i]);
            // target stays null when the column does not match; it is dereferenced only after
            // hasMatch is checked.
            QString* target = !m.hasMatch() ? nullptr
                              : m.captured(1) == u"uk" ? &w.sayBritish : &w.sayAmerican;
            const QString text = m.captured(2).trimmed();
            // A second "say uk:" or "say us:" for the same word is rejected because target is
            // already filled, and so is an empty text. An unnamed column is taken as the American
            // picture only at index 5, directly after the picture. Any other column, such as "say
            // fr:x", is an error.
            if (m.hasMatch() && !text.isEmpty() && target->isEmpty()) {
                *target = text;
            } else if (!m.hasMatch() && i == 5 && !cols[i].isEmpty()
                       && !cols[i].startsWith(QLatin1String("say"))) {
                w.americanPicture = cols[i];
            } else {
                *error = QStringLiteral("%1:%2: \"%3\" is neither the American picture nor one"
                                        " \"say uk:\" or \"say us:\" with a text")
                             .arg(path).arg(lineNo).arg(cols[i]);
                return std::nullopt;
            }
        }
        // A key that differs from the last topic's key starts a new topic. If that key appeared
        // earlier, the topic's lines were split apart, which is rejected.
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
        topics.last().words.append(w);
    }
    return topics;
}

// Returns one message per problem; an empty list means the table passes. Topics must follow
// catalogue::key order. Topics beyond TopicCount are reported only through the count.
QStringList checkTable(const QList<Topic>& topics)
{
    QStringList problems;
    if (topics.size() != catalogue::TopicCount)
        problems << QStringLiteral("%1 topics instead of %2").arg(topics.size()).arg(catalogue::TopicCount);
    static const QRegularExpression plainFolder(QStringLiteral("^[A-Za-z0-9_]+$"));
    QSet<QString> folders;
    for (int i = 0; i < topics.size(); ++i) {
        const Topic& t = topics[i];
        if (i < catalogue::TopicCount && t.key != catalogue::key(i))
            problems << QStringLiteral("topic %1 is \"%2\", expected \"%3\"").arg(i).arg(t.key, catalogue::key(i));
        if (!plainFolder.match(t.folder).hasMatch())
            problems << QStringLiteral("folder \"%1\" is not a plain name").arg(t.folder);
        // Each repeat of a folder after its first use adds a message.
        if (folders.contains(t.folder))
            problems << QStringLiteral("folder \"%1\" used twice").arg(t.folder);
        folders.insert(t.folder);
        if (t.words.size() != catalogue::wordCount(t.key))
            problems << QStringLiteral("\"%1\" has %2 words instead of %3")
                            .arg(t.key).arg(t.words.size()).arg(catalogue::wordCount(t.key));
        // Each topic is checked twice, once for the British spellings and once for the American
        // ones. Duplicates are only counted within one spelling of one topic.
        for (bool american : {false, true}) {
            QSet<QString> seen;
            for (const Word& w : t.words) {
                const QString& s = american ? w.american : w.british;
                // Words that fail here would turn into empty fields in wordListText, because
                // field() falls back to an empty array.
                if (!encode1252(s))
                    problems << QStringLiteral("line %1: \"%2\" is not Windows-1252").arg(w.line).arg(s);
                if (s.contains(u'"') || s.startsWith(u' ') || s.endsWith(u' '))
                    problems << QStringLiteral("line %1: \"%2\" has a quote or outer space").arg(w.line).arg(s);
                if (seen.contains(s))
                    problems << QStringLiteral("line %1: \"%2\" twice in \"%3\"").arg(w.line).arg(s, t.key);
                seen.insert(s);
            }
        }
        if (!catalogue::usesAmericanPictures(t.key)) {
            for (const Word& w : t.words)
                if (!w.americanPicture.isEmpty())
                    problems << QStringLiteral("line %1: an American picture in a topic that has none")
                                    .arg(w.line);
        }
    }
    return problems;
}

// A non-empty say override wins. Otherwise every 2-4 letter all-capital word is spelled out, so
// "BBC news" becomes "B.B.C. news".
QString spokenText(const Word& word, bool american)
{
    const QString& say = american ? word.sayAmerican : word.sayBritish;
    if (!say.isEmpty())
        return say;
    static const QRegularExpression initials(QStringLiteral("^[A-Z]{2,4}$"));
    QStringList parts = (american ? word.american : word.british).split(u' ');
    for (QString& w : parts)
        if (initials.match(w).hasMatch())
            w = w.split(QString(), Qt::SkipEmptyParts).join(u'.') + u'.';
    return parts.join(u' ');
}

// Codes 0x80..0x9F of Windows-1252; 0 marks the five undefined codes.
static const char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Characters below 0x80 and from 0xA0 to 0xFF map to the same byte. Any other character must
// appear in kHigh, where index i gives byte 0x80 + i. Anything else, including each half of a
// surrogate pair, makes the result nullopt.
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

// Bytes 0x80..0x9F are looked up in kHigh, and the five undefined ones become U+FFFD. Every other
// byte becomes the code point of the same value, so the output of encode1252 decodes back to its
// input.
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

// Only the five undefined codes make the result false; an empty array is valid.
bool isValid1252(const QByteArray& bytes)
{
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] == 0)
            return false;
    }
    return true;
}

// Quotes any field that contains a comma or starts with a space, because readFields would
// otherwise split it or drop the leading space. Inner quotes are not escaped.
static QByteArray field(const QString& s)
{
    QByteArray b = encode1252(s).value_or(QByteArray());
    if (b.contains(',') || b.startsWith(' '))
        return '"' + b + '"';
    return b;
}

// Each topic line holds the key, the folder and then every word in the chosen spelling, and ends
// with '\n'.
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

// Lines end at "\n", "\r" or "\r\n". Unquoted fields lose their leading spaces but keep their
// trailing ones.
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
            // There is no escape for quotes: the field ends at the next quote, so commas and line
            // ends inside it stay literal. An unclosed quote runs to the end of the text.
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
        // After a comma, lineStart stays false, so "a,\n" yields "a" and then an empty field.
        // After a line end it is true, so any following blank lines are skipped.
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
