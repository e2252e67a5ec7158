#include "core/word_forms.h"

#include <QChar>
#include <QList>

namespace wordforms {
namespace {
// Unicode's simple mapping: one character to one character. The full mapping
// would turn ß into "SS" and change the word's length under the games' cursor.
char32_t capitalOf(char32_t c) { return QChar::toUpper(c); }

bool staysSmall(char32_t c) { return QChar::isLower(c) && capitalOf(c) == c; }
} // namespace

QString shown(const QString& word)
{
    QString out = word;
    out.replace(QChar(0x2019), QLatin1Char('\''));
    return out;
}

QString capital(const QString& shownForm)
{
    // By hand rather than through toUcs4(), which would replace a lone
    // surrogate and so change a word that is otherwise left alone.
    QString out;
    out.reserve(shownForm.size());
    for (qsizetype i = 0; i < shownForm.size(); ++i) {
        const QChar c = shownForm[i];
        if (c.isHighSurrogate() && i + 1 < shownForm.size() && shownForm[i + 1].isLowSurrogate()) {
            const char32_t upper = capitalOf(QChar::surrogateToUcs4(c, shownForm[i + 1]));
            out += QString::fromUcs4(&upper, 1);
            ++i;
        } else {
            out += c.isSurrogate() ? c : QChar(char16_t(capitalOf(c.unicode())));
        }
    }
    return out;
}

QString withoutCapital(const QString& shownForm)
{
    QString out;
    for (char32_t c : shownForm.toUcs4()) {
        const QString letter = QString::fromUcs4(&c, 1);
        if (staysSmall(c) && !out.contains(letter))
            out += letter;
    }
    return out;
}

} // namespace wordforms
