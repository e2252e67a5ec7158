#pragma once
// The fixed-name pictures the games load from the picture folders.
#include <QImage>

namespace tiles {

// "santa fe stucco.bmp": a seamless 256 x 256 terracotta stucco texture, the
// back of every covered cell and box.
QImage stucco();

// "blue.jpg" / "red.jpg": a claimed square in the player's colour (player one
// blue, player two red), at the size of a Three in a Row cell.
QImage playerSquare(bool playerTwo);

// "question_mark.jpg": the picture still to be guessed, 250 x 180.
QImage questionMark();

} // namespace tiles
