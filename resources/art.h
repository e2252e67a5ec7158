#pragma once
// Pictures that belong to the program's windows, drawn in code so that no
// binary art has to be kept in the repository. Sizes are in logical pixels.
//
// Sharp on any screen: every picture here is drawn for a device pixel ratio
// (by default pixelRatio(), the screens' highest), with ratio times as many
// pixels as its size and that ratio set on it. Qt then shows it at its
// logical size: on a 2x screen, or under QT_SCALE_FACTOR=2, it keeps the
// window's layout and is drawn fine instead of blown up. A window stays
// sharp by taking its pictures from here (painting its own on canvas(); a
// new picture here uses paintkit.h's atRatio()), showing them through PictureBox or
// makePictureButton, and measuring them with logicalSize(), never
// QImage::size() (device pixels).
#include <QIcon>
#include <QImage>
#include <QRect>

class QPainter;

namespace art {

// The device pixel ratio pictures are drawn for: the highest of the screens
// (2 on a 2x screen or under QT_SCALE_FACTOR=2), 1 before there is an
// application.
qreal pixelRatio();

// The size a picture takes on screen, in logical pixels.
QSize logicalSize(const QImage& picture);

// A blank picture of `size` logical pixels filled with `fill`, for a window
// to paint on in logical pixels (text printed into a picture box, say): it
// has the pixels of the ratio and shows at `size`.
QImage canvas(QSize size, const QColor& fill, qreal ratio = pixelRatio());

// The part of a picture inside `logical` (logical pixels), keeping its ratio.
QImage cut(const QImage& picture, const QRect& logical);

// The flag of the United Kingdom / the United States, filling the given size.
QImage britishFlag(QSize size, qreal ratio = pixelRatio());
QImage americanFlag(QSize size, qreal ratio = pixelRatio());

// Flags of the other interface languages (the language chooser).
QImage frenchFlag(QSize size, qreal ratio = pixelRatio());
QImage germanFlag(QSize size, qreal ratio = pixelRatio());
QImage polishFlag(QSize size, qreal ratio = pixelRatio());

// The program's title: its name over a box of games. Covers the menu's
// front picture before the opening animation cuts it in four.
QImage titlePicture(QSize size, qreal ratio = pixelRatio());
// The same, as drawn when the program was built (at ratios 1 and 2), so
// that start-up shows a finished picture; drawn now for any other size. At
// ratio 1 it is the program's own read-only copy: drawing on it detaches.
QImage builtTitlePicture(QSize size, qreal ratio = pixelRatio());

// The menu's front picture for one English variant (drawn behind the menu's
// buttons; the generator saves it as Front_UK.bmp / Front_US.bmp). In
// device pixels: it becomes a data file.
QImage frontPicture(QSize size, bool american);

// The picture of the game screens' voice recorder button.
QImage recorderButton(QSize size, qreal ratio = pixelRatio());

// What a board shows for a word whose picture cannot be loaded: the word in
// black on white, shrunk to fit (two lines at most), so the game stays
// playable and nothing stale shows instead. The font's size is in pixels.
QImage wordFace(const QString& word, QSize size, const QFont& font, qreal ratio = pixelRatio());

// The program's window icon, at the usual icon sizes.
QIcon programIcon();
// The icon's picture at one size in pixels; drawn in vector form so that
// the icon renderer can also write it as SVG.
void paintProgramIcon(QPainter& p, int px);

} // namespace art
