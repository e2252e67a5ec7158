#pragma once
// The jigsaw that lies over a Jigsaw puzzle's picture: twelve pieces in four
// columns and three rows that together tile the 250 x 180 pixel picture
// exactly, each interlocking with its neighbours by a round tab. Each piece
// has a green cover (the piece solid green on a transparent ground) and its
// black one-pixel outline, each the size of its own box; the whole outline
// shows every cut at once. Boxes are in twips, as the window places them;
// the pictures are in pixels, one to every 15 twips.
#include "resources/art.h"

#include <QImage>
#include <QRect>

namespace art::jigsaw {

constexpr int PieceCount = 12;
constexpr int Columns = 4, Rows = 3;
constexpr int Width = 3750, Height = 2700; // the whole puzzle, twips

// Where piece i's cover and outline stand in the puzzle, and their sizes;
// a box reaches as far as the piece's tabs.
struct PieceBoxes {
    QRect cover;
    QRect outline;
};
PieceBoxes boxes(int piece);

// The piece that pixel (x, y) of the puzzle belongs to: 0..11 (-1 outside).
int pieceAt(int x, int y);

// The pictures are drawn for a device pixel ratio (art.h): at 2 the round
// tabs are traced on the finer pixels and the outlines stay one logical
// pixel wide; at 1 each picture pixel is the puzzle's pixel itself.

// Piece i solid green (&H0000C000&) on a transparent ground, the size of
// its cover box.
QImage cover(int piece, qreal ratio = pixelRatio());
// The black one-pixel outline of piece i (its own edge pixels) on a
// transparent ground, the size of its outline box.
QImage outline(int piece, qreal ratio = pixelRatio());
// Every cut and the frame, one pixel wide, 250 x 180.
QImage wholeOutline(qreal ratio = pixelRatio());

} // namespace art::jigsaw
