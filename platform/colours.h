#pragma once
// Colours as the layouts write them: &H00BBGGRR& values and the 16-colour palette.
#include <QColor>
#include <cstdint>

// 0x00BBGGRR -> QColor.
QColor bgr(std::uint32_t value);
// Index 0..15 of the classic 16-colour palette (0 black, 9 light blue, 12 light red, 15 white).
QColor qbColor(int index);
