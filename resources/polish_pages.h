#pragma once
// The notes' Polish pages 0 to 7 and the Polish "Next": the interface fonts
// of the program's first home could not show Polish letters, so these are
// pictures, drawn when the program is built and kept in the picture folders
// ("Polish0.gif" to "Polish7.gif", "Polish12.gif"). Sizes are in pixels.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <cstdint>

class QPainter;

namespace art {

constexpr int PolishPageCount = 8;
// The notes window's picture box for a page and its buttons' colour
// (&H00BBGGRR&); the pictures are drawn to fit them. Twips.
constexpr int PolishPageWidth = 7395, PolishPageHeight = 3900;
constexpr int PolishNextWidth = 1275, PolishNextHeight = 360;
constexpr std::uint32_t NotesButtonColour = 0x00C0C000;
// The notes are printed in "Comic Sans MS" of this size.
constexpr double NotesFontPoints = 12;

// The printed lines of Polish page 0..7, broken by hand like the other
// languages' pages: the first line empty, an empty line between paragraphs.
QStringList polishPageLines(int page);

// Prints lines from the top-left corner down, one line per line of the font.
// The notes window prints its pages the same way.
void printLines(QPainter& painter, const QStringList& lines, const QFont& font);

// A Polish page as a picture of the given size: its lines printed in black
// on white. Page 7 leaves blank the place where the notes window's
// sound-effects box stands.
QImage polishPage(int page, const QFont& font, QSize size);

// "Następny" for the notes window's Next button, centred in the given size:
// black, drawn on the button's colour, which is then made see-through, so
// that a disabled button can grey the word alone.
QImage polishNext(const QFont& font, QSize size, QColor ground);

} // namespace art
