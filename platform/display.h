#pragma once
// Starting without a display. The toolkit would end in an abort of its own,
// with advice to reinstall; the program says in one line what it needs and
// exits with status 1 instead.
#include <QSize>

namespace display {

// Call just before the application object is made, and leave with
// endStartGuard() once it exists: in between, a failure to open the display
// is reported as "<program> needs a graphical display ..." on standard error.
void beginStartGuard(const char* program);
void endStartGuard();

// Large windows: the largest scale, in steps of 0.05 and never below 1, at
// which a window of `window` pixels (its client area, plus room for the
// window manager's title bar and edges) fits `area`.
double fitFactor(QSize area, QSize window);

// Call before the application object is made: scales every window by the
// toolkit's own factor, so that geometry, fonts and pictures all grow and are
// drawn for the screen's pixels, to the largest a window of `window` pixels
// can take on the X screen's work area. A factor the user set
// (QT_SCALE_FACTOR) and platforms other than X are left alone. The factor
// set, or 1.
double scaleToFitScreen(QSize window);

} // namespace display
