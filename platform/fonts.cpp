/*
 * Turns layout font names and point sizes into antialiased fonts: a fixed table swaps each known
 * layout name for its installed family, other names pass through unchanged, and the point size
 * becomes a pixel size.
 */
#include "platform/fonts.h"

#include <cmath>
#include <map>

namespace fonts {

QString family(const QString& layoutName)
{
    static const std::map<QString, QString> table = {
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
    };
    const auto it = table.find(layoutName);
    return it == table.end() ? layoutName : it->second;
}

QFont font(const QString& layoutName, double points, bool bold)
{
    QFont f(family(layoutName));
    // At 96 dpi a point is 4/3 of a pixel, so 12 points gives 16 pixels and 8.25 gives 11; a size
    // that rounds below 1 is kept at 1 pixel.
    f.setPixelSize(std::max(1, int(std::lround(points * 4.0 / 3.0))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont comic(double points, bool bold) { return font(QStringLiteral("Comic Sans MS"), points, bold); }

} // namespace fonts
