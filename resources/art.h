#pragma once
// Pictures that belong to the program's windows, drawn in code so that no
// binary art has to be kept in the repository. Sizes are in pixels.
#include <QImage>
#include <QIcon>

namespace art {

// The flag of the United Kingdom / the United States, filling the given size.
QImage britishFlag(QSize size);
QImage americanFlag(QSize size);

// Flags of the other interface languages (the language chooser).
QImage frenchFlag(QSize size);
QImage germanFlag(QSize size);
QImage polishFlag(QSize size);

// The program's title: its name over a box of games. Covers the menu's
// front picture before the opening animation cuts it in four.
QImage titlePicture(QSize size);

// The menu's front picture for one English variant (drawn behind the menu's
// buttons; the generator saves it as Front_UK.bmp / Front_US.bmp).
QImage frontPicture(QSize size, bool american);

// The picture of the game screens' voice recorder button.
QImage recorderButton(QSize size);

// What a board shows for a word whose picture cannot be loaded: the word in
// black on white, shrunk to fit (two lines at most), so the game stays
// playable and nothing stale shows instead.
QImage wordFace(const QString& word, QSize size, const QFont& font);

// The program's window icon.
QIcon programIcon();

} // namespace art
