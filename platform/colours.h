#pragma once
// Colours as the layouts write them: &H00BBGGRR& values and the 16-colour palette.
#include <QColor>
#include <cstdint>

// 0x00BBGGRR -> QColor.
QColor bgr(std::uint32_t value);
// Index 0..15 of the classic 16-colour palette (0 black, 9 light blue, 12 light red, 15 white).
QColor qbColor(int index);

// How far apart two colours are to the eye: the ratio of their relative
// luminances (each plus 0.05), from 1 (the same) to 21 (black on white).
// Captions keep at least ReadableContrast against what they are drawn on.
double contrastRatio(const QColor& a, const QColor& b);
inline constexpr double ReadableContrast = 4.5;
// The caption of a greyed control on `back`: the usual mid grey, darkened
// (or lightened on a dark back) only as far as it takes to stay readable.
QColor greyedText(const QColor& back);
