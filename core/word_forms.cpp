#include "core/word_forms.h"

namespace wordforms {

QString shown(const QString& word)
{
    QString out = word;
    out.replace(QChar(0x2019), QLatin1Char('\''));
    return out;
}

QString capital(const QString& shownForm)
{
    QString out = shownForm;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if ((u >= 97 && u <= 122) || (u >= 224 && u <= 255))
            c = QChar(char16_t(u - 32));
    }
    return out;
}

} // namespace wordforms
