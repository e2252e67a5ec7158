#include "core/catalogue.h"

#include <QStringList>

namespace catalogue {

bool usesAmericanPictures(const QString& key)
{
    static const QStringList keys = {QStringLiteral("Occupations (2)"), QStringLiteral("Occupations (3)"),
                                     QStringLiteral("Verbs (3)"), QStringLiteral("Transport"),
                                     QStringLiteral("Vehicles")};
    return keys.contains(key);
}

} // namespace catalogue
