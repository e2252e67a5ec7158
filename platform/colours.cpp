/*
 * Converts colour values from the layouts into QColor and picks greyed caption colours using the
 * relative-luminance contrast ratio.
 */
#include "platform/colours.h"

#include <algorithm>
#include <cmath>

QColor bgr(std::uint32_t v)
{
    // Red is the low byte: 0x123456 gives red 0x56, green 0x34 and blue 0x12.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QColor qbColor(int index)
{
    static const std::uint32_t palette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    }; // stored as 0xBBGGRR
    // index & 15 wraps any index into the table, so 16 gives entry 0.
    return bgr(palette[index & 15]);
}

namespace {
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}
} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor greyedText(const QColor& back)
{
    constexpr int MidGrey = 128;
    // Towards black on a light back, towards white on a dark one.
    const int step = contrastRatio(back, Qt::black) >= contrastRatio(back, Qt::white) ? -1 : 1;
    // Steps one grey level at a time from 128 until the contrast reaches ReadableContrast. If no
    // level does, it returns pure black or pure white.
    for (int level = MidGrey; level >= 0 && level <= 255; level += step) {
        const QColor grey(level, level, level);
        if (contrastRatio(grey, back) >= ReadableContrast)
            return grey;
    }
    return step < 0 ? QColor(Qt::black) : QColor(Qt::white);
}
