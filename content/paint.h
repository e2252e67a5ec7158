#pragma once
// Drawing the topic pictures from their recipes. Every picture is drawn on a
// logical canvas of 250 x 180 units (the size of a topic picture), scaled to
// the size asked for, so the grid-size variant is drawn crisply rather than
// shrunk from the big one.
//
// A recipe is a list of layers separated by spaces, drawn in order:
//   #rrggbb            fill the canvas with a colour (the default is white)
//   <emoji>            an emoji, centred and as large as fits
//   <emoji>@x,y,h      an emoji centred at (x, y) (fractions of the canvas)
//                      and h canvas heights tall
//   ...~flags          m mirror, r<deg> rotate, h<deg> shift the warm hues,
//                      H<deg> shift all hues, d darken, f faded
//   name(a,b,...)      a drawing of ours (see drawings.cpp)
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>

namespace paint {

constexpr qreal W = 250;
constexpr qreal H = 180;

struct EmojiStyle {
    bool mirror = false;
    qreal rotate = 0;    // degrees, clockwise
    int hueShift = 0;    // added to the hue of warm (red..yellow) pixels
    int allHueShift = 0; // added to the hue of every coloured pixel
    bool darken = false;
    bool faded = false;
};

// The emoji's glyph, cropped to its visible pixels. Thread-safe; glyphs are
// rendered once and kept.
QImage emojiImage(const QString& emoji);

// Draws an emoji centred at c, h units tall (or narrower when the glyph is
// wide: it never exceeds maxW units in width when maxW > 0).
void emoji(QPainter& p, const QString& e, QPointF c, qreal h, const EmojiStyle& s = {},
           qreal maxW = 0);

// A drawing of ours, by name; returns false for bad args. A drawing that
// draws one of several things by its first argument (house(door),
// worker(police,uk)) lists those kinds, so a misspelt kind is refused before
// anything is drawn, just like a misspelt name.
using Drawing = std::function<bool(QPainter&, const QStringList& args)>;
void registerDrawing(const QString& name, Drawing d, const QStringList& kinds = {});
bool hasDrawing(const QString& name);

// Renders a recipe at the given size. On a bad recipe returns a null image and
// sets *error.
QImage render(const QString& recipe, QSize size, QString* error);

// Checks a recipe without drawing it (drawing names and kinds, colours,
// numbers); returns the problem or an empty string.
QString checkRecipe(const QString& recipe);

// Every emoji that the recipe draws through the emoji layer syntax.
QStringList emojisOf(const QString& recipe);

// Helpers for the drawings.
QColor colour(const QString& name); // "#rrggbb" or a name Qt knows
void outlined(QPainter& p, const QPainterPath& path, const QColor& fill, qreal pen = 2.5,
              const QColor& line = QColor(40, 40, 40));
void registerAllDrawings(); // drawings.cpp and friends

} // namespace paint
