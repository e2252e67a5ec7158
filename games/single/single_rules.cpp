/*
 * Implements the shared single-player helpers by handing draws to draws and topic lookups to
 * catalogue, and derives a topic's display name from its word-list key through ordered string
 * rewrites.
 */
#include "games/single/single_rules.h"

#include "core/catalogue.h"
#include "core/draws.h"

#include <QStringList>

namespace single {

int drawBelow(int n, const Rnd& rnd) { return draws::below(n, rnd); }

int drawAvoiding(int n, const Rnd& rnd, const std::function<bool(int)>& taken)
{
    // fitting takes a predicate of acceptable values, so taken is negated.
    return draws::fitting(n, rnd, [&](int v) { return !taken(v); });
}

int drawTopic(int lastTopicIndex, const Rnd& rnd)
{
    // Only the previous index is excluded; a topic can come back after one other has been played.
    return drawAvoiding(catalogue::TopicCount, rnd, [lastTopicIndex](int t) { return t == lastTopicIndex; });
}

QString topicKey(int topicIndex)
{
    // The British caption names the same key as any other caption of the entry.
    return catalogue::keyFor(topicIndex, catalogue::caption(topicIndex, false));
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

QString playedWord(const QString& shown, const QString& capital, bool capitals)
{
    return capitals ? capital : shown;
}

QString topicName(const QString& key, bool american)
{
    static const QStringList numbered = {"(1)", "(2)", "(3)", "(4)", "(5)"};
    QString name = key;
    const QString end = name.right(3);
    // Bracketed numbers are stripped first, so the later renames see the bare name: "Occupations
    // (3)" loses " (3)" through chop(4) and then becomes "Jobs".
    if (numbered.contains(end))
        name.chop(4);
    else if (end == QLatin1String(" 1)") || end == QLatin1String(" 2)")) {
        name.chop(3);
        name += QLatin1Char(')');
    } else if (name.startsWith(QLatin1String("Numbers")))
        name = QStringLiteral("Numbers");

    if (name == QLatin1String("Occupations"))
        name = QStringLiteral("Jobs");
    else if (name == QLatin1String("Leisure"))
        name = QStringLiteral("Hobbies");

    // The American names are checked against the already stripped name, so "Colours (1)" becomes
    // "Colors".
    if (american) {
        if (name == QLatin1String("Colours"))
            name = QStringLiteral("Colors");
        else if (name == QLatin1String("Garden"))
            name = QStringLiteral("Yard");
        else if (name == QLatin1String("Shops"))
            name = QStringLiteral("Stores");
    }
    return name;
}

} // namespace single
